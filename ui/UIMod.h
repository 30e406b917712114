#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TypeNames.h"
#include "ui/UIStack.h"

namespace VUI {

template <class T = void>
class UIMod;

// A screen stack that pushes templates by resource path, loaded through LResources (so language
// folders and downloaded patches apply). UIMod<> is the plain stack; UIMod<Stack> adds Ins.
template <>
class UIMod<void> : public UIStack {
public:
    using UIPool::Spawn;
    using UIStack::Cover;
    using UIStack::Overlay;

    // The template at that resource path, or null when there is none.
    static PrefabPtr GetPrefab(std::string_view name);

    // A name that resolves to no template throws std::invalid_argument naming it, before anything changes.
    virtual std::shared_ptr<UIGroup> Cover(const std::vector<std::string>& names, bool destroyBefore, const UIArgs& args);
    virtual engine::SceneObject* Spawn(std::string_view name);
    virtual std::shared_ptr<UIGroup> Overlay(const std::vector<std::string>& names, const UIArgs& args);

private:
    static std::vector<PrefabPtr> GetPrefabs(const std::vector<std::string>& names);
};

// The stack of one purpose; T is the stack class itself. Ins is set at creation and cleared at the
// destruction of any stack of the class, whether or not it was the registered one.
template <class T>
class UIMod : public UIMod<> {
public:
    static engine::Handle<T> Ins() { return _instance; }

protected:
    void OnCreate() override {
        UIMod<>::OnCreate();
        engine::StaticReset::Register(&ResetInstance);
        _instance = static_cast<T*>(this);
    }
    void OnDestroyed() override { _instance.Reset(); }

private:
    static void ResetInstance() { _instance.Reset(); }

    inline static engine::Handle<T> _instance;
};

}  // namespace VUI

FK_TYPE_NAME(VUI::UIMod<>, "VUI.UIMod")
