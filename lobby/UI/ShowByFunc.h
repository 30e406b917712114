#pragma once

#include <any>
#include <optional>
#include <type_traits>
#include <functional>
#include <string>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/layout/ObjectReferenceType.h"

namespace UI {

// Shows or hides objects once, at creation, by the yes/no answer of a method of another component.
// A template names the method, and a template can come from a downloaded patch, so only methods
// registered here in code can be named: a name reaches nothing else.
class ShowByFunc : public engine::Behaviour {
public:
    engine::Handle<engine::Component> InvokeTarget;
    std::string FuncName;
    bool Show = true;
    std::vector<engine::Handle<engine::SceneObject>> Targets;  // empty: this object

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("InvokeTarget", &ShowByFunc::InvokeTarget);
        v.Field("FuncName", &ShowByFunc::FuncName);
        v.Field("Show", &ShowByFunc::Show);
        v.Field("Targets", &ShowByFunc::Targets);
    }

    // Makes a method of T without arguments nameable; its result (none is an empty std::any) decides.
    template <class T, class R>
    static bool Register(std::string name, R (T::*method)() const) {
        return Add<T>(std::move(name), [method](T& object) { return (object.*method)(); });
    }
    template <class T, class R>
    static bool Register(std::string name, R (T::*method)()) {
        return Add<T>(std::move(name), [method](T& object) { return (object.*method)(); });
    }

protected:
    void OnCreate() override;

private:
    // Calls the method on the target when it is one of the registered type; nothing otherwise.
    using Invoker = std::function<std::optional<std::any>(engine::Component&)>;
    static void Add(std::string name, Invoker invoker);
    template <class T, class Call>
    static bool Add(std::string name, Call call) {
        Add(std::move(name), Invoker([call](engine::Component& target) -> std::optional<std::any> {
            auto* object = dynamic_cast<T*>(&target);
            if (!object) return std::nullopt;
            if constexpr (std::is_void_v<decltype(call(*object))>) {
                call(*object);
                return std::any{};
            } else {
                return std::any(call(*object));
            }
        }));
        return true;
    }
    void Apply(bool visible);
};

}  // namespace UI

FK_TYPE_NAME(UI::ShowByFunc, "UI.ShowByFunc")
