#include "data/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "data/json/JsonException.h"
#include "data/json/NumberText.h"
#include "data/json/Wtf8.h"

namespace ZOdirid::Data::Json {

namespace {

// Room for any integer's text, and for a floating text with the blocks NumberText copies.
constexpr std::size_t kIntegerRoom = 24;
constexpr std::size_t kFloatingRoom = NumberText::kGeneralSize + 2;
// The most one character can become: two surrogate escapes.
constexpr std::size_t kEscapeRoom = 12;

// For each byte: 0 when it stands as itself, else the letter of its short escape, or 'u'.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> escapes{};
    for (int c = 0; c < 256; ++c)
        if (c < 32 || c > 126) escapes[static_cast<std::size_t>(c)] = 'u';
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    return escapes;
}();

// True when one of the eight bytes of word needs an escape: below 32, DEL or above, a quote or a
// backslash. Each test finds whether such a byte exists, not which one it is.
bool AnyEscape(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const std::uint64_t quote = word ^ (kOnes * '"');
    const std::uint64_t backslash = word ^ (kOnes * '\\');
    const std::uint64_t found = ((word - kOnes * 32) & ~word) | ((quote - kOnes) & ~quote) |
                                ((backslash - kOnes) & ~backslash) | (word + kOnes) | word;
    return (found & kHighs) != 0;
}

// The end of the run of bytes from pos on that stand as themselves.
std::size_t PlainEnd(std::string_view text, std::size_t pos) {
    while (pos + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + pos, 8);
        if (AnyEscape(word)) break;
        pos += 8;
    }
    while (pos < text.size() && kEscapes[static_cast<unsigned char>(text[pos])] == 0) ++pos;
    return pos;
}

char* PutUnitEscape(char* out, char32_t unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out[0] = '\\';
    out[1] = 'u';
    out[2] = kHex[(unit >> 12) & 0xF];
    out[3] = kHex[(unit >> 8) & 0xF];
    out[4] = kHex[(unit >> 4) & 0xF];
    out[5] = kHex[unit & 0xF];
    return out + 6;
}

// Escapes the character at pos, as 16-bit code units, and moves pos past it.
char* PutEscape(char* out, std::string_view text, std::size_t& pos) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
        ++pos;
        const char letter = kEscapes[byte];
        if (letter != 'u') {
            out[0] = '\\';
            out[1] = letter;
            return out + 2;
        }
        return PutUnitEscape(out, byte);
    }
    const char32_t c = Wtf8::Decode(text, pos, true);
    if (c < 0x10000) return PutUnitEscape(out, c);
    out = PutUnitEscape(out, 0xD800 + ((c - 0x10000) >> 10));
    return PutUnitEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
}

// Out of line, so the checks that call it stay small enough to inline.
[[noreturn, gnu::noinline, gnu::cold]] void Fail(const char* message) { throw JsonException(message); }

// No reader accepts a text for these, so writing one would corrupt the document.
[[noreturn, gnu::noinline, gnu::cold]] void FailNotFinite() {
    Fail("Can't write NaN or an infinity as a JSON number");
}

char* Copy(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

}  // namespace

JsonWriter::JsonWriter() { Reset(); }

JsonWriter::JsonWriter(std::string& builder) : text_(&builder) { Reset(); }

JsonWriter::JsonWriter(std::ostream& writer) : writer_(&writer) { Reset(); }

void JsonWriter::SetIndentValue(int value) {
    // Levels opened at 0 tabs each cannot be rescaled; the indentation then stays as it is.
    if (indent_value_ != 0) indentation_ = indentation_ / indent_value_ * value;
    indent_value_ = value;
}

void JsonWriter::Reset() {
    // Room for the levels of usual texts in one allocation.
    constexpr std::size_t kUsualDepth = 16;
    has_reached_end_ = false;
    ctx_stack_.clear();
    ctx_stack_.reserve(kUsualDepth);
    ctx_stack_.emplace_back();
    context_ = &ctx_stack_.back();
    has_output_ = false;
    length_ = 0;
}

std::string JsonWriter::ToString() const& { return OwnsText() ? std::string(buffer_.data(), length_) : ""; }

