#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/json/FieldVisitor.h"
#include "data/mapper/JsonIgnoreAttribute.h"
#include "data/mapper/MappedType.h"
#include "data/mapper/MemberInfo.h"

namespace ZOdirid::Data::Json {

template <class T>
const MappedType& TypeOf();

// An implicit conversion operator as the object mapper applies it: from points at the source value,
// to at the target.
using ConvOp = std::function<void(const void* from, void* to)>;

namespace detail {

// What a property's getter or setter is: a const member function or a static function.
template <class F>
struct AccessorTraits;
template <class C, class R>
struct AccessorTraits<R (C::*)() const> {
    using Object = C;
    using Value = std::remove_cvref_t<R>;
};
template <class C, class R>
struct AccessorTraits<R (C::*)() const noexcept> : AccessorTraits<R (C::*)() const> {};
template <class R>
struct AccessorTraits<R (*)()> {
    using Object = void;
    using Value = std::remove_cvref_t<R>;
};
template <class R>
struct AccessorTraits<R (*)() noexcept> : AccessorTraits<R (*)()> {};
template <class C, class A>
struct AccessorTraits<void (C::*)(A)> {
    using Object = C;
    using Value = std::remove_cvref_t<A>;
    using Argument = A;
};
template <class C, class A>
struct AccessorTraits<void (C::*)(A) noexcept> : AccessorTraits<void (C::*)(A)> {};
template <class A>
struct AccessorTraits<void (*)(A)> {
    using Object = void;
    using Value = std::remove_cvref_t<A>;
    using Argument = A;
};
template <class A>
struct AccessorTraits<void (*)(A) noexcept> : AccessorTraits<void (*)(A)> {};
template <>
struct AccessorTraits<std::nullptr_t> {
    using Object = void;
    using Value = void;
};

// Calls use with a new value of M made by its parameterless constructor.
template <class M, class Use>
void WithNewValue(Use use) {
    if constexpr (std::is_default_constructible_v<M>) {
        M value{};
        use(value);
    } else {
        MappedType::ThrowNoParameterlessConstructor(TypeOf<M>().Name());
    }
}

}  // namespace detail

// What a type declares to the object mapper in its Fields function: fields and properties of any
// mapped type, static ones included, members marked to be left out, and implicit conversion
// operators. The mapper writes properties first, then fields, each in the order declared.
//
//   static void Fields(MemberVisitor& v) {
//       v.Property("Total", &Sample::Total, &Sample::SetTotal);
//       v.Property("Label", &Sample::Label);                      // read-only
//       v.Field("count", &Sample::count);
//       v.Field("instances", &Sample::instances);                 // a static field
//       v.Field(JsonIgnoreAttribute{}, "cache", &Sample::cache);
//       v.ImplicitOperator(&Sample::FromInt);                      // static Sample FromInt(std::int32_t)
//   }
//
// A type whose Fields takes a plain FieldVisitor (a data asset) maps as it is: its fields arrive here
// through Visit.
class MemberVisitor : public FieldVisitor {
public:
    template <class C, class M>
    void Field(std::string_view name, M C::*member) {
        static_assert(!std::is_function_v<M>, "a member function is declared with Property, not Field");
        static_assert(!std::is_const_v<M>, "a const field cannot be read into");
        MemberInfo info{std::string(name), true, &TypeOf<M>(), nullptr, nullptr, nullptr};
        info.get = [member](const void* object, const std::function<void(const void*)>& use) {
            use(&(static_cast<const C*>(object)->*member));
        };
        info.set = [member](void* object, const std::function<void(void*)>& fill) {
            fill(&(static_cast<C*>(object)->*member));
        };
        Member(std::move(info));
    }

    // A static field.
    template <class M>
    void Field(std::string_view name, M* variable) {
        static_assert(!std::is_function_v<M>, "a static function is declared with Property, not Field");
        static_assert(!std::is_const_v<M>, "a const field cannot be read into");
        MemberInfo info{std::string(name), true, &TypeOf<M>(), nullptr, nullptr, nullptr};
        info.get = [variable](const void*, const std::function<void(const void*)>& use) { use(variable); };
        info.set = [variable](void*, const std::function<void(void*)>& fill) { fill(variable); };
        Member(std::move(info));
    }

