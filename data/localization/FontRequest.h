#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/gui/Font.h"

namespace ZOdirid::Localization {

// The font-request hook of the font-reassigning texts: how a text finds its font by resource path
// when the language wants fonts of its own. It lives with the language code, below the UI, so that
// the language start-up can install it; TextFontReassign::onFontReq is this same hook. Empty: fonts
// load the usual way. Cleared with every engine.
using FontRequest = std::function<std::shared_ptr<engine::gui::Font>(std::string_view fontPath)>;
extern FontRequest fontRequest;

// The font resource at the path through the language-aware loader, or null (also for an empty path).
std::shared_ptr<engine::gui::Font> LoadFont(std::string_view fontPath);

}  // namespace ZOdirid::Localization
