/*
 * Swaps in the built-in font under Traditional Chinese, either on one text at once or through the
 * shared fontRequest hook. CheckZht reads the language only when called, so after a language
 * change it must run again to install or clear the hook.
 */
#include "data/localization/FontCheckZht.h"

#include <string_view>

#include "data/localization/FontRequest.h"
#include "data/localization/Localization.h"
#include "engine/render/Fonts.h"

namespace VUtil {

namespace {

constexpr std::string_view kBuiltinFont = "Arial.ttf";

bool IsZht() { return ZOdirid::Localization::Localization::Language() == ZOdirid::Localization::LanguageEnum::zht; }

}  // namespace

void FontCheckZht::CheckZhtText(engine::gui::Text& text) {
    if (IsZht()) text.SetFont(engine::render::Fonts::Named(kBuiltinFont));
}

void FontCheckZht::CheckZht(const std::string& fontName) {
    using ZOdirid::Localization::fontRequest;
    if (!IsZht()) {
        fontRequest = nullptr;
        return;
    }
    // Captures fontName by value because the hook outlives this call.
    fontRequest = [fontName](std::string_view fontPath) {
        if (fontPath.find(fontName) != std::string_view::npos) return engine::render::Fonts::Named(kBuiltinFont);
        return ZOdirid::Localization::LoadFont(fontPath);
    };
}

}  // namespace VUtil