    // A read-only property: a const member function or a static function returning the value.
    template <class Getter>
    void Property(std::string_view name, Getter getter) {
        Property(name, getter, nullptr);
    }

    // A property with a getter and a setter (a member function or a static function taking the
    // value); either may be nullptr.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter getter, Setter setter) {
        using GetterTraits = detail::AccessorTraits<Getter>;
        using SetterTraits = detail::AccessorTraits<Setter>;
        using M = std::conditional_t<std::is_null_pointer_v<Getter>, typename SetterTraits::Value,
                                     typename GetterTraits::Value>;
        static_assert(!std::is_void_v<M>, "a property needs a getter or a setter");
        static_assert(std::is_null_pointer_v<Getter> || std::is_null_pointer_v<Setter> ||
                          (std::is_same_v<typename GetterTraits::Value, typename SetterTraits::Value> &&
                           std::is_same_v<typename GetterTraits::Object, typename SetterTraits::Object>),
                      "a property's getter and setter belong to one type and take one value type");
        MemberInfo info{std::string(name), false, &TypeOf<M>(), nullptr, nullptr, nullptr};
        if constexpr (!std::is_null_pointer_v<Getter>) info.get = Get(getter);
        if constexpr (!std::is_null_pointer_v<Setter>)
            info.set = Set(setter);
        else
            info.scratch = [](const std::function<void(void*)>& fill) {
                detail::WithNewValue<M>([&](M& value) { fill(&value); });
            };
        Member(std::move(info));
    }

    // A marked member is neither written nor read: the declaration is kept for the reader of the
    // code and otherwise has no effect.
    template <class... Args>
    void Field(JsonIgnoreAttribute, Args&&...) {}
    template <class... Args>
    void Property(JsonIgnoreAttribute, Args&&...) {}

    // An implicit conversion operator of type C from one From: a static function that makes a C.
    template <class C, class From>
    void ImplicitOperator(C (*op)(From)) {
        using F = std::remove_cvref_t<From>;
        Operator(TypeOf<F>(), [op](const void* from, void* to) {
            *static_cast<C*>(to) = op(*static_cast<const F*>(from));
        });
    }

protected:
    ~MemberVisitor() = default;

    virtual void Member(MemberInfo member) = 0;
    virtual void Operator(const MappedType& from, ConvOp op) = 0;

private:
    void Visit(const FieldInfo& field) final;

    template <class Getter>
    static auto Get(Getter getter) {
        using Object = typename detail::AccessorTraits<Getter>::Object;
        return [getter](const void* object, const std::function<void(const void*)>& use) {
            if constexpr (std::is_void_v<Object>) {
                const auto& value = getter();
                use(&value);
            } else {
                const auto& value = (static_cast<const Object*>(object)->*getter)();
                use(&value);
            }
        };
    }

    template <class Setter>
    static auto Set(Setter setter) {
        using Traits = detail::AccessorTraits<Setter>;
        using Object = typename Traits::Object;
        using M = typename Traits::Value;
        using A = typename Traits::Argument;
        return [setter](void* object, const std::function<void(void*)>& fill) {
            detail::WithNewValue<M>([&](M& value) {
                fill(&value);
                if constexpr (std::is_void_v<Object>)
                    setter(std::forward<A>(value));
                else
                    (static_cast<Object*>(object)->*setter)(std::forward<A>(value));
            });
        };
    }
};

// A type the object mapper can write and read as a record: it declares its members in a static
// Fields function taking a MemberVisitor or a plain FieldVisitor.
template <class T>
concept HasMembers = requires(MemberVisitor& visitor) { T::Fields(visitor); };

}  // namespace ZOdirid::Data::Json

// The member templates above need the descriptions of the member types.
#include "data/mapper/TypeOf.h"
