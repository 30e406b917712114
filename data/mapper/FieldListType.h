#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "data/json/FieldVisitor.h"
#include "data/mapper/MappedType.h"

namespace ZOdirid::Data::Json {

// The description of a list field declared through a plain FieldVisitor (a std::vector of the types
// data assets use), working through the list operations of its FieldType.
class FieldListType final : public CollectionType {
public:
    // The description of a FieldVisitor field type: a scalar maps to TypeOf of its C++ type, a list
    // to the FieldListType made for it on first use.
    static const MappedType& Of(const FieldType& type);

    explicit FieldListType(const FieldType& type) : CollectionType(TypeKind::List, nullptr), type_(&type) {}

    std::string Name() const override;
    void Reset(void* value) const override;
    const MappedType& Element() const override;
    std::optional<std::size_t> FixedLength() const override { return std::nullopt; }
    void ForEach(const void* collection, const std::function<void(const void*)>& use) const override;
    std::size_t Fill(void* collection, const std::function<bool(void*)>& next) const override;

private:
    const FieldType* type_;
};

}  // namespace ZOdirid::Data::Json
