#pragma once

#include <cstdint>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"

namespace engine::gui {
class Canvas;
class Renderer;
}  // namespace engine::gui

// Draws the effect renderers under it (particles, meshes) above the canvas they sit in: each takes
// the canvas's sorting layer and the canvas order plus addSortingOrder plus its own order at creation.
class UIEffectOrder : public engine::Behaviour {
public:
    std::int32_t addSortingOrder = 1;
    bool once = true;  // disable itself after the first placement
    engine::Handle<engine::gui::Canvas> canvas;
    std::vector<engine::Handle<engine::gui::Renderer>> renderers;
    std::vector<std::int32_t> originSortOrder;
    engine::Handle<engine::gui::Canvas> selfCanvas;
    std::int32_t selfCanvasOriginOrder = 0;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

protected:
    void OnCreate() override;
    void OnAfterUpdate() override;

private:
    // The nearest canvas among the ancestors, from the parent up.
    engine::gui::Canvas* FindParentCanvas() const;
};

FK_TYPE_NAME(UIEffectOrder, "UIEffectOrder")
