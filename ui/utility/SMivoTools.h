#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "ui/SceneObjectExtension.h"

// Small helpers for scene objects and texts.
class SMivoTools {
public:
    SMivoTools() = delete;

    // The object's first T, added when it has none.
    template <class T>
    static T& AddMissingComponent(engine::SceneObject& object) {
        return SceneObjectExtension::GetOrAddComponent<T>(object);
    }

    // "<null>" for no object; else the object's full type name (only the part after its last "/",
    // when that comes after the first character), followed by "/" and method unless method is empty.
    template <class T>
    static std::string GetFuncName(const T* obj, std::string_view method) {
        return obj ? FuncName(typeid(*obj), method) : std::string(kNull);
    }
    static std::string GetFuncName(std::nullptr_t, std::string_view) { return std::string(kNull); }

    // The text with every space removed.
    static std::string RemoveSpaceInString(std::string_view text);

    // Editor bookkeeping (undo steps, unsaved marks), which the game has none of: they do nothing.
    static void RegisterUndo(const engine::Object*, std::string_view) {}
    static void SetDirty(const engine::Object*) {}

private:
    static constexpr std::string_view kNull = "<null>";
    static std::string FuncName(const std::type_info& type, std::string_view method);
};
