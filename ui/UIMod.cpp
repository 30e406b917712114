/*
 * Resolves resource paths to templates and hands these to the template-based stack and pool, which
 * do the real work.
 */
#include "ui/UIMod.h"

#include <stdexcept>

#include "data/localization/LResources.h"

namespace VUI {

PrefabPtr UIMod<>::GetPrefab(std::string_view name) {
    return ZOdirid::Localization::LResources::Load<engine::layout::Template>(name).Shared();
}

std::vector<PrefabPtr> UIMod<>::GetPrefabs(const std::vector<std::string>& names) {
    std::vector<PrefabPtr> prefabs;
    // All names are resolved before the stack is touched: if the third of three is missing, the
    // throw discards the two loaded templates and no group is built.
    for (const std::string& name : names) {
        PrefabPtr prefab = GetPrefab(name);
        if (!prefab) throw std::invalid_argument("No screen template at \"" + name + "\"");
        prefabs.push_back(std::move(prefab));
    }
    return prefabs;
}

std::shared_ptr<UIGroup> UIMod<>::Cover(const std::vector<std::string>& names, bool, const UIArgs& args) {
    return UIStack::Cover(GetPrefabs(names), false, args);
}

engine::SceneObject* UIMod<>::Spawn(std::string_view name) {
    PrefabPtr prefab = GetPrefab(name);
    // Checked here so that the error names the path; the pool's own check could only name the
    // pool.
    if (!prefab) throw std::invalid_argument("No template at \"" + std::string(name) + "\"");
    return UIPool::Spawn(prefab);
}

std::shared_ptr<UIGroup> UIMod<>::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
    return UIStack::Overlay(GetPrefabs(names), args);
}

}  // namespace VUI
