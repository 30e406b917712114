/*
 * Turns label text with inline tags into a flat list of characters, each carrying its own colour,
 * size and style. Parse walks the text once: at a '<' it lets ReadTag recognise the tag and
 * TagStack apply it, and if either refuses, the '<' is kept as an ordinary character. Malformed
 * markup therefore shows up as text instead of raising an error, and a tag left open lasts to the
 * end. Plain makes the same kind of list without looking for tags.
 */
#include "engine/render/RichText.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

#include "data/json/Wtf8.h"

namespace engine::render {

namespace {

// The colour is packed as 0xRRGGBB without alpha; ParseColor unpacks it and makes it opaque.
struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names are compared exactly, so only these lower-case spellings match. The array size has to
// follow the number of entries, since the lookup visits every element.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00FFFF}, {"black", 0x000000}, {"blue", 0x0000FF}, {"brown", 0xA52A2A}, {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"green", 0x008000}, {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00}, {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080}, {"olive", 0x808000}, {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},
    {"silver", 0xC0C0C0}, {"teal", 0x008080}, {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts 3, 4, 6 or 8 digits, and writes the colour only once every digit has proved valid.
bool ParseHex(std::string_view digits, gui::Color& color) {
    std::array<int, 8> nibbles{};
    // This also bounds the loop below to the eight places of the nibble array.
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return false;
    for (std::size_t i = 0; i < digits.size(); ++i)
        if ((nibbles[i] = HexDigit(digits[i])) < 0) return false;
    bool shortForm = digits.size() <= 4;
    auto channel = [&](std::size_t i) {
        // A short digit stands for itself doubled, which is a multiplication by 17: 'f' gives 15 *
        // 17 = 255 and '8' gives 136, the same as "88". In the long form "80" gives 8 * 16 + 0 =
        // 128.
        int value = shortForm ? nibbles[i] * 17 : nibbles[2 * i] * 16 + nibbles[2 * i + 1];
        return static_cast<float>(value) / 255.0f;
    };
    std::size_t channels = shortForm ? digits.size() : digits.size() / 2;
    color = {channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
    return true;
}

// Strips one pair of quotes. The length test keeps a lone quote from counting as both ends, where
// size - 2 would wrap around.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

enum class TagKind { Color, Bold, Italic, Size };

// The value is a view into the text being parsed and is valid only as long as that text.
struct Tag {
    TagKind kind;
    bool closing;
    std::string_view value;
};

// The tag spelled by the text between '<' and '>', if it is one this reader knows.
bool ReadTag(std::string_view inside, Tag& tag) {
    // Splits at the first '=': "color=#f00" gives the name "color" and the value "#f00", and "/b"
    // a closing tag. Names must match exactly, with no spaces or capitals. The tag may be partly
    // filled when the result is false.
    tag.closing = !inside.empty() && inside.front() == '/';
    if (tag.closing) inside.remove_prefix(1);
    std::size_t equals = inside.find('=');
    std::string_view name = inside.substr(0, equals);
    tag.value = equals == std::string_view::npos ? std::string_view{} : Unquoted(inside.substr(equals + 1));
    bool hasValue = equals != std::string_view::npos;
    if (name == "color") tag.kind = TagKind::Color;
    else if (name == "b") tag.kind = TagKind::Bold;
    else if (name == "i") tag.kind = TagKind::Italic;
    else if (name == "size") tag.kind = TagKind::Size;
    else return false;
    bool takesValue = tag.kind == TagKind::Color || tag.kind == TagKind::Size;
    // A closing tag may not carry a value; an opening one must have '=' for color and size and
    // must not for b and i.
    return tag.closing ? !hasValue : hasValue == takesValue;
}

// The whole text has to be a number, so "12px" fails on its leftover characters. Size may already
// be overwritten when this returns false, so callers should pass a copy.
bool ParseSize(std::string_view text, float& size) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, size);
    return error == std::errc() && ptr == end && size > 0;
}

// The look in effect: the label's, changed by each open tag in turn.
class TagStack {
public:
    TagStack(gui::Color color, float size) : base_{color, size, {}} {}

