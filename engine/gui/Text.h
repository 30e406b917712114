#pragma once

#include <memory>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/gui/Font.h"
#include "engine/gui/Graphic.h"

namespace engine::gui {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// What a text does with lines wider than its box (wrap them, or let them run past the edge) and
// with lines below its box (leave out those that do not fit whole, or show them past the edge).
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

// A label: UTF-8 content in a font, size, colour and alignment, with an optional limit on how many
// of its characters show (a reveal effect counts them up). With best fit, the size is the largest
// between the minimum and the maximum at which the text fits its box (the minimum when none does),
// since translated texts do not all fit one box. The renderer lays out and draws its glyphs itself,
// so a text builds no vertices.
class Text : public Graphic {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    const std::string& Content() const { return content_; }
    void SetContent(std::string content);
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);

    // How many characters show; -1 shows them all.
    int VisibleCharacterLimit() const { return visibleLimit_; }
    void SetVisibleCharacterLimit(int limit);
    HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalOverflow overflow);
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool fit);
    int MinSize() const { return minSize_; }
    int MaxSize() const { return maxSize_; }
    // Sizes below 1 become 1; a maximum below the minimum becomes the minimum.
    void SetBestFitSizes(int minSize, int maxSize);
    // A layout file's sizes must be positive and the maximum not below the minimum.
    std::string FieldFault() const;

    // The content's length in characters (code points).
    int CharacterCount() const;

    // Told that the glyph texture of a font was rebuilt: a text in that font redraws.
    void FontTextureRebuilt(const Font& font);
    // Tells every active and enabled text.
    static void FontTextureRebuiltForAll(const Font& font);

protected:
    void PopulateMesh(MeshBuilder&) override {}

private:
    std::string content_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    int visibleLimit_ = -1;
    HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Overflow;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
};

}  // namespace engine::gui
