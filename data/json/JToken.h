#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/CompactString.h"
#include "data/json/JType.h"
#include "data/json/RawValue.h"
#include "data/json/TypeName.h"

namespace ZOdirid::Data::Json {

class JToken;
class JCollection;
class JObject;
class JArray;
class JsonWriter;

using JTokenPtr = std::shared_ptr<JToken>;
using JCollectionPtr = std::shared_ptr<JCollection>;
using JObjectPtr = std::shared_ptr<JObject>;
using JArrayPtr = std::shared_ptr<JArray>;

// A node of the JSON document tree. Tokens are shared by reference: a collection holds its tokens,
// it does not copy them; always make them with std::make_shared (a collection hands out pointers to
// itself). Every token answers every
// accessor: the As form demands the kind and throws JInvalidTypeException, the Get form is empty
// when the kind does not answer, the Opt form returns the caller's default. Looking up a member
// that does not exist gives a JNone carrying the missing name, never an empty pointer.
// Main thread only.
class JToken {
public:
    virtual ~JToken() = default;
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;

    JType Type() const { return type_; }
    // Set by an object when the token is stored in it, and by lookups that make a JNone.
    std::string Name() const { return std::string(name_.View()); }
    void SetName(std::string_view name) { name_ = CompactString(name); }

    // The tree of the first JSON value of the text; empty for an empty or blank text. Malformed text
    // throws JsonException.
    static JTokenPtr Parse(std::string_view text);
    // Parse, or the default when anything is thrown.
    static JTokenPtr OptParse(std::string_view text, JTokenPtr default_value);

    // A token for a value: a token stays itself; strings, bool, int, 64-bit integers, float and
    // double make their kind; an empty pointer or optional makes a JNull; any other range makes a
    // JArray of its items. Anything else throws JInvalidTypeException "Can not cast from {0} to {1}!".
    template <class T>
    static JTokenPtr Create(const T& value);

    bool Is(JType type) const { return type_ == type; }
    bool IsNone() const { return type_ == JType::None; }
    bool IsNull() const { return type_ == JType::Null; }
    bool IsBool() const { return type_ == JType::Bool; }
    bool IsNumber() const { return type_ == JType::Number; }
    bool IsString() const { return type_ == JType::String; }
    bool IsObject() const { return type_ == JType::Object; }
    bool IsArray() const { return type_ == JType::Array; }
    // Neither None nor Null.
    bool IsValid() const { return type_ != JType::None && type_ != JType::Null; }
    // A string, number or bool.
    bool IsValue() const { return type_ == JType::Bool || type_ == JType::Number || type_ == JType::String; }

    virtual std::int32_t AsInt() const;
    virtual std::optional<std::int32_t> GetInt() const;
    virtual std::int32_t OptInt(std::int32_t default_value) const;
    virtual std::int64_t AsLong() const;
    virtual std::optional<std::int64_t> GetLong() const;
    virtual std::int64_t OptLong(std::int64_t default_value) const;
    virtual float AsFloat() const;
    virtual std::optional<float> GetFloat() const;
    virtual float OptFloat(float default_value) const;
    virtual double AsDouble() const;
    virtual std::optional<double> GetDouble() const;
    virtual double OptDouble(double default_value) const;
    virtual bool AsBool() const;
    virtual std::optional<bool> GetBool() const;
    virtual bool OptBool(bool default_value) const;
    // An absent string reads as "".
    virtual std::string AsString() const;
    virtual std::optional<std::string> GetString() const;
    virtual std::string OptString(std::string default_value) const;
    std::string OptString() const { return OptString(std::string()); }
    virtual JObjectPtr AsObject() const;
    virtual JObjectPtr GetObject() const;
    virtual JObjectPtr OptObject(JObjectPtr default_value) const;
    // Or a new empty object, attached to nothing.
    JObjectPtr OptObject() const;
    virtual JArrayPtr AsArray() const;
    virtual JArrayPtr GetArray() const;
    virtual JArrayPtr OptArray(JArrayPtr default_value) const;
    // Or a new empty array, attached to nothing.
    JArrayPtr OptArray() const;
    virtual JCollectionPtr AsCollection() const;
    virtual JCollectionPtr GetCollection() const;
    virtual JCollectionPtr OptCollection(JCollectionPtr default_value) const;
    // Or a new empty array, attached to nothing.
    JCollectionPtr OptCollection() const;
    virtual RawValue AsValue() const;
    virtual std::optional<RawValue> GetValue() const;
    virtual RawValue OptValue(RawValue default_value) const;

