#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"

namespace engine::layout {

// Copies declared field values between two objects of one type: what makes an instance of a template
// from the values read once, and a copy of a scene object from the original.
class FieldCopy {
public:
    static void Value(void* to, const void* from, const ZOdirid::Data::Json::FieldType& type);
    static void All(void* to, const void* from, const std::vector<ZOdirid::Data::Json::FieldInfo>& fields);
};

}  // namespace engine::layout
