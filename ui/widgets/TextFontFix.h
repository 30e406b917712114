#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/Font.h"
#include "engine/core/TypeNames.h"

namespace ZOdirid::UI {

// From its creation to its destruction, passes every report of a rebuilt font texture to each
// TextFontReassign in its subtree, so their texts redraw.
class TextFontFix : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void OnFontTextureRebuilt(const engine::gui::Font& font);
};

}  // namespace ZOdirid::UI

FK_TYPE_NAME(ZOdirid::UI::TextFontFix, "ZOdirid.UI.TextFontFix")
