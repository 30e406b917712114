/*
 * Converts dictionary keys to member names and back, for string, enum and integer key types. Text
 * writes and Set reads, both choosing by the key type's kind. Numbers travel through the helpers
 * as 64 bits, sign-extended for signed types, and WithInteger brings back the real C++ type where
 * sign, range or storage size matters. Reading numbers follows the current culture, writing them
 * does not.
 */
#include "data/mapper/DictionaryKey.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Culture.h"

namespace ZOdirid::Data::Json {

namespace {

// Calls use with a std::type_identity of the C++ type of an integer kind.
template <class Use>
decltype(auto) WithInteger(const MappedType& type, Use use) {
    // The return type is deduced, so use must return the same type for each integer kind. String
    // and Enum end in the throw; callers handle them first and pass an enum's underlying type.
    switch (type.Kind()) {
        case TypeKind::SByte: return use(std::type_identity<std::int8_t>());
        case TypeKind::Byte: return use(std::type_identity<std::uint8_t>());
        case TypeKind::Int16: return use(std::type_identity<std::int16_t>());
        case TypeKind::UInt16: return use(std::type_identity<std::uint16_t>());
        case TypeKind::Int32: return use(std::type_identity<std::int32_t>());
        case TypeKind::UInt32: return use(std::type_identity<std::uint32_t>());
        case TypeKind::Int64: return use(std::type_identity<std::int64_t>());
        case TypeKind::UInt64: return use(std::type_identity<std::uint64_t>());
        default: throw std::logic_error("The type " + type.Name() + " can't be a dictionary key");
    }
}

// The decimal text of a number given as 64 bits, sign-extended when the type is signed.
std::string NumberText(const MappedType& type, std::uint64_t bits) {
    return WithInteger(type, [&](auto integer) {
        using I = typename decltype(integer)::type;
        // The longest texts, "-9223372036854775808" and "18446744073709551615", take 20
        // characters. std::to_chars writes no terminating zero, so the string is built from begin
        // and end.
        char buffer[24];
        // An SByte of -1 arrives as 64 one bits; read as signed it gives "-1", read as unsigned it
        // would give "18446744073709551615".
        const auto end = std::is_signed_v<I> ? std::to_chars(buffer, buffer + 24, static_cast<std::int64_t>(bits)).ptr
                                             : std::to_chars(buffer, buffer + 24, bits).ptr;
        return std::string(buffer, end);
    });
}

// Digits above the signed 64-bit range, which the culture's integer reading does not take.
std::optional<std::uint64_t> LargeUnsigned(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The test of end refuses trailing characters, as in "12x"; a value above 18446744073709551615
    // sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The number in the text as 64 bits, sign-extended for a signed type; empty when the text is no
// number.
std::optional<std::uint64_t> NumberBits(const MappedType& type, std::string_view text) {
    return WithInteger(type, [&](auto integer) -> std::optional<std::uint64_t> {
        using I = typename decltype(integer)::type;
        const std::optional<std::int64_t> number = engine::Culture::Current().ParseInt64(text);
        // The second reading is for UInt64 alone; for the other kinds a text that ParseInt64
        // refuses counts as no number.
        const std::optional<std::uint64_t> large = number || !std::is_same_v<I, std::uint64_t> ? std::nullopt
                                                                                               : LargeUnsigned(text);
        if (!number && !large) return std::nullopt;
        // std::in_range compares the values themselves, so "300" for Byte or "-1" for UInt64
        // throws here, where a plain cast would wrap to a different key.
        if (number ? !std::in_range<I>(*number) : !std::in_range<I>(*large))
            throw std::overflow_error("Value was either too large or too small for " + type.Name() + ".");
        return number ? static_cast<std::uint64_t>(*number) : *large;
    });
}

}  // namespace

std::string DictionaryKey::Text(const MappedType& key_type, const void* key) {
    if (key_type.Kind() == TypeKind::String) return *static_cast<const std::string*>(key);
    if (key_type.Kind() == TypeKind::Enum) {
        const auto& type = static_cast<const EnumType&>(key_type);
        // A value without a member name is written as its number, which Set can read back.
        if (const auto name = type.MemberName(key)) return std::string(*name);
        return NumberText(type.Underlying(), type.Bits(key));
    }
    return WithInteger(key_type, [&](auto integer) {
        using I = typename decltype(integer)::type;
        // key must point to an object of just this C++ type, since nothing here can check it.
        const I value = *static_cast<const I*>(key);
        return NumberText(key_type, std::is_signed_v<I> ? static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                                        : static_cast<std::uint64_t>(value));
    });
}

void DictionaryKey::Set(const MappedType& key_type, std::string_view name, void* key) {
    if (key_type.Kind() == TypeKind::String) {
        *static_cast<std::string*>(key) = name;
        return;
    }
    if (key_type.Kind() == TypeKind::Enum) {
        const auto& type = static_cast<const EnumType&>(key_type);
        // Member names win over numbers. A text such as "7" that names no member is read as the
        // underlying number, and Set does not ask whether a member has that value.
        if (type.SetMember(key, name)) return;
        const std::optional<std::uint64_t> bits = NumberBits(type.Underlying(), name);
        if (!bits) throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
        type.SetBits(key, *bits);
        return;
    }
    const std::optional<std::uint64_t> bits = NumberBits(key_type, name);
    if (!bits)
        throw std::invalid_argument("The member name '" + std::string(name) + "' is not a number of type " +
                                    key_type.Name());
    // NumberBits has checked the range, so narrowing loses nothing: "-2" for Int16 comes as
    // 0xFFFFFFFFFFFFFFFE and the cast gives -2.
    WithInteger(key_type, [&](auto integer) {
        using I = typename decltype(integer)::type;
        *static_cast<I*>(key) = static_cast<I>(*bits);
    });
}

}  // namespace ZOdirid::Data::Json
