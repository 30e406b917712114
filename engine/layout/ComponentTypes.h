#pragma once

#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/layout/ComponentType.h"

namespace engine::layout {

// The component types layout files can name, process-wide. The engine's own widgets are registered
// from the start; each subsystem registers its types on the main thread before it loads a layout.
class ComponentTypes {
public:
    // Registers T under a name (by default its declared type name, "UI.ModController"). Registering
    // a type again under its name does nothing; a name or a type already registered otherwise throws
    // std::logic_error.
    template <class T>
    static void Register(std::string name = TypeName<T>()) {
        Add(ComponentType::Of<T>(std::move(name)));
    }

    // The type of that name, or null.
    static const ComponentType* Find(std::string_view name);
    // The registered type of a component's dynamic type, or null.
    static const ComponentType* Of(const Component& component);

private:
    static void Add(ComponentType type);
};

}  // namespace engine::layout
