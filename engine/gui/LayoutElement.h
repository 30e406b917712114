#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::gui {

// The size a layout would like its object to have; a negative side means "no preference".
class LayoutElement final : public Component {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) {
        v.Field("preferredWidth", &LayoutElement::preferredWidth_);
        v.Field("preferredHeight", &LayoutElement::preferredHeight_);
    }

    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float width) { preferredWidth_ = width; }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }

private:
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
};

}  // namespace engine::gui