    template <class E>
    E AsEnum() const {
        return static_cast<E>(AsInt());
    }
    template <class E>
    E OptEnum(E default_value) const {
        return static_cast<E>(OptInt(static_cast<std::int32_t>(default_value)));
    }

    // Lookup and store by name or index; see JObject and JArray. Other kinds throw
    // JInvalidTypeException naming "Get[string]", "Get[int]", "Set[string]" or "Set[int]".
    virtual JTokenPtr operator[](std::string_view name) const;
    virtual JTokenPtr operator[](std::int32_t index) const;
    virtual void Set(std::string_view name, JTokenPtr value);
    virtual void Set(std::int32_t index, JTokenPtr value);
    virtual std::int32_t Count() const;
    // Walks a path of names separated by "."; other kinds give a JNone named by the whole path.
    virtual JTokenPtr Get(std::string_view path) const;

    // A deep copy: new tokens throughout, without a name.
    virtual JTokenPtr Copy() const = 0;
    virtual void Write(JsonWriter& writer) const = 0;
    // Containers give compact JSON text; values their raw text (a string without quotes, "True"
    // or "False"); JNull and JNone "null".
    virtual std::string ToString() const = 0;
    // Pretty-printed JSON text; a token that is not an object or an array throws JsonException
    // "Can't add a value here".
    std::string ToFormatString() const;

    // Values equal a token of the same class with an equal value; any two JNull are equal, any two
    // JNone too; containers equal only themselves.
    virtual bool Equals(const JToken& other) const;
    virtual std::size_t GetHashCode() const;
    bool operator==(const JToken& other) const { return Equals(other); }
    // Two empty pointers are equal; an empty pointer equals no token.
    static bool Equals(const JTokenPtr& a, const JTokenPtr& b);

protected:
    explicit JToken(JType type) : type_(type) {}

    [[noreturn]] void ThrowInvalidType(std::string_view operation) const;

private:
    static JTokenPtr MakeNull();
    static JTokenPtr MakeBool(bool value);
    static JTokenPtr MakeInt(std::int32_t value);
    static JTokenPtr MakeLong(std::int64_t value);
    static JTokenPtr MakeFloat(float value);
    static JTokenPtr MakeDouble(double value);
    static JTokenPtr MakeString(std::string value);
    static JTokenPtr MakeArray(std::vector<JTokenPtr> items);
    [[noreturn]] static void ThrowCannotCast(const std::string& type_name);

    // The name first, so a kind's value can sit in the padding after the type.
    CompactString name_;
    JType type_;
};

namespace detail {
template <class T>
inline constexpr bool kIsTokenPointer = false;
template <class U>
inline constexpr bool kIsTokenPointer<std::shared_ptr<U>> = std::is_base_of_v<JToken, U>;
template <class T>
inline constexpr bool kIsOptional = false;
template <class U>
inline constexpr bool kIsOptional<std::optional<U>> = true;
template <class T>
inline constexpr bool kIsCharPointer = std::is_same_v<T, const char*> || std::is_same_v<T, char*>;
template <class T>
inline constexpr bool kIsInt64 = std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8;
}  // namespace detail

template <class T>
JTokenPtr JToken::Create(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return MakeNull();
    } else if constexpr (detail::kIsTokenPointer<V>) {
        return value ? JTokenPtr(value) : MakeNull();
    } else if constexpr (std::is_same_v<V, bool>) {
        return MakeBool(value);
    } else if constexpr (std::is_same_v<V, std::int32_t>) {
        return MakeInt(value);
    } else if constexpr (detail::kIsInt64<V>) {
        return MakeLong(value);
    } else if constexpr (std::is_same_v<V, float>) {
        return MakeFloat(value);
    } else if constexpr (std::is_same_v<V, double>) {
        return MakeDouble(value);
    } else if constexpr (detail::kIsCharPointer<V>) {
        return value ? MakeString(value) : MakeNull();
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return MakeString(std::string(std::string_view(value)));
    } else if constexpr (detail::kIsOptional<V>) {
        return value ? Create(*value) : MakeNull();
    } else if constexpr (std::ranges::range<const V>) {
        std::vector<JTokenPtr> items;
        for (const auto& item : value) {
            using Item = std::ranges::range_value_t<const V>;
            if constexpr (std::is_same_v<Item, bool>)
                items.push_back(MakeBool(static_cast<bool>(item)));
            else
                items.push_back(Create(item));
        }
        return MakeArray(std::move(items));
    } else {
        ThrowCannotCast(TypeName<V>());
    }
}

}  // namespace ZOdirid::Data::Json