std::string JsonWriter::ToString() && {
    if (!OwnsText()) return "";
    buffer_.resize(length_);
    std::string text = std::move(buffer_);
    buffer_.clear();
    length_ = 0;
    return text;
}

// A template, so each write checks only its own condition and the check is inlined there.
template <JsonWriter::Condition condition>
void JsonWriter::DoValidation() {
    WriterContext& context = *context_;
    if (!context.ExpectingValue) ++context.Count;
    if (!validate_) return;
    if (has_reached_end_) Fail("A complete JSON symbol has already been written");
    const bool member_pending = context.InObject && !context.ExpectingValue;
    if constexpr (condition == Condition::InArray) {
        if (!context.InArray) Fail("Can't close an array here");
    } else if constexpr (condition == Condition::InObject) {
        if (!member_pending) Fail("Can't close an object here");
    } else if constexpr (condition == Condition::NotAProperty) {
        if (member_pending) Fail("Expected a property");
    } else if constexpr (condition == Condition::Property) {
        if (!member_pending) Fail("Can't add a property here");
    } else {
        if (!context.InArray && !(context.InObject && context.ExpectingValue)) Fail("Can't add a value here");
    }
}

void JsonWriter::WriteObjectStart() { Open(true); }
void JsonWriter::WriteArrayStart() { Open(false); }
void JsonWriter::WriteObjectEnd() { Close(true); }
void JsonWriter::WriteArrayEnd() { Close(false); }

void JsonWriter::Open(bool object) {
    DoValidation<Condition::NotAProperty>();
    char* out = Lead(1);
    *out++ = object ? '{' : '[';
    WriterContext& context = ctx_stack_.emplace_back();
    context.InObject = object;
    context.InArray = !object;
    context_ = &context;
    if (pretty_print_) indentation_ += indent_value_;
    Finish(out);
}

void JsonWriter::Close(bool object) {
    if (object)
        DoValidation<Condition::InObject>();
    else
        DoValidation<Condition::InArray>();
    const bool line_feed = pretty_print_ && has_output_ && !context_->ExpectingValue;
    if (ctx_stack_.size() > 2) {
        ctx_stack_.pop_back();
        context_ = &ctx_stack_.back();
        context_->ExpectingValue = false;
    } else if (ctx_stack_.size() == 2) {
        closed_context_ = ctx_stack_.back();
        context_ = &closed_context_;
        ctx_stack_.pop_back();
        has_reached_end_ = true;
    } else {
        // A close too many, possible only without validation: the top level stays.
        has_reached_end_ = true;
    }
    if (pretty_print_) indentation_ -= indent_value_;
    char* out = Room(2 + static_cast<std::size_t>(std::max(indentation_, 0)));
    if (line_feed) *out++ = '\n';
    if (pretty_print_ && !context_->ExpectingValue) out = PutIndentation(out);
    *out++ = object ? '}' : ']';
    Finish(out);
}

void JsonWriter::WritePropertyName(std::string_view name) {
    DoValidation<Condition::Property>();
    constexpr std::size_t kSeparator = 2;
    char* out = PutString(Lead(name.size() + 2 + kSeparator), name, kSeparator);
    *out++ = ':';
    if (pretty_print_) *out++ = ' ';
    context_->ExpectingValue = true;
    Finish(out);
}

void JsonWriter::WriteValueText(std::string_view text) {
    DoValidation<Condition::Value>();
    char* out = Copy(Lead(text.size()), text);
    context_->ExpectingValue = false;
    Finish(out);
}

void JsonWriter::Write(bool value) { WriteValueText(value ? "true" : "false"); }

template <class T>
void JsonWriter::WriteInteger(T value) {
    DoValidation<Condition::Value>();
    char* out = Lead(kIntegerRoom);
    out = std::to_chars(out, out + kIntegerRoom, value).ptr;
    context_->ExpectingValue = false;
    Finish(out);
}

void JsonWriter::Write(std::int32_t value) { WriteInteger(value); }

void JsonWriter::Write(std::int64_t value) { WriteInteger(value); }

void JsonWriter::Write(std::uint64_t value) { WriteInteger(value); }

