/*
 * Copies declared fields from one object to another through untyped addresses, guided by the field
 * descriptions. All visits the fields and Value picks the assignment by kind, calling itself for
 * list items, so lists of lists work too.
 */
#include "engine/layout/FieldCopy.h"

#include <cstdint>
#include <string>

namespace engine::layout {

using ZOdirid::Data::Json::FieldInfo;
using ZOdirid::Data::Json::FieldKind;
using ZOdirid::Data::Json::FieldType;

namespace {

// The cast is unchecked: T must be the field's real type.
template <class T>
void Assign(void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

}  // namespace

void FieldCopy::Value(void* to, const void* from, const FieldType& type) {
    switch (type.kind) {
        case FieldKind::Bool: Assign<bool>(to, from); return;
        case FieldKind::Int32: Assign<std::int32_t>(to, from); return;
        case FieldKind::Int64: Assign<std::int64_t>(to, from); return;
        case FieldKind::Float: Assign<float>(to, from); return;
        case FieldKind::Double: Assign<double>(to, from); return;
        case FieldKind::String: Assign<std::string>(to, from); return;
        case FieldKind::Custom: type.custom->Copy(to, from); return;
        case FieldKind::List: {
            // The element accessor takes a mutable list; the source is only read through it.
            void* source = const_cast<void*>(from);
            const std::size_t count = type.size(from);
            // Resizing first gives each item a place to be assigned to and drops extras: copying 3
            // items over 5 leaves 3.
            type.resize(to, count);
            for (std::size_t i = 0; i < count; ++i) Value(type.at(to, i), type.at(source, i), *type.element);
            return;
        }
    }
}

// Both addresses must be of the type that declared the fields, as ComponentType::FieldsIn returns
// them.
void FieldCopy::All(void* to, const void* from, const std::vector<FieldInfo>& fields) {
    for (const FieldInfo& field : fields) Value(field.In(to), field.In(from), field.Type());
}

}  // namespace engine::layout
