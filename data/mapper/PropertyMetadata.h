#pragma once

#include "data/mapper/MemberInfo.h"

namespace ZOdirid::Data::Json {

class MappedType;

// A member the object mapper writes or reads.
struct PropertyMetadata {
    MemberInfo Info;
    // A field, else a property.
    bool IsField = false;
    // The member's type; filled in the reading metadata only.
    const MappedType* Type = nullptr;
};

}  // namespace ZOdirid::Data::Json
