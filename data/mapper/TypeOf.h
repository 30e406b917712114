/*
 * Chooses a description class for a C++ type at compile time and hands out one shared instance of
 * it. TypeOf picks the class through the specializations of DescriptionOf; the class then serves
 * its kind's interface by casting the untyped pointer back to T, so a caller must pass the address
 * of exactly that type. Containers, wrappers and enums look up the types they are made of when
 * asked, not while being constructed. Fill and Add drive the reading: they make the new values and
 * let the caller's callback fill them.
 */
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/json/TypeName.h"
#include "data/mapper/MappedType.h"
#include "data/mapper/MemberVisitor.h"

namespace ZOdirid::Data::Json {

// The C++ types the object mapper takes for the kinds of values it knows:
//   string              std::string (UTF-8, held as WTF-8 like every string of the JSON layer)
//   character           char16_t, one UTF-16 code unit
//   8- to 64-bit ints   std::int8_t ... std::uint64_t
//   floats              float, double
//   decimal             long double, the nearest C++ has
//   date and time       std::chrono::system_clock::time_point
//   enumeration         any enum over one of the integer types above
//   array               std::array<E, N> (fixed length)
//   list                std::vector<E>
//   dictionary          std::map<K, V> or std::unordered_map<K, V>, K a string, an integer or an enum
//   nullable wrapper    std::optional<T>
//   record              a type with a static Fields function (see MemberVisitor)
//
// An enumeration may name its members, for dictionary keys, with a function found by
// argument-dependent lookup:
//   constexpr std::array<std::pair<Color, std::string_view>, 2> EnumMemberNames(Color) {
//       return {{{Color::Red, "Red"}, {Color::Green, "Green"}}};
//   }

namespace detail {

// Used to turn down an optional directly inside an optional.
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// The general template has no definition, so ScalarKind<T>::value exists just for the
// specializations below, and the Scalar concept tests exactly that. Matching is by exact type:
// plain char, for instance, is distinct from both 8-bit integer types and finds no kind.
template <class T>
struct ScalarKind;
template <>
struct ScalarKind<std::string> : std::integral_constant<TypeKind, TypeKind::String> {};
template <>
struct ScalarKind<bool> : std::integral_constant<TypeKind, TypeKind::Bool> {};
template <>
struct ScalarKind<char16_t> : std::integral_constant<TypeKind, TypeKind::Char> {};
template <>
struct ScalarKind<std::int8_t> : std::integral_constant<TypeKind, TypeKind::SByte> {};
template <>
struct ScalarKind<std::uint8_t> : std::integral_constant<TypeKind, TypeKind::Byte> {};
template <>
struct ScalarKind<std::int16_t> : std::integral_constant<TypeKind, TypeKind::Int16> {};
template <>
struct ScalarKind<std::uint16_t> : std::integral_constant<TypeKind, TypeKind::UInt16> {};
template <>
struct ScalarKind<std::int32_t> : std::integral_constant<TypeKind, TypeKind::Int32> {};
template <>
struct ScalarKind<std::uint32_t> : std::integral_constant<TypeKind, TypeKind::UInt32> {};
template <>
struct ScalarKind<std::int64_t> : std::integral_constant<TypeKind, TypeKind::Int64> {};
template <>
struct ScalarKind<std::uint64_t> : std::integral_constant<TypeKind, TypeKind::UInt64> {};
template <>
struct ScalarKind<float> : std::integral_constant<TypeKind, TypeKind::Float> {};
template <>
struct ScalarKind<double> : std::integral_constant<TypeKind, TypeKind::Double> {};
template <>
struct ScalarKind<long double> : std::integral_constant<TypeKind, TypeKind::Decimal> {};
template <>
struct ScalarKind<std::chrono::system_clock::time_point> : std::integral_constant<TypeKind, TypeKind::DateTime> {};

template <class T>
concept Scalar = requires { ScalarKind<T>::value; };

// An enum without the function still maps; its description then finds no name for a value and no
// value for a name.
template <class E>
concept NamesMembers = std::is_enum_v<E> && requires(E e) { EnumMemberNames(e); };

template <class T>
std::string FullName() {
    // Both types are aliases of templates, so demangling would spell out the template arguments in
    // messages.
    if constexpr (std::is_same_v<T, std::string>)
        return "std::string";
    else if constexpr (std::is_same_v<T, std::chrono::system_clock::time_point>)
        return "std::chrono::system_clock::time_point";
    else
        return DemangledName(typeid(T));
}

// Name and Reset of the description of T, on the kind's interface.
template <class T, class Base>
class Described : public Base {
public:
    std::string Name() const override { return FullName<T>(); }
    // The choice is made at compile time but the failure comes at run time: a type that cannot be
    // default-constructed or move-assigned still gets a description and can be written, and throws
    // when a reset is asked for.
    void Reset(void* value) const override {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>)
            *static_cast<T*>(value) = T{};
        else
            MappedType::ThrowNoParameterlessConstructor(Name());
    }

protected:
    explicit Described(TypeKind kind) : Base(kind, &typeid(T)) {}
};

template <class T>
class ScalarDescription final : public Described<T, MappedType> {
public:
    ScalarDescription() : Described<T, MappedType>(ScalarKind<T>::value) {}
};

// The decimal converts implicitly from every integer type; the JSON ones are declared.
class DecimalDescription final : public Described<long double, MappedType> {
public:
    DecimalDescription() : Described<long double, MappedType>(TypeKind::Decimal) {}
    // Each operator is filed under its source type. None takes float or double, so those have no
    // conversion operator here.
    void Describe(MemberVisitor& visitor) const override {
        visitor.ImplicitOperator(&From<std::int32_t>);
        visitor.ImplicitOperator(&From<std::int64_t>);
        visitor.ImplicitOperator(&From<std::uint64_t>);
    }

private:
    template <class I>
    static long double From(I value) {
        // Where long double is no wider than double, large 64-bit integers round: 9007199254740993
        // becomes 9007199254740992.
        return static_cast<long double>(value);
    }
};

template <class E>
class EnumDescription final : public Described<E, EnumType> {
    using U = std::underlying_type_t<E>;

public:
    EnumDescription() : Described<E, EnumType>(TypeKind::Enum) {}
    const MappedType& Underlying() const override { return TypeOf<U>(); }
    // Widening goes through std::int64_t for signed types so that the sign survives: -1 in an
    // std::int8_t enum gives 64 one bits, while 255 in an std::uint8_t enum stays 255.
    std::uint64_t Bits(const void* value) const override {
        const U number = static_cast<U>(*static_cast<const E*>(value));
        if constexpr (std::is_signed_v<U>)
            return static_cast<std::uint64_t>(static_cast<std::int64_t>(number));
        else
            return static_cast<std::uint64_t>(number);
    }
    // Narrowing drops the high bits without a range check: 300 stored into an std::uint8_t enum
    // becomes 44. A number that matches no member is stored as well. For bits obtained from Bits
    // this restores the same value.
    void SetBits(void* value, std::uint64_t bits) const override {
        *static_cast<E*>(value) = static_cast<E>(static_cast<U>(bits));
    }
    std::optional<std::string_view> MemberName(const void* value) const override {
        // The argument E{} serves to select the overload; its value means nothing. The first match
        // wins, so of two names for one value the earlier is returned. The view is handed out
        // after the table may be gone, so names must refer to lasting text such as literals.
        if constexpr (NamesMembers<E>)
            for (const auto& [member, name] : EnumMemberNames(E{}))
                if (member == *static_cast<const E*>(value)) return name;
        // Reached for a value the table does not list, such as a combination of flags.
        return std::nullopt;
    }
    // The comparison is exact, including case, and a failed lookup leaves value as it was. Two
    // names for one value are both accepted.
    bool SetMember(void* value, std::string_view name) const override {
        if constexpr (NamesMembers<E>)
            for (const auto& [member, member_name] : EnumMemberNames(E{}))
                if (member_name == name) {
                    *static_cast<E*>(value) = member;
                    return true;
                }
        return false;
    }
};

template <class T>
class NullableDescription;
template <class U>
class NullableDescription<std::optional<U>> final : public Described<std::optional<U>, NullableType> {
    // With nesting, a none could belong to the outer or the inner wrapper, and a single null could
    // not tell them apart.
    static_assert(!kIsOptional<U>, "a nullable wrapper holds a value that is not nullable itself");

public:
    NullableDescription() : Described<std::optional<U>, NullableType>(TypeKind::Nullable) {}
    const MappedType& Underlying() const override { return TypeOf<U>(); }
    const void* Value(const void* nullable) const override {
        const auto& value = *static_cast<const std::optional<U>*>(nullable);
        // This points into the wrapper itself, not at a copy, so it holds until the wrapper is
        // reset or given another value.
        return value ? &*value : nullptr;
    }
    // Any value held before is destroyed first. The wrapper counts as filled from here on, even if
    // the caller's later reading into the returned address throws.
    void* Emplace(void* nullable) const override {
        if constexpr (std::is_default_constructible_v<U>)
            return &static_cast<std::optional<U>*>(nullable)->emplace();
        else
            MappedType::ThrowNoParameterlessConstructor(Underlying().Name());
    }
};

template <class T>
class ListDescription;
template <class E>
class ListDescription<std::vector<E>> final : public Described<std::vector<E>, CollectionType> {
public:
    ListDescription() : Described<std::vector<E>, CollectionType>(TypeKind::List) {}
    const MappedType& Element() const override { return TypeOf<E>(); }
    std::optional<std::size_t> FixedLength() const override { return std::nullopt; }
    void ForEach(const void* collection, const std::function<void(const void*)>& use) const override {
        for (const auto& element : *static_cast<const std::vector<E>*>(collection)) {
            if constexpr (std::is_same_v<E, bool>) {
                // std::vector<bool> hands out proxies: its elements are copied out.
                const bool value = element;
                // The address is good for the duration of this call; use must not keep it.
                use(&value);
            } else {
                use(&element);
            }
        }
    }
    // For two elements next runs three times, returning true, true and false, and the result is 2.
    // Elements gather in a separate vector, so an exception from next leaves the old content in
    // place.
    std::size_t Fill(void* collection, const std::function<bool(void*)>& next) const override {
        std::vector<E> fresh;
        for (;;) {
            bool added = false;
            // The item is made before next is asked, so an element type without a parameterless
            // constructor throws even when there are no elements to read.
            WithNewValue<E>([&](E& item) {
                if ((added = next(&item))) fresh.push_back(std::move(item));
            });
            if (!added) break;
        }
        // Counted before the move, since a moved-from vector has no guaranteed size.
        const std::size_t count = fresh.size();
        *static_cast<std::vector<E>*>(collection) = std::move(fresh);
        return count;
    }
};

template <class T>
class ArrayDescription;
template <class E, std::size_t N>
class ArrayDescription<std::array<E, N>> final : public Described<std::array<E, N>, CollectionType> {
public:
    ArrayDescription() : Described<std::array<E, N>, CollectionType>(TypeKind::Array) {}
    const MappedType& Element() const override { return TypeOf<E>(); }
    std::optional<std::size_t> FixedLength() const override { return N; }
    void ForEach(const void* collection, const std::function<void(const void*)>& use) const override {
        for (const E& element : *static_cast<const std::array<E, N>*>(collection)) use(&element);
    }
    // With N = 3, two elements give 2 and leave the third at its default; five give 4, because
    // reading stops after one surplus element. The array is assigned in either case, so the
    // returned count is the sole sign of a length mismatch.
    std::size_t Fill(void* collection, const std::function<bool(void*)>& next) const override {
        std::size_t count = 0;
        WithNewValue<std::array<E, N>>([&](std::array<E, N>& fresh) {
            while (count < N && next(&fresh[count])) ++count;
            // Runs only when the array is full, so next is not called again after it has returned
            // false. The surplus value is filled and dropped, and adds one to the count.
            if (count == N) WithNewValue<E>([&](E& extra) { count += next(&extra) ? 1 : 0; });
            *static_cast<std::array<E, N>*>(collection) = std::move(fresh);
        });
        return count;
    }
};

template <class M>
class DictionaryDescription final : public Described<M, DictionaryType> {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    // bool and char16_t are integral types in C++, so they are excluded by name. An integral type
    // without a description, such as char, passes here and is stopped by TypeOf<K>.
    static_assert(std::is_same_v<K, std::string> || std::is_enum_v<K> ||
                      (std::is_integral_v<K> && !std::is_same_v<K, bool> && !std::is_same_v<K, char16_t>),
                  "a dictionary key is a string, an integer or an enumeration");

public:
    DictionaryDescription() : Described<M, DictionaryType>(TypeKind::Dictionary) {}
    const MappedType& KeyType() const override { return TypeOf<K>(); }
    const MappedType& Element() const override { return TypeOf<V>(); }
    void ForEach(const void* dictionary,
                 const std::function<void(const void* key, const void* value)>& use) const override {
        // A std::map yields its keys in sorted order; a std::unordered_map promises no order, so
        // the order of entries can differ between equal dictionaries.
        for (const auto& [key, value] : *static_cast<const M*>(dictionary)) use(&key, &value);
    }
    // Existing entries stay, so repeated calls build up the dictionary. If fill throws, nothing
    // has been added.
    bool Add(void* dictionary, const std::function<void(void* key, void* value)>& fill) const override {
        bool added = false;
        WithNewValue<K>([&](K& key) {
            WithNewValue<V>([&](V& value) {
                fill(&key, &value);
                // emplace keeps the entry already there: adding "a" with 1 and then "a" with 2
                // leaves 1 and returns false the second time. By then fill has run, so the caller
                // has already read the duplicate's value.
                added = static_cast<M*>(dictionary)->emplace(std::move(key), std::move(value)).second;
            });
        });
        return added;
    }
};

template <class T>
class RecordDescription final : public Described<T, MappedType> {
public:
    RecordDescription() : Described<T, MappedType>(TypeKind::Record) {}
    // Fields runs anew on each call and nothing is stored here; keeping the result is up to the
    // visitor.
    void Describe(MemberVisitor& visitor) const override { T::Fields(visitor); }
};

template <class T>
struct DescriptionOf {
    // The condition depends on T, so it fires when an unsupported type is actually asked for, not
    // when this template is parsed.
    static_assert(sizeof(T) == 0, "the object mapper knows no such type: see TypeOf.h for the types it maps");
};
template <Scalar T>
struct DescriptionOf<T> {
    using type = ScalarDescription<T>;
};
// long double satisfies Scalar too; a full specialization takes precedence over the constrained
// one, which is how the decimal gets its operators.
template <>
struct DescriptionOf<long double> {
    using type = DecimalDescription;
};
template <class T>
    requires std::is_enum_v<T>
struct DescriptionOf<T> {
    using type = EnumDescription<T>;
};
template <class U>
struct DescriptionOf<std::optional<U>> {
    using type = NullableDescription<std::optional<U>>;
};
template <class E>
struct DescriptionOf<std::vector<E>> {
    using type = ListDescription<std::vector<E>>;
};
template <class E, std::size_t N>
struct DescriptionOf<std::array<E, N>> {
    using type = ArrayDescription<std::array<E, N>>;
};
// Matches the default comparator and allocator only: a std::map with std::less<> as its comparator
// is a different type and ends at the static_assert above.
template <class K, class V>
struct DescriptionOf<std::map<K, V>> {
    using type = DictionaryDescription<std::map<K, V>>;
};
template <class K, class V>
struct DescriptionOf<std::unordered_map<K, V>> {
    using type = DictionaryDescription<std::unordered_map<K, V>>;
};
// Fields must be public, because the concept is checked from outside the class; with a private
// one, T counts as an unknown type.
template <HasMembers T>
struct DescriptionOf<T> {
    using type = RecordDescription<T>;
};

}  // namespace detail

// The description of T, made on first use.
template <class T>
const MappedType& TypeOf() {
    // Initialization of a local static is thread-safe, so several threads may ask first. The
    // constructors request no other description, so a record holding a list of itself does not
    // re-enter this line while it is being initialized.
    static const typename detail::DescriptionOf<T>::type description;
    return description;
}

}  // namespace ZOdirid::Data::Json
