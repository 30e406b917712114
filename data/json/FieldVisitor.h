#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ZOdirid::Data::Json {

class JToken;

// Every type filled from data (data assets, key assets, components in layout files) declares its
// members once, in order, with a static function that names each one:
//
//   static void Fields(FieldVisitor& v) {
//       v.Field("totalLevelNum", &Config::totalLevelNum);
//       v.Field("CustomerPatience", &Config::CustomerPatience);
//   }
//
// Loaders, the layout lint and the object mapper read that one declaration through FieldsOf<T>().

enum class FieldKind { Bool, Int32, Int64, Float, Double, String, List, Custom };

// A value type that is none of the kinds above (vectors, colours, enumerations, references to scene
// objects and assets). The layer that declares it says how a JSON value sets one and how one is copied.
class CustomFieldType {
public:
    // Sets the value at target from a JSON value; false when the value does not fit the type.
    virtual bool Read(void* target, const JToken& value) const = 0;
    virtual void Copy(void* to, const void* from) const = 0;

protected:
    ~CustomFieldType() = default;
};

// The value type of a field.
struct FieldType {
    FieldKind kind;
    std::string name;  // for error texts: "Int32", "List<String>"
    // Lists only: the element type, the element count, resizing and the element at an index.
    const FieldType* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    // Custom kinds only.
    const CustomFieldType* custom = nullptr;
};

// The FieldType of a C++ member type; only the types below can be fields.
template <class T>
struct FieldTypeOf {
    static_assert(sizeof(T) == 0,
                  "a field is a bool, std::int32_t, std::int64_t, float, double, std::string, a type with a "
                  "FieldTypeOf specialization of kind Custom, or a std::vector of those");
};

namespace detail {
template <FieldKind kind>
const FieldType& ScalarFieldType(const char* name) {
    static const FieldType type{kind, name};
    return type;
}
}  // namespace detail

template <>
struct FieldTypeOf<bool> {
    static const FieldType& Get() { return detail::ScalarFieldType<FieldKind::Bool>("Boolean"); }
};
template <>
struct FieldTypeOf<std::int32_t> {
    static const FieldType& Get() { return detail::ScalarFieldType<FieldKind::Int32>("Int32"); }
};
template <>
struct FieldTypeOf<std::int64_t> {
    static const FieldType& Get() { return detail::ScalarFieldType<FieldKind::Int64>("Int64"); }
};
template <>
struct FieldTypeOf<float> {
    static const FieldType& Get() { return detail::ScalarFieldType<FieldKind::Float>("Single"); }
};
template <>
struct FieldTypeOf<double> {
    static const FieldType& Get() { return detail::ScalarFieldType<FieldKind::Double>("Double"); }
};
template <>
struct FieldTypeOf<std::string> {
    static const FieldType& Get() { return detail::ScalarFieldType<FieldKind::String>("String"); }
};
template <class E>
struct FieldTypeOf<std::vector<E>> {
    static const FieldType& Get() {
        static const FieldType type{
            FieldKind::List,
            "List<" + FieldTypeOf<E>::Get().name + ">",
            &FieldTypeOf<E>::Get(),
            [](const void* list) { return static_cast<const std::vector<E>*>(list)->size(); },
            [](void* list, std::size_t count) { static_cast<std::vector<E>*>(list)->resize(count); },
            [](void* list, std::size_t index) -> void* { return &(*static_cast<std::vector<E>*>(list))[index]; },
        };
        return type;
    }
};

// One declared member: its name, its value type and where it lives in an object.
class FieldInfo {
public:
    template <class C, class M>
    FieldInfo(std::string_view name, M C::*member)
        : name_(name),
          type_(&FieldTypeOf<M>::Get()),
          access_([member](void* object) -> void* { return &(static_cast<C*>(object)->*member); }) {}

    const std::string& Name() const { return name_; }
    const FieldType& Type() const { return *type_; }
    // The member inside an object of the type whose Fields declared it.
    void* In(void* object) const { return access_(object); }
    const void* In(const void* object) const { return access_(const_cast<void*>(object)); }

private:
    std::string name_;
    const FieldType* type_;
    std::function<void*(void*)> access_;
};

class FieldVisitor {
public:
    template <class C, class M>
    void Field(std::string_view name, M C::*member) {
        Visit(FieldInfo(name, member));
    }

protected:
    ~FieldVisitor() = default;
    virtual void Visit(const FieldInfo& field) = 0;
};

template <class T>
concept HasFields = requires(FieldVisitor& visitor) { T::Fields(visitor); };

// Collects the fields of one type in declaration order; a name declared twice throws std::logic_error.
class FieldList final : public FieldVisitor {
public:
    explicit FieldList(const std::type_info& type) : type_(&type) {}
    std::vector<FieldInfo> Take() { return std::move(fields_); }

private:
    void Visit(const FieldInfo& field) override;

    const std::type_info* type_;
    std::vector<FieldInfo> fields_;
};

// The fields of T in declaration order, collected on first use.
template <HasFields T>
const std::vector<FieldInfo>& FieldsOf() {
    static const std::vector<FieldInfo> fields = [] {
        FieldList list{typeid(T)};
        T::Fields(list);
        return list.Take();
    }();
    return fields;
}

// The field of that name, or null.
const FieldInfo* FindField(const std::vector<FieldInfo>& fields, std::string_view name);

}  // namespace ZOdirid::Data::Json
