#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace ZOdirid::Data::Json {

class MemberVisitor;

// What the object mapper takes a type to be.
enum class TypeKind {
    String,
    Bool,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    Decimal,
    DateTime,
    Enum,
    Array,
    List,
    Dictionary,
    Nullable,
    Record,
};

// The run-time description of a type that the object mapper writes and reads, in place of the
// reflection C++ lacks: its kind, its full name for messages and the operations on a value of it,
// reached through an untyped pointer to the value. TypeOf<T>() makes one per type on first use;
// a description lives until the program ends, so the mapper keys its caches on its address.
class MappedType {
public:
    MappedType(const MappedType&) = delete;
    MappedType& operator=(const MappedType&) = delete;

    TypeKind Kind() const { return kind_; }
    // The C++ type; empty for a list declared through FieldVisitor, which has no description of
    // its own C++ type.
    const std::type_info* Id() const { return id_; }
    virtual std::string Name() const = 0;
    // Strings, arrays, lists, dictionaries and records: a JSON null reads into them as their default
    // value, the nearest C++ has to the null of a reference type.
    bool IsReference() const;
    // Assigns the default value, a new empty instance; throws std::logic_error for a type without a
    // parameterless constructor.
    virtual void Reset(void* value) const = 0;
    // Declares the type's implicit conversion operators and, for a record, its members.
    virtual void Describe(MemberVisitor& visitor) const;

    // Throws std::logic_error: reading a value of the named type needs a parameterless constructor.
    [[noreturn]] static void ThrowNoParameterlessConstructor(const std::string& type_name);

protected:
    MappedType(TypeKind kind, const std::type_info* id) : kind_(kind), id_(id) {}
    ~MappedType() = default;

private:
    TypeKind kind_;
    const std::type_info* id_;
};

// An array (fixed length) or a list (growable, with add).
class CollectionType : public MappedType {
public:
    virtual const MappedType& Element() const = 0;
    // The length every value of an array type has; empty for a list.
    virtual std::optional<std::size_t> FixedLength() const = 0;
    // Calls use with each element in order.
    virtual void ForEach(const void* collection, const std::function<void(const void*)>& use) const = 0;
    // Replaces the content by new elements: next fills each new element, made with its default
    // value, and returns false when there is none (that element is dropped). An array stops after
    // one element more than its length. Returns the number of elements next filled.
    virtual std::size_t Fill(void* collection, const std::function<bool(void*)>& next) const = 0;

protected:
    using MappedType::MappedType;
    ~CollectionType() = default;
};

// A keyed collection with add and entry enumeration.
class DictionaryType : public MappedType {
public:
    virtual const MappedType& KeyType() const = 0;
    virtual const MappedType& Element() const = 0;
    // Calls use with each entry in the dictionary's enumeration order.
    virtual void ForEach(const void* dictionary,
                         const std::function<void(const void* key, const void* value)>& use) const = 0;
    // fill sets a new key and value, each made with its default value; the pair is then added.
    // False when the key was already present (nothing is added).
    virtual bool Add(void* dictionary, const std::function<void(void* key, void* value)>& fill) const = 0;

protected:
    using MappedType::MappedType;
    ~DictionaryType() = default;
};

// A nullable wrapper: a value of the underlying type or none.
class NullableType : public MappedType {
public:
    virtual const MappedType& Underlying() const = 0;
    // The held value, or null when there is none.
    virtual const void* Value(const void* nullable) const = 0;
    // Makes the wrapper hold a default value of the underlying type and returns where it is.
    virtual void* Emplace(void* nullable) const = 0;

protected:
    using MappedType::MappedType;
    ~NullableType() = default;
};

// An enumeration over an integer type.
class EnumType : public MappedType {
public:
    virtual const MappedType& Underlying() const = 0;
    // The value's number as 64 bits: sign-extended for a signed underlying type.
    virtual std::uint64_t Bits(const void* value) const = 0;
    // Sets the value from a number, keeping the bits the underlying type holds.
    virtual void SetBits(void* value, std::uint64_t bits) const = 0;
    // The member name of the value, when the enumeration names its members (EnumMemberNames).
    virtual std::optional<std::string_view> MemberName(const void* value) const = 0;
    // Sets the value of the member of that name; false when no member has it.
    virtual bool SetMember(void* value, std::string_view name) const = 0;

protected:
    using MappedType::MappedType;
    ~EnumType() = default;
};

}  // namespace ZOdirid::Data::Json
