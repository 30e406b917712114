#include "data/localization/FontCheckZht.h"

#include <string_view>

#include "data/localization/Localization.h"
#include "engine/render/Fonts.h"
#include "ui/widgets/TextFontReassign.h"

namespace VUtil {

namespace {

constexpr std::string_view kBuiltinFont = "Arial.ttf";

bool IsZht() { return ZOdirid::Localization::Localization::Language() == ZOdirid::Localization::LanguageEnum::zht; }

}  // namespace

void FontCheckZht::CheckZhtText(engine::gui::Text& text) {
    if (IsZht()) text.SetFont(engine::render::Fonts::Named(kBuiltinFont));
}

void FontCheckZht::CheckZht(const std::string& fontName) {
    using ZOdirid::UI::TextFontReassign;
    if (!IsZht()) {
        TextFontReassign::onFontReq = nullptr;
        return;
    }
    TextFontReassign::onFontReq = [fontName](std::string_view fontPath) {
        if (fontPath.find(fontName) != std::string_view::npos) return engine::render::Fonts::Named(kBuiltinFont);
        return TextFontReassign::LoadFont(fontPath);
    };
}

}  // namespace VUtil
