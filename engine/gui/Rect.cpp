/*
 * Formats a rectangle as text through std::to_chars, which ignores the locale.
 */
#include "engine/gui/Rect.h"

#include <charconv>

namespace engine::gui {
namespace {

void AppendFixed2(std::string& out, float value) {
    // The largest float needs 43 characters here: a sign, 39 digits, the point and two decimals.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (ec != std::errc()) end = buffer;
    out.append(buffer, end);
}

}  // namespace

std::string ToString(const Rect& rect) {
    std::string text = "(x:";
    AppendFixed2(text, rect.x);
    text += ", y:";
    AppendFixed2(text, rect.y);
    text += ", width:";
    AppendFixed2(text, rect.width);
    text += ", height:";
    AppendFixed2(text, rect.height);
    text += ")";
    return text;
}

}  // namespace engine::gui
