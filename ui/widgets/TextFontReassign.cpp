#include "ui/widgets/TextFontReassign.h"

#include "data/localization/LResources.h"
#include "engine/core/StaticReset.h"
#include "engine/layout/ReferenceFields.h"
#include "engine/render/FontAsset.h"

namespace ZOdirid::UI {

namespace {

void ResetFontRequest() { TextFontReassign::onFontReq = nullptr; }
engine::StaticReset resetFontRequest{&ResetFontRequest};

}  // namespace

TextFontReassign::FontRequest TextFontReassign::onFontReq;

void TextFontReassign::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("fontPath", &TextFontReassign::fontPath);
    v.Field("text", &TextFontReassign::text);
}

void TextFontReassign::OnCreate() { ReAssign(); }

void TextFontReassign::ReAssign() {
    engine::gui::Text* target = Target();
    if (!target) return;
    target->SetFont(onFontReq ? onFontReq(fontPath) : LoadFont(fontPath));
}

void TextFontReassign::UpdateFont(const engine::gui::Font& font) {
    if (engine::gui::Text* target = Target()) target->FontTextureRebuilt(font);
}

std::shared_ptr<engine::gui::Font> TextFontReassign::LoadFont(std::string_view fontPath) {
    if (fontPath.empty()) return nullptr;
    auto font = ZOdirid::Localization::LResources::Load<engine::render::FontAsset>(fontPath);
    return font ? font->GetFont() : nullptr;
}

engine::gui::Text* TextFontReassign::Target() const { return text ? text.Get() : GetComponent<engine::gui::Text>(); }

}  // namespace ZOdirid::UI
