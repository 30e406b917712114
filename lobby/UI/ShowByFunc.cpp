/*
 * Keeps a table of named methods and, when a component is created, calls the one its template
 * names to decide what is visible. Several types may register the same name; the target's actual
 * type picks the entry.
 */
#include "lobby/UI/ShowByFunc.h"

#include <map>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace UI {

namespace {
// Registration happens before main, so the table is never reset.
std::multimap<std::string, std::function<std::optional<std::any>(engine::Component&)>>& Methods() {
    // Built on first use, so registrations during static initialization find it ready whichever
    // source file runs first.
    static std::multimap<std::string, std::function<std::optional<std::any>(engine::Component&)>> methods;
    return methods;
}
}  // namespace

void ShowByFunc::Add(std::string name, Invoker invoker) { Methods().emplace(std::move(name), std::move(invoker)); }

void ShowByFunc::OnCreate() {
    engine::Component* target = InvokeTarget.Get();
    if (!target || FuncName.empty()) return;
    const std::string typeName = engine::TypeNames::Of(typeid(*target));
    auto [first, last] = Methods().equal_range(FuncName);
    for (auto it = first; it != last; ++it) {
        std::optional<std::any> result = it->second(*target);
        // An empty optional means the target is not of this entry's type, so the next entry of
        // that name is tried.
        if (!result) continue;
        // Show is the answer that makes things visible: with Show false, an answer of false shows
        // them and true hides them.
        if (const bool* answer = std::any_cast<bool>(&*result)) return Apply(*answer == Show);
        return engine::Log::Error("ShowByFunc: " + typeName + "." + FuncName + " should return bool!");
    }
    engine::Log::Error("ShowByFunc: " + typeName + "." + FuncName + " not found!");
}

void ShowByFunc::Apply(bool visible) {
    if (Targets.empty()) return Owner().SetActive(visible);
    for (const auto& target : Targets)
        if (engine::SceneObject* object = target.Get()) object->SetActive(visible);
}

}  // namespace UI
