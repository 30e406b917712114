/*
 * Wraps messages in rich-text tags, with Tagged doing the joining for each wrapper. The message is
 * not escaped, so calls can nest: Bold(Italics("x")) gives "<b><i>x</i></b>".
 */
#include "framework/StringLoggingExtensions.h"

#include "engine/core/Culture.h"

namespace {

std::string Tagged(std::string_view open, std::string_view message, std::string_view close) {
    std::string text;
    // The exact final length is reserved, so the three appends need no further allocation.
    text.reserve(open.size() + message.size() + close.size());
    text.append(open).append(message).append(close);
    return text;
}

}  // namespace

std::string StringLoggingExtensions::Colored(std::string_view message, LogColors logColor) {
    return Colored(message, ToString(logColor));
}

std::string StringLoggingExtensions::Colored(std::string_view message, std::string_view colorCode) {
    // The temporary holding the opening tag lives until Tagged returns, so the view of it stays
    // valid.
    return Tagged("<color=" + std::string(colorCode) + ">", message, "</color>");
}

std::string StringLoggingExtensions::Bold(std::string_view message) { return Tagged("<b>", message, "</b>"); }

std::string StringLoggingExtensions::Italics(std::string_view message) { return Tagged("<i>", message, "</i>"); }

std::string StringLoggingExtensions::Sized(std::string_view message, int size) {
    return Tagged("<size=" + engine::Culture::Invariant().FormatInteger(size) + ">", message, "</size>");
}
