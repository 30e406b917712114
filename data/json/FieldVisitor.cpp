/*
 * Collects the fields a type declares, refusing a repeated name so that a lookup by name has only
 * one answer, and finds a field by a linear, case-sensitive scan.
 */
#include "data/json/FieldVisitor.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace ZOdirid::Data::Json {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangled name is malloc memory, hence free as the deleter; when demangling fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void FieldList::Visit(const FieldInfo& field) {
    if (FindField(fields_, field.Name()))
        throw std::logic_error("The type " + Demangled(*type_) + " declares the field \"" + field.Name() + "\" twice");
    fields_.push_back(field);
}

const FieldInfo* FindField(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const FieldInfo& field : fields)
        if (field.Name() == name) return &field;
    return nullptr;
}

}  // namespace ZOdirid::Data::Json
