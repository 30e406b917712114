#pragma once

#include "data/json/JNumber.h"

namespace ZOdirid::Data::Json {

// A signed 32-bit number.
class JInt final : public JNumber<JInt, std::int32_t> {
public:
    explicit JInt(std::int32_t number) : JNumber(number) {}
};

}  // namespace ZOdirid::Data::Json
