#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace engine {

// The dotted spelling of type names in texts (state-machine keys, exception texts): the dotted
// form of its namespaces and classes ("UI.ModController"). A type that appears in such texts is
// declared once, right after its class, with FK_TYPE_NAME; the declaration serves both the
// compile-time lookup (engine::TypeName<T>) and the lookup by the dynamic type of an object.
class TypeNames {
public:
    // The declared name, else the engine's name of the type with "::" written as "." ("Int32",
    // "Brakel.Fsm.FsmManager").
    template <class T>
    static std::string Of() {
        if (const std::string* declared = Declared(typeid(T))) return *declared;
        return ZOdirid::Data::Json::DottedName(TypeName<T>());
    }
    // The same for the dynamic type of an object: the declared name, else the dotted C++ name.
    static std::string Of(const std::type_info& type);
    // Records a declared name; returns true so that it can initialise a namespace-scope constant.
    static bool Declare(const std::type_info& type, const char* name);

private:
    static const std::string* Declared(const std::type_info& type);
};

}  // namespace engine

#define FK_TYPE_NAME_JOIN2(a, b) a##b
#define FK_TYPE_NAME_JOIN(a, b) FK_TYPE_NAME_JOIN2(a, b)

// Use at global scope, after the class is complete: FK_TYPE_NAME(UI::ModController, "UI.ModController")
#define FK_TYPE_NAME(type, text)                                                              \
    namespace engine {                                                                        \
    template <>                                                                               \
    struct TypeNameOf<type> {                                                                 \
        static std::string Name() { return text; }                                            \
    };                                                                                        \
    }                                                                                         \
    namespace {                                                                               \
    [[maybe_unused]] const bool FK_TYPE_NAME_JOIN(fkTypeNameDeclared, __COUNTER__) =          \
        ::engine::TypeNames::Declare(typeid(type), text);                                     \
    }
