#pragma once

#include "data/json/JNumber.h"

namespace ZOdirid::Data::Json {

// A 64-bit floating number.
class JDouble final : public JNumber<JDouble, double> {
public:
    explicit JDouble(double number) : JNumber(number) {}
};

}  // namespace ZOdirid::Data::Json
