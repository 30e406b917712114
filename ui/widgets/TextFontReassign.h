#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/json/FieldVisitor.h"
#include "data/localization/FontRequest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Font.h"
#include "engine/gui/Text.h"
#include "engine/core/TypeNames.h"

namespace ZOdirid::UI {

// Gives a text its font by resource path: through onFontReq when one is installed (the language
// component installs one for Traditional Chinese), else the font resource at fontPath through the
// language-aware loader. Acts at creation and at each ReAssign; a font that cannot be found leaves
// the text without one.
class TextFontReassign : public engine::Behaviour {
public:
    using FontRequest = ZOdirid::Localization::FontRequest;

    std::string fontPath;
    // Null: the text on this object.
    engine::Handle<engine::gui::Text> text;

    // Empty: fonts load the usual way. Cleared with every engine.
    static FontRequest& onFontReq;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    void ReAssign();
    // Tells the text that the font's texture was rebuilt; it redraws when it uses that font.
    void UpdateFont(const engine::gui::Font& font);

    // The font resource at the path through the language-aware loader, or null (also for an empty path).
    static std::shared_ptr<engine::gui::Font> LoadFont(std::string_view fontPath) {
        return ZOdirid::Localization::LoadFont(fontPath);
    }

protected:
    void OnCreate() override;

private:
    engine::gui::Text* Target() const;
};

}  // namespace ZOdirid::UI

FK_TYPE_NAME(ZOdirid::UI::TextFontReassign, "ZOdirid.UI.TextFontReassign")
