#include "data/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/json/JsonException.h"
#include "data/json/NumberText.h"
#include "data/json/Wtf8.h"

namespace ZOdirid::Data::Json {

namespace {

// Room for a value's text behind the byte that takes its comma.
constexpr std::size_t kPieceSize = NumberText::kGeneralSize + 4;

bool IsPlain(unsigned char c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

}  // namespace

JsonWriter::JsonWriter() : builder_(&inst_string_builder_) { Reset(); }

JsonWriter::JsonWriter(std::string& builder) : builder_(&builder) { Reset(); }

JsonWriter::JsonWriter(std::ostream& writer) : builder_(nullptr), writer_(&writer) { Reset(); }

void JsonWriter::SetIndentValue(int value) {
    // Levels opened at 0 tabs each cannot be rescaled; the indentation then stays as it is.
    if (indent_value_ != 0) indentation_ = indentation_ / indent_value_ * value;
    indent_value_ = value;
}

void JsonWriter::Reset() {
    has_reached_end_ = false;
    ctx_stack_.clear();
    ctx_stack_.emplace_back();
    closed_is_current_ = false;
    has_output_ = false;
    if (builder_ == &inst_string_builder_) inst_string_builder_.clear();
}

std::string JsonWriter::ToString() const { return builder_ == &inst_string_builder_ ? inst_string_builder_ : ""; }

WriterContext& JsonWriter::Context() { return closed_is_current_ ? closed_context_ : ctx_stack_.back(); }

// A template, so each write checks only its own condition and the check is inlined there.
template <JsonWriter::Condition condition>
void JsonWriter::DoValidation() {
    WriterContext& context = Context();
    if (!context.ExpectingValue) ++context.Count;
    if (!validate_) return;
    if (has_reached_end_) throw JsonException("A complete JSON symbol has already been written");
    const bool member_pending = context.InObject && !context.ExpectingValue;
    if constexpr (condition == Condition::InArray) {
        if (!context.InArray) throw JsonException("Can't close an array here");
    } else if constexpr (condition == Condition::InObject) {
        if (!member_pending) throw JsonException("Can't close an object here");
    } else if constexpr (condition == Condition::NotAProperty) {
        if (member_pending) throw JsonException("Expected a property");
    } else if constexpr (condition == Condition::Property) {
        if (!member_pending) throw JsonException("Can't add a property here");
    } else {
        if (!context.InArray && !(context.InObject && context.ExpectingValue))
            throw JsonException("Can't add a value here");
    }
}

void JsonWriter::WriteObjectStart() { Open(true); }
void JsonWriter::WriteArrayStart() { Open(false); }
void JsonWriter::WriteObjectEnd() { Close(true); }
void JsonWriter::WriteArrayEnd() { Close(false); }

void JsonWriter::Open(bool object) {
    DoValidation<Condition::NotAProperty>();
    PutNewline(true);
    Put(object ? "{" : "[");
    WriterContext context;
    context.InObject = object;
    context.InArray = !object;
    ctx_stack_.push_back(context);
    closed_is_current_ = false;
    if (pretty_print_) indentation_ += indent_value_;
}

void JsonWriter::Close(bool object) {
    if (object)
        DoValidation<Condition::InObject>();
    else
        DoValidation<Condition::InArray>();
    PutNewline(false);
    if (ctx_stack_.size() > 1) {
        closed_context_ = ctx_stack_.back();
        ctx_stack_.pop_back();
        closed_is_current_ = ctx_stack_.size() == 1;
        if (closed_is_current_)
            has_reached_end_ = true;
        else
            ctx_stack_.back().ExpectingValue = false;
    } else {
        // A close too many, possible only without validation: the top level stays.
        has_reached_end_ = true;
    }
    if (pretty_print_) indentation_ -= indent_value_;
    Put(object ? "}" : "]");
}

void JsonWriter::WritePropertyName(std::string_view name) {
    DoValidation<Condition::Property>();
    if (!EmitPlainString(name, ':')) {
        PutNewline(true);
        PutString(name);
        Emit(pretty_print_ ? std::string_view(": ") : std::string_view(":"));
    }
    Context().ExpectingValue = true;
}

void JsonWriter::WriteValueText(std::string_view text) {
    if (text.size() + 1 <= kPieceSize) {
        char piece[kPieceSize];
        for (std::size_t i = 0; i < text.size(); ++i) piece[i + 1] = text[i];
        WritePiece(piece, text.size());
        return;
    }
    DoValidation<Condition::Value>();
    PutNewline(true);
    Put(text);
    Context().ExpectingValue = false;
}

// The value's text stands in piece from index 1; index 0 takes the comma when one is due, so
// compact text goes out in one piece without copying.
void JsonWriter::WritePiece(char* piece, std::size_t length) {
    DoValidation<Condition::Value>();
    WriterContext& context = Context();
    if (pretty_print_) {
        PutNewline(true);
        Put(std::string_view(piece + 1, length));
    } else if (!context.ExpectingValue && context.Count > 1) {
        piece[0] = ',';
        Emit(std::string_view(piece, length + 1));
    } else {
        Emit(std::string_view(piece + 1, length));
    }
    context.ExpectingValue = false;
}

void JsonWriter::Write(bool value) { WriteValueText(value ? "true" : "false"); }

template <class T>
void JsonWriter::WriteInteger(T value) {
    char piece[kPieceSize];
    const char* end = std::to_chars(piece + 1, piece + kPieceSize, value).ptr;
    WritePiece(piece, static_cast<std::size_t>(end - piece - 1));
}

void JsonWriter::Write(std::int32_t value) { WriteInteger(value); }

void JsonWriter::Write(std::int64_t value) { WriteInteger(value); }

void JsonWriter::Write(std::uint64_t value) { WriteInteger(value); }

template <class T>
void JsonWriter::WriteFloating(T value, int digits) {
    // No reader accepts a text for these, so writing one would corrupt the document.
    if (!std::isfinite(value)) throw JsonException("Can't write NaN or an infinity as a JSON number");
    char piece[kPieceSize];
    char* text = piece + 1;
    std::size_t n = NumberText::General(value, digits, text);
    // A whole number keeps a ".0", so it reads back as a floating number.
    bool whole = true;
    for (std::size_t i = 0; i < n; ++i)
        if (text[i] == '.' || text[i] == 'E') whole = false;
    if (whole) {
        text[n++] = '.';
        text[n++] = '0';
    }
    WritePiece(piece, n);
}

void JsonWriter::Write(float value) { WriteFloating(value, NumberText::kFloatDigits); }

void JsonWriter::Write(double value) { WriteFloating(value, NumberText::kDoubleDigits); }

void JsonWriter::Write(long double value) {
    if (!std::isfinite(value)) throw JsonException("Can't write NaN or an infinity as a JSON number");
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
    if (!EmitPlainString(value, 0)) {
        PutNewline(true);
        PutString(value);
    }
    Context().ExpectingValue = false;
}

void JsonWriter::Write(const std::string& value) { Write(std::string_view(value)); }

void JsonWriter::Write(const char* value) {
    if (value == nullptr)
        WriteValueText("null");
    else
        Write(std::string_view(value));
}

void JsonWriter::PutNewline(bool add_comma) {
    const WriterContext& context = Context();
    if (add_comma && !context.ExpectingValue && context.Count > 1) Emit(',');
    if (pretty_print_ && has_output_ && !context.ExpectingValue) Emit('\n');
}

void JsonWriter::Put(std::string_view text) {
    if (pretty_print_ && !Context().ExpectingValue)
        for (int i = 0; i < indentation_; ++i) Emit('\t');
    Emit(text);
}

// Compact output of a short string that needs no escape, with its comma and an optional suffix,
// goes out in one piece. False when the string does not qualify; nothing is written then.
bool JsonWriter::EmitPlainString(std::string_view text, char suffix) {
    constexpr std::size_t kMaxPlain = 64;
    if (pretty_print_ || text.size() > kMaxPlain) return false;
    for (const char c : text)
        if (!IsPlain(static_cast<unsigned char>(c))) return false;
    const WriterContext& context = Context();
    char piece[kMaxPlain + 4];
    std::size_t n = 0;
    if (!context.ExpectingValue && context.Count > 1) piece[n++] = ',';
    piece[n++] = '"';
    for (const char c : text) piece[n++] = c;
    piece[n++] = '"';
    if (suffix != 0) piece[n++] = suffix;
    Emit(std::string_view(piece, n));
    return true;
}

void JsonWriter::PutString(std::string_view text) {
    Put("");
    Emit('"');
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        while (pos < text.size() && IsPlain(static_cast<unsigned char>(text[pos]))) ++pos;
        Emit(text.substr(start, pos - start));
        if (pos >= text.size()) break;
        const char32_t c = Wtf8::Decode(text, pos, true);
        if (c >= 0x10000) {
            PutEscape(0xD800 + ((c - 0x10000) >> 10));
            PutEscape(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            PutEscape(c);
        }
    }
    Emit('"');
}

void JsonWriter::PutEscape(char32_t unit) {
    switch (unit) {
        case '\b': return Emit("\\b");
        case '\t': return Emit("\\t");
        case '\n': return Emit("\\n");
        case '\f': return Emit("\\f");
        case '\r': return Emit("\\r");
        case '"': return Emit("\\\"");
        case '\\': return Emit("\\\\");
        default: break;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                            kHex[unit & 0xF]};
    Emit(std::string_view(escape, 6));
}

void JsonWriter::Emit(std::string_view text) {
    if (text.empty()) return;
    has_output_ = true;
    if (writer_ != nullptr)
        writer_->write(text.data(), static_cast<std::streamsize>(text.size()));
    else
        builder_->append(text);
}

void JsonWriter::Emit(char c) {
    has_output_ = true;
    if (writer_ != nullptr)
        writer_->put(c);
    else
        builder_->push_back(c);
}

}  // namespace ZOdirid::Data::Json