    // Applies an opening or closing tag; false leaves it to show as text.
    bool Apply(const Tag& tag) {
        if (tag.closing) {
            // Searches from the newest tag back, so a closing tag ends the latest open one of its
            // kind even if others were opened since: after "<b><i></b>" italic stays on. With none
            // open, the closing tag is left as text.
            for (std::size_t i = open_.size(); i-- > 0;) {
                if (open_[i].first != tag.kind) continue;
                open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
            return false;
        }
        // Works on a copy that is stored only on success, so a bad value leaves the stack
        // unchanged.
        Look look = Current();
        switch (tag.kind) {
            case TagKind::Color: {
                gui::Color color;
                if (!RichText::ParseColor(tag.value, color)) return false;
                // The label's own alpha still applies, so a faded label fades its coloured parts:
                // 0.5 in the tag and 0.5 in the label give 0.25. Using the base rather than the
                // current look keeps nested colours from compounding.
                look.color = {color.r, color.g, color.b, color.a * base_.color.a};
                break;
            }
            case TagKind::Size:
                if (!ParseSize(tag.value, look.size)) return false;
                break;
            case TagKind::Bold: look.style.bold = true; break;
            case TagKind::Italic: look.style.italic = true; break;
        }
        open_.emplace_back(tag.kind, look);
        return true;
    }

    StyledChar Styled(char32_t codePoint) const {
        Look look = Current();
        return {codePoint, look.color, look.size, look.style};
    }

private:
    struct Look {
        gui::Color color;
        float size;
        GlyphStyle style;
    };
    // Each tag's look was made from the one before it; closing a tag out of order recomputes.
    Look Current() const {
        // Replays the open tags from oldest to newest, taking from each only the field its kind
        // governs. If a size opens inside a red tag and the red is then closed, the size entry
        // still holds red, but only its size is read, so the colour returns to the label's.
        Look look = base_;
        for (const auto& [kind, tagged] : open_) {
            switch (kind) {
                case TagKind::Color: look.color = tagged.color; break;
                case TagKind::Size: look.size = tagged.size; break;
                case TagKind::Bold: look.style.bold = true; break;
                case TagKind::Italic: look.style.italic = true; break;
            }
        }
        return look;
    }

    Look base_;
    // Ordered oldest first; for colour and size the last entry of a kind wins.
    std::vector<std::pair<TagKind, Look>> open_;
};

}  // namespace

// On false the colour is left untouched, and the tag that asked for it stays visible as text.
bool RichText::ParseColor(std::string_view value, gui::Color& color) {
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), color);
    for (const NamedColor& named : kNamedColors) {
        if (named.name != value) continue;
        // Shifts bind tighter than '&', so each byte is moved down and then masked: 0xFFA500 gives
        // 255, 165 and 0 before scaling.
        color = {static_cast<float>(named.rgb >> 16 & 0xFF) / 255.0f, static_cast<float>(named.rgb >> 8 & 0xFF) / 255.0f,
                 static_cast<float>(named.rgb & 0xFF) / 255.0f, 1.0f};
        return true;
    }
    return false;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, gui::Color color, float size) {
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    TagStack looks(color, size);
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '<') {
            // Takes the nearest '>', whatever lies between. In "a < b <i>" the first '<' yields "
            // b <i", which is no tag, so it is kept as text and the scan goes on to find "<i>".
            std::size_t close = text.find('>', pos + 1);
            Tag tag;
            // The order matters: ReadTag must have filled the tag before Apply reads it.
            if (close != std::string_view::npos && ReadTag(text.substr(pos + 1, close - pos - 1), tag) &&
                looks.Apply(tag)) {
                pos = close + 1;
                continue;
            }
        }
        // Decode moves pos past what it read, which is what advances the loop. After a refused tag
        // only the '<' is consumed, so the rest is scanned again as text.
        chars.push_back(looks.Styled(ZOdirid::Data::Json::Wtf8::Decode(text, pos, false)));
    }
    return chars;
}

std::vector<StyledChar> RichText::Plain(std::string_view text, gui::Color color, float size) {
    std::vector<StyledChar> chars;
    // The loop has no step of its own because Decode advances pos.
    for (std::size_t pos = 0; pos < text.size();)
        chars.push_back({ZOdirid::Data::Json::Wtf8::Decode(text, pos, false), color, size, {}});
    return chars;
}

}  // namespace engine::render
