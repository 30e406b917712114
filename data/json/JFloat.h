#pragma once

#include "data/json/JNumber.h"

namespace ZOdirid::Data::Json {

// A 32-bit floating number; the reader holds every decimal inside the float range this way.
class JFloat final : public JNumber<JFloat, float> {
public:
    explicit JFloat(float number) : JNumber(number) {}
};

}  // namespace ZOdirid::Data::Json
