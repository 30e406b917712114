#pragma once

#include "engine/core/Component.h"

namespace engine::gui {

// The size a layout would like its object to have; a negative side means "no preference".
class LayoutElement final : public Component {
public:
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { preferredWidth_ = width; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }

private:
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
};

}  // namespace engine::gui