template <class T>
void JsonWriter::WriteFloating(T value, int digits) {
    if (!std::isfinite(value)) FailNotFinite();
    DoValidation<Condition::Value>();
    char* out = Lead(kFloatingRoom);
    char* const end = out + NumberText::General(value, digits, out);
    // A whole number keeps a ".0", so it reads back as a floating number.
    if (std::find_if(out, end, [](char c) { return c == '.' || c == 'E'; }) == end) {
        out = Copy(end, ".0");
    } else {
        out = end;
    }
    context_->ExpectingValue = false;
    Finish(out);
}

void JsonWriter::Write(float value) { WriteFloating(value, NumberText::kFloatDigits); }

void JsonWriter::Write(double value) { WriteFloating(value, NumberText::kDoubleDigits); }

void JsonWriter::Write(long double value) {
    if (!std::isfinite(value)) FailNotFinite();
    std::string text(64, '\0');
    for (;;) {
        const auto [end, error] =
            std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
        if (error == std::errc()) {
            text.resize(static_cast<std::size_t>(end - text.data()));
            break;
        }
        text.resize(text.size() * 4);
    }
    WriteValueText(text);
}

void JsonWriter::Write(std::string_view value) {
    DoValidation<Condition::Value>();
    char* out = PutString(Lead(value.size() + 2), value, 0);
    context_->ExpectingValue = false;
    Finish(out);
}

void JsonWriter::Write(const std::string& value) { Write(std::string_view(value)); }

void JsonWriter::Write(const char* value) {
    if (value == nullptr)
        WriteValueText("null");
    else
        Write(std::string_view(value));
}

char* JsonWriter::Room(std::size_t size) {
    if (buffer_.size() - length_ < size) Grow(size);
    return buffer_.data() + length_;
}

char* JsonWriter::Room(char* at, std::size_t size) {
    const auto used = static_cast<std::size_t>(at - buffer_.data());
    if (buffer_.size() - used < size) {
        length_ = used;
        Grow(size);
    }
    return buffer_.data() + used;
}

void JsonWriter::Grow(std::size_t size) {
    constexpr std::size_t kLeast = 256;
    buffer_.resize(std::max({buffer_.size() * 2, length_ + size, kLeast}));
}

// The comma when an item came before at this level; when pretty printing, the line feed when any
// text came before, and the indentation. A member's value follows its name without either.
char* JsonWriter::Lead(std::size_t size) {
    const WriterContext& context = *context_;
    const bool new_item = !context.ExpectingValue;
    if (!pretty_print_) {
        char* out = Room(size + 1);
        if (new_item && context.Count > 1) *out++ = ',';
        return out;
    }
    char* out = Room(size + 2 + static_cast<std::size_t>(std::max(indentation_, 0)));
    if (new_item) {
        if (context.Count > 1) *out++ = ',';
        if (has_output_) *out++ = '\n';
        out = PutIndentation(out);
    }
    return out;
}

char* JsonWriter::PutIndentation(char* out) const {
    const auto tabs = static_cast<std::size_t>(std::max(indentation_, 0));
    std::memset(out, '\t', tabs);
    return out + tabs;
}

char* JsonWriter::PutString(char* out, std::string_view text, std::size_t reserve) {
    *out++ = '"';
    std::size_t pos = 0;
    for (;;) {
        const std::size_t plain = PlainEnd(text, pos);
        out = Copy(out, text.substr(pos, plain - pos));
        pos = plain;
        if (pos == text.size()) break;
        // An escape is longer than the bytes it stands for: make room for it and the rest again.
        out = Room(out, kEscapeRoom + (text.size() - pos) + 1 + reserve);
        out = PutEscape(out, text, pos);
    }
    *out++ = '"';
    return out;
}

void JsonWriter::Finish(char* end) {
    length_ = static_cast<std::size_t>(end - buffer_.data());
    has_output_ = true;
    if (!OwnsText()) Flush();
}

void JsonWriter::Flush() {
    if (writer_ != nullptr)
        writer_->write(buffer_.data(), static_cast<std::streamsize>(length_));
    else
        text_->append(buffer_.data(), length_);
    length_ = 0;
}

}  // namespace ZOdirid::Data::Json
