#include "engine/gui/Text.h"

#include "engine/gui/GuiFrame.h"
#include "engine/layout/ReferenceFields.h"

ENGINE_ENUM_FIELD(engine::gui::TextAlignment, "TextAlignment",
                  {"UpperLeft", engine::gui::TextAlignment::UpperLeft}, {"UpperCenter", engine::gui::TextAlignment::UpperCenter},
                  {"UpperRight", engine::gui::TextAlignment::UpperRight}, {"MiddleLeft", engine::gui::TextAlignment::MiddleLeft},
                  {"MiddleCenter", engine::gui::TextAlignment::MiddleCenter}, {"MiddleRight", engine::gui::TextAlignment::MiddleRight},
                  {"LowerLeft", engine::gui::TextAlignment::LowerLeft}, {"LowerCenter", engine::gui::TextAlignment::LowerCenter},
                  {"LowerRight", engine::gui::TextAlignment::LowerRight})

namespace engine::gui {

void Text::SetContent(std::string content) {
    if (content == content_) return;
    content_ = std::move(content);
    SetVerticesDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    SetVerticesDirty();
}

void Text::SetFontSize(int size) {
    fontSize_ = size;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    SetVerticesDirty();
}

void Text::SetVisibleCharacterLimit(int limit) {
    visibleLimit_ = limit < 0 ? -1 : limit;
    SetVerticesDirty();
}

int Text::CharacterCount() const {
    int count = 0;
    for (unsigned char byte : content_)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

void Text::FontTextureRebuilt(const Font& font) {
    if (font_.get() == &font) SetVerticesDirty();
}

void Text::FontTextureRebuiltForAll(const Font& font) {
    for (Graphic* graphic : GuiFrame::EnabledGraphics())
        if (auto* text = dynamic_cast<Text*>(graphic)) text->FontTextureRebuilt(font);
}

void Text::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("content", &Text::content_);
    v.Field("font", &Text::font_);
    v.Field("fontSize", &Text::fontSize_);
    v.Field("alignment", &Text::alignment_);
    v.Field("visibleCharacterLimit", &Text::visibleLimit_);
}

}  // namespace engine::gui
