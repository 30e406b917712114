/*
 * Presents a list field described by a FieldType as a collection the mapper can walk and fill, by
 * forwarding to the size, at and resize operations of that FieldType. Of picks the description for
 * a field type, and Element calls it again for the element type, so nested lists resolve one level
 * at a time.
 */
#include "data/mapper/FieldListType.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "data/mapper/TypeOf.h"

namespace ZOdirid::Data::Json {

const MappedType& FieldListType::Of(const FieldType& type) {
    switch (type.kind) {
        case FieldKind::Bool: return TypeOf<bool>();
        case FieldKind::Int32: return TypeOf<std::int32_t>();
        case FieldKind::Int64: return TypeOf<std::int64_t>();
        case FieldKind::Float: return TypeOf<float>();
        case FieldKind::Double: return TypeOf<double>();
        case FieldKind::String: return TypeOf<std::string>();
        case FieldKind::List: break;
        case FieldKind::Custom:
            // Engine value types (vectors, colours, references) belong to layout files, not to mapped data.
            throw std::logic_error("The object mapper has no description of the field type " + type.name);
    }
    static std::mutex lock;
    // Keyed by the address of the FieldType, which must outlive its entry. The unique_ptr keeps
    // each description in place, so a returned reference stays valid while more are added.
    static std::map<const FieldType*, std::unique_ptr<const FieldListType>> lists;
    const std::lock_guard guard(lock);
    auto& list = lists[&type];
    if (!list) list = std::make_unique<const FieldListType>(type);
    return *list;
}

std::string FieldListType::Name() const { return "std::vector<" + Element().Name() + ">"; }

void FieldListType::Reset(void* value) const { type_->resize(value, 0); }

const MappedType& FieldListType::Element() const { return Of(*type_->element); }

void FieldListType::ForEach(const void* collection, const std::function<void(const void*)>& use) const {
    const std::size_t count = type_->size(collection);
    for (std::size_t i = 0; i < count; ++i) use(type_->at(const_cast<void*>(collection), i));
}

std::size_t FieldListType::Fill(void* collection, const std::function<bool(void*)>& next) const {
    // The list grows in place: each new element is filled where it lies, the last one dropped.
    std::size_t count = 0;
    type_->resize(collection, 0);
    for (;;) {
        // Growing a vector can move its elements, so the address is asked for again after each
        // resize. For two values the size goes 1, 2, 3 and back to 2.
        type_->resize(collection, count + 1);
        if (!next(type_->at(collection, count))) break;
        ++count;
    }
    type_->resize(collection, count);
    return count;
}

}  // namespace ZOdirid::Data::Json
