#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/layout/Blueprint.h"
#include "engine/res/Asset.h"

namespace engine::layout {

// A scene read from a layout file ({"layout": "scene", ...}), at the resource path "Scenes/<name>".
class SceneLayout final : public res::Asset {
public:
    explicit SceneLayout(Blueprint blueprint);

    const Blueprint& GetBlueprint() const { return blueprint_; }

    // Makes the roots in the scene being built (else in the active scene), in order; the creation
    // hooks run before this returns, or when the outermost creation batch closes.
    std::vector<SceneObject*> Build() const;

private:
    Blueprint blueprint_;
};

// Files of this type load through the resource layer like every other asset, so downloaded bundles
// can replace them. Every file that can name the type registers its loader before main runs.
bool RegisterSceneLayoutLoader();
inline const bool sceneLayoutLoaderRegistered = RegisterSceneLayoutLoader();

}  // namespace engine::layout
