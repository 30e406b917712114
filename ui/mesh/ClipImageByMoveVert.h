#pragma once

#include <vector>

#include "engine/core/Vec.h"
#include "engine/gui/MeshModifier.h"
#include "engine/gui/UiVertex.h"

// Moves each corner of a simple image's quad by its own offset (local units), so the picture
// becomes any four-cornered shape with its texture stretched over it.
class ClipImageByMoveVert : public engine::gui::MeshModifier {
public:
    engine::Vec2 LT;
    engine::Vec2 LB;
    engine::Vec2 RT;
    engine::Vec2 RB;

    void ModifyMesh(engine::gui::MeshBuilder& mesh) override;

private:
    std::vector<engine::gui::UiVertex> list;  // reused for every build
};
