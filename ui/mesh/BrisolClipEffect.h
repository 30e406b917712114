#pragma once

#include <vector>

#include "engine/gui/MeshModifier.h"
#include "engine/gui/UiVertex.h"

// Redraws a simple image's quad without its bottom-left and top-right corners, each cut along a
// line from a quarter of the width to a quarter of the height; the texture keeps its place.
class BrisolClipEffect : public engine::gui::MeshModifier {
public:
    static constexpr float half = 2.0f;
    static constexpr float sort = 0.25f;
    static constexpr float longer = 0.75f;

    void ModifyMesh(engine::gui::MeshBuilder& mesh) override;

private:
    std::vector<engine::gui::UiVertex> list;  // reused for every build
};
