#pragma once

#include "engine/layout/Blueprint.h"
#include "engine/res/AssetSource.h"

namespace engine::layout {

// Reads layout files into blueprints.
//
//   template: {"layout": "template", "root": NODE}
//   scene:    {"layout": "scene", "roots": [NODE, ...]}
//   NODE:     {"name": "Panel", "active": true, "layer": 5,
//              "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//                       "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
//              "components": [{"type": "Image", "enabled": true, "fields": {"color": [1, 1, 1, 1]}}],
//              "children": [NODE, ...]}
//   or a node made from another template, optionally renamed, moved, switched off or put on a layer:
//             {"template": "UI/CloseButton", "name": "Close", "active": false, "layer": 5, "rect": {...}}
//
// Only "name" is required (and not even that for a template node); a rectangle member left out keeps
// the rectangle's default, or the nested template's value. A reference field holds a path: of a node
// ("Panel/Close/Icon", starting with a root's name) for handles to scene objects and components, a
// resource path for templates and other assets; null for none. Node references are resolved once the
// whole tree (nested templates included) is read; templates and assets load through LayoutAssets.
//
// Every fault throws res::AssetLoadError naming the file, the node and the member or field.
class LayoutReader {
public:
    static Blueprint ReadTemplate(const res::AssetSource& source);
    static Blueprint ReadScene(const res::AssetSource& source);
};

}  // namespace engine::layout
