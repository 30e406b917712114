#include "engine/gui/Text.h"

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

}  // namespace engine::gui
