/*
 * Adapts a plain field description to a member whose accessors hand out the field's own address,
 * so a new value lands directly in the object.
 */
#include "data/mapper/MemberVisitor.h"

#include "data/mapper/FieldListType.h"

namespace ZOdirid::Data::Json {

// The accessors outlive this call, hence the capture by copy.
void MemberVisitor::Visit(const FieldInfo& field) {
    MemberInfo info{field.Name(), true, &FieldListType::Of(field.Type()), nullptr, nullptr, nullptr};
    info.get = [field](const void* object, const std::function<void(const void*)>& use) { use(field.In(object)); };
    info.set = [field](void* object, const std::function<void(void*)>& fill) { fill(field.In(object)); };
    Member(std::move(info));
}

}  // namespace ZOdirid::Data::Json
