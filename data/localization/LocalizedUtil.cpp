/*
 * Converts line breaks to and from their placeholder and looks for certain characters in a text.
 * Both conversions run on ReplaceAll, both searches on ContainsCharacter, which stops at the first
 * match.
 */
#include "data/localization/LocalizedUtil.h"

#include "data/json/Wtf8.h"

namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        out.append(text.substr(0, at)).append(to);
        // Goes on behind the match, so inserted text is not searched again: "$$$$" becomes a line
        // break and "$". from must not be empty, or the loop would never advance.
        text.remove_prefix(at + from.size());
    }
    out.append(text);
    return out;
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; }

template <class Predicate>
bool ContainsCharacter(std::string_view text, Predicate matches) {
    for (std::size_t pos = 0; pos < text.size();)
        if (matches(ZOdirid::Data::Json::Wtf8::Decode(text, pos, false))) return true;
    return false;
}

}  // namespace

std::string LocalizedUtil::RecoverNewLine(std::string_view text) { return ReplaceAll(text, NEWLINE_PLACEHOLDER, "\r\n"); }

std::string LocalizedUtil::ReplaceNewLine(std::string_view text) {
    // The pair must go first, or "\r\n" would give two placeholders instead of one.
    std::string out = ReplaceAll(text, "\r\n", NEWLINE_PLACEHOLDER);
    out = ReplaceAll(out, "\r", NEWLINE_PLACEHOLDER);
    return ReplaceAll(out, "\n", NEWLINE_PLACEHOLDER);
}

bool LocalizedUtil::ContainChinese(std::string_view text) { return ContainsCharacter(text, IsChinese); }

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view text) {
    return ContainsCharacter(text, [](char32_t c) { return IsChinese(c) || IsAsciiLetter(c); });
}
