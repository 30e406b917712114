#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/layout/Blueprint.h"
#include "engine/res/Asset.h"

namespace engine::layout {

// A template read from a layout file ({"layout": "template", ...}): a tree of scene objects to make
// instances of. Loaded through the resource layer by its resource path ("UI/AlphaBG"), one loaded
// template per path is one stable object, so pools can key on it; its Name is the path's last segment.
class Template final : public res::Asset {
public:
    explicit Template(Blueprint blueprint);

    const Blueprint& GetBlueprint() const { return blueprint_; }
    const std::string& RootName() const { return blueprint_.Nodes().front().name; }

    // Makes an instance under parent (null: a root of the scene being built, else of the active scene),
    // keeping the root's local placement. Every object, component and field comes from the template;
    // references between its nodes point inside the new instance. The creation hooks run before this
    // returns, in hierarchy order, once every reference is set. Returns the instance's root.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

private:
    Blueprint blueprint_;
};

// Files of this type load through the resource layer like every other asset, so downloaded bundles
// can replace them. Every file that can name the type registers its loader before main runs.
bool RegisterTemplateLoader();
inline const bool templateLoaderRegistered = RegisterTemplateLoader();

}  // namespace engine::layout
