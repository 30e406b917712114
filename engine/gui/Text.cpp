/*
 * Holds what a label shows and how, and marks the graphic dirty when a setter changes it. No
 * glyphs are laid out here; the setters only store values and call SetVerticesDirty. Values can
 * also arrive through Fields, which hands out the members themselves and so passes by the setters,
 * which is why FieldFault checks the sizes separately. A rebuilt font texture reaches the labels
 * through FontTextureRebuiltForAll.
 */
#include "engine/gui/Text.h"

#include <algorithm>

#include "engine/gui/GuiFrame.h"
#include "engine/layout/ReferenceFields.h"

// Pairs each enum value with its name as text; a new enumerator needs its own pair here.
ENGINE_ENUM_FIELD(engine::gui::TextAlignment, "TextAlignment",
                  {"UpperLeft", engine::gui::TextAlignment::UpperLeft}, {"UpperCenter", engine::gui::TextAlignment::UpperCenter},
                  {"UpperRight", engine::gui::TextAlignment::UpperRight}, {"MiddleLeft", engine::gui::TextAlignment::MiddleLeft},
                  {"MiddleCenter", engine::gui::TextAlignment::MiddleCenter}, {"MiddleRight", engine::gui::TextAlignment::MiddleRight},
                  {"LowerLeft", engine::gui::TextAlignment::LowerLeft}, {"LowerCenter", engine::gui::TextAlignment::LowerCenter},
                  {"LowerRight", engine::gui::TextAlignment::LowerRight})

ENGINE_ENUM_FIELD(engine::gui::HorizontalOverflow, "HorizontalOverflow", {"Wrap", engine::gui::HorizontalOverflow::Wrap},
                  {"Overflow", engine::gui::HorizontalOverflow::Overflow})
ENGINE_ENUM_FIELD(engine::gui::VerticalOverflow, "VerticalOverflow", {"Truncate", engine::gui::VerticalOverflow::Truncate},
                  {"Overflow", engine::gui::VerticalOverflow::Overflow})

namespace engine::gui {

void Text::SetHorizontalOverflow(HorizontalOverflow overflow) {
    horizontalOverflow_ = overflow;
    SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalOverflow overflow) {
    verticalOverflow_ = overflow;
    SetVerticesDirty();
}

void Text::SetBestFit(bool fit) {
    bestFit_ = fit;
    SetVerticesDirty();
}

void Text::SetBestFitSizes(int minSize, int maxSize) {
    // The minimum is settled first because the maximum is measured against it: (0, -5) becomes 1
    // and 1, and (20, 10) becomes 20 and 20.
    minSize_ = std::max(1, minSize);
    maxSize_ = std::max(minSize_, maxSize);
    SetVerticesDirty();
}

// Returns the first fault found, or an empty string when the sizes are usable. The minimum is
// checked before the maximum, so a maximum that passes is also at least 1.
std::string Text::FieldFault() const {
    if (fontSize_ < 1) return "the field \"fontSize\" takes a size of 1 or more";
    if (minSize_ < 1) return "the field \"minSize\" takes a size of 1 or more";
    if (maxSize_ < minSize_) return "the field \"maxSize\" takes a size no smaller than \"minSize\"";
    return {};
}

void Text::SetContent(std::string content) {
    // Equal content leaves the graphic clean, so callers such as TextInput::Show can set it
    // repeatedly without causing a redraw.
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
    // Every negative limit is stored as -1, the single value for "show all"; 0 stays 0 and shows
    // no characters.
    visibleLimit_ = limit < 0 ? -1 : limit;
    SetVerticesDirty();
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, of which only
// C3 counts. A letter followed by a combining accent counts as two.
int Text::CharacterCount() const {
    int count = 0;
    for (unsigned char byte : content_)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

void Text::FontTextureRebuilt(const Font& font) {
    // Fonts are matched by address, so another Font object with equal data does not count, and a
    // text without a font never matches.
    if (font_.get() == &font) SetVerticesDirty();
}

void Text::FontTextureRebuiltForAll(const Font& font) {
    // The list holds graphics of every kind; the cast picks out the texts and gives null for the
    // rest.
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
    v.Field("horizontalOverflow", &Text::horizontalOverflow_);
    v.Field("verticalOverflow", &Text::verticalOverflow_);
    v.Field("bestFit", &Text::bestFit_);
    v.Field("minSize", &Text::minSize_);
    v.Field("maxSize", &Text::maxSize_);
}

}  // namespace engine::gui
