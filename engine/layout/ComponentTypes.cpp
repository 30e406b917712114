/*
 * Keeps the process-wide table of component types, found by name when a layout is read and by C++
 * type when a live component is at hand. The first call to Add, Find or Of creates the registry,
 * which loads the engine's own types before that call goes on.
 */
#include "engine/layout/ComponentTypes.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

#include "engine/layout/EngineComponents.h"

namespace engine::layout {

namespace {

// byName owns the types and byType points into it, which works because a std::map never moves its
// elements on insertion.
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;

    Registry() {
        for (ComponentType& type : EngineComponentTypes()) Add(std::move(type));
    }

    void Add(ComponentType type) {
        auto named = byName.find(type.Name());
        if (named != byName.end()) {
            if (named->second.Id() == type.Id()) return;
            throw std::logic_error("The component type name \"" + type.Name() + "\" is already registered for " +
                                   DemangledName(named->second.Info()));
        }
        if (auto typed = byType.find(type.Id()); typed != byType.end())
            throw std::logic_error("The component type " + DemangledName(type.Info()) + " is already registered as \"" +
                                   typed->second->Name() + "\"");
        // Name and id are copied out first, because the emplace below moves type away.
        const std::string name = type.Name();
        const std::type_index id = type.Id();
        const ComponentType& added = byName.emplace(name, std::move(type)).first->second;
        byType.emplace(id, &added);
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentTypes::Add(ComponentType type) { TheRegistry().Add(std::move(type)); }

const ComponentType* ComponentTypes::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentTypes::Of(const Component& component) {
    const Registry& registry = TheRegistry();
    // typeid gives the dynamic type and the match is exact: a class derived from a registered one
    // is not found unless registered itself.
    auto found = registry.byType.find(typeid(component));
    return found == registry.byType.end() ? nullptr : found->second;
}

}  // namespace engine::layout
