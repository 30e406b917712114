#pragma once

#include "engine/gui/Graphic.h"

namespace engine::gui {

// A graphic with no picture: it draws nothing and takes the pointer hits that fall on its
// rectangle (a click blocker, or a larger touch area).
class HitArea : public Graphic {
protected:
    void PopulateMesh(MeshBuilder&) override {}
};

}  // namespace engine::gui
