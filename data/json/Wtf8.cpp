/*
 * Encodes code points and UTF-16 units as WTF-8 bytes and decodes them again. AppendCodeUnit keeps
 * no state between calls: it finds a waiting high surrogate by looking at the last three bytes of
 * the output. Decode takes the sequence length and the second byte's range from Lead, which is
 * enough to refuse overlong forms and values beyond U+10FFFF.
 */
#include "data/json/Wtf8.h"

namespace ZOdirid::Data::Json {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The allowed range of the second byte after a lead byte; later bytes are plain continuations.
struct LeadInfo {
    int length;
    unsigned char second_low;
    unsigned char second_high;
};

// E0 and F0 raise the lower bound to shut out overlong forms, F4 lowers the upper one to end at
// U+10FFFF, and ED stops at 9F unless surrogates are allowed. ED must be tested before the general
// E1 to EF range. Length 0 marks a byte that cannot start a multi-byte sequence.
LeadInfo Lead(unsigned char lead, bool allow_surrogates) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, static_cast<unsigned char>(allow_surrogates ? 0xBF : 0x9F)};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

void Wtf8::AppendCodePoint(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out.push_back(static_cast<char>(code_point));
    } else if (code_point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else if (code_point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else if (code_point <= 0x10FFFF) {
        out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
    } else {
        AppendCodePoint(out, kReplacement);
    }
}

void Wtf8::AppendCodeUnit(std::string& out, char16_t unit) {
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    const std::size_t n = out.size();
    if (low && n >= 3 && static_cast<unsigned char>(out[n - 3]) == 0xED &&
        (static_cast<unsigned char>(out[n - 2]) & 0xF0) == 0xA0) {
        // ED A0 BD gives 0xD000 | 0x800 | 0x3D = 0xD83D; followed by the unit 0xDE00 it becomes
        // 0x10000 + 0xF400 + 0x200 = U+1F600.
        const char32_t high = 0xD000 | ((static_cast<unsigned char>(out[n - 2]) & 0x3F) << 6) |
                              (static_cast<unsigned char>(out[n - 1]) & 0x3F);
        out.resize(n - 3);
        AppendCodePoint(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        return;
    }
    AppendCodePoint(out, unit);
}

char32_t Wtf8::Decode(std::string_view text, std::size_t& pos, bool allow_surrogates) {
    // The caller must pass pos below text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const LeadInfo info = Lead(lead, allow_surrogates);
    if (info.length == 0) {
        ++pos;
        return kReplacement;
    }
    // Keeps the payload bits of the lead: mask 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t code_point = lead & (0xFF >> (info.length + 1));
    std::size_t next = pos + 1;
    for (int i = 1; i < info.length; ++i, ++next) {
        if (next >= text.size()) {
            pos = next;
            return kReplacement;
        }
        const auto byte = static_cast<unsigned char>(text[next]);
        const bool fits = i == 1 ? byte >= info.second_low && byte <= info.second_high : IsContinuation(byte);
        if (!fits) {
            // Stops on the offending byte, not past it, so it is decoded afresh: E2 82 41 gives
            // U+FFFD, then "A".
            pos = next;
            return kReplacement;
        }
        code_point = (code_point << 6) | (byte & 0x3F);
    }
    pos = next;
    return code_point;
}

}  // namespace ZOdirid::Data::Json
