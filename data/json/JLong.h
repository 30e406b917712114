#pragma once

#include "data/json/JNumber.h"

namespace ZOdirid::Data::Json {

// A signed 64-bit number. Text above the signed range read as an unsigned value keeps that value:
// `value` holds its 64 bits, the floating answers and the text use the unsigned number.
class JLong final : public JNumber<JLong, std::int64_t> {
public:
    explicit JLong(std::int64_t number) : JNumber(number) {}
    static std::shared_ptr<JLong> FromUnsigned(std::uint64_t number);

    bool IsUnsigned() const { return is_unsigned_; }

    float AsFloat() const override;
    double AsDouble() const override;
    RawValue Value() const override;
    void Write(JsonWriter& writer) const override;
    JTokenPtr Copy() const override;
    std::string ToString() const override;
    bool Equals(const JToken& other) const override;

private:
    std::uint64_t Unsigned() const { return static_cast<std::uint64_t>(value); }

    bool is_unsigned_ = false;
};

}  // namespace ZOdirid::Data::Json
