/*
 * Gives a text its font by path, at creation and at each ReAssign, and forwards rebuilt font
 * textures to the same text.
 */
#include "ui/widgets/TextFontReassign.h"

#include "engine/layout/ObjectReferenceType.h"

namespace ZOdirid::UI {

// A reference, not a copy: assigning onFontReq changes the localization's fontRequest itself.
TextFontReassign::FontRequest& TextFontReassign::onFontReq = ZOdirid::Localization::fontRequest;

void TextFontReassign::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("fontPath", &TextFontReassign::fontPath);
    v.Field("text", &TextFontReassign::text);
}

void TextFontReassign::OnCreate() { ReAssign(); }

void TextFontReassign::ReAssign() {
    engine::gui::Text* target = Target();
    if (!target) return;
    // When a request function is set, it replaces LoadFont and its result is used as it is.
    target->SetFont(onFontReq ? onFontReq(fontPath) : LoadFont(fontPath));
}

void TextFontReassign::UpdateFont(const engine::gui::Font& font) {
    if (engine::gui::Text* target = Target()) target->FontTextureRebuilt(font);
}

engine::gui::Text* TextFontReassign::Target() const { return text ? text.Get() : GetComponent<engine::gui::Text>(); }

}  // namespace ZOdirid::UI
