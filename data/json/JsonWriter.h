#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/WriterContext.h"

namespace ZOdirid::Data::Json {

// Produces JSON text from a sequence of write calls, checks that they form one well-nested object
// or array, and lays the text out compactly or with one tab per level. Every character outside
// printable ASCII is written as a \u escape, so the text is pure ASCII.
class JsonWriter {
public:
    // Writes into the writer's own text buffer.
    JsonWriter();
    // Writes into the caller's text, which must outlive the writer.
    explicit JsonWriter(std::string& builder);
    // Writes into the caller's stream, which must outlive the writer.
    explicit JsonWriter(std::ostream& writer);

    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    bool PrettyPrint() const { return pretty_print_; }
    void SetPrettyPrint(bool pretty) { pretty_print_ = pretty; }
    bool Validate() const { return validate_; }
    void SetValidate(bool validate) { validate_ = validate; }
    int IndentValue() const { return indent_value_; }
    // Rescales the current indentation to the new tabs per level.
    void SetIndentValue(int value);

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);
    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    // Floats with up to 7 and doubles with up to 15 significant digits, ".0" added to a whole
    // number. NaN and the infinities have no JSON text: they throw JsonException.
    void Write(float value);
    void Write(double value);
    // The decimal write: the shortest plain decimal text that reads back to the value, without an
    // exponent ("3", "0.25"). NaN and the infinities throw JsonException.
    void Write(long double value);
    void Write(std::string_view value);
    void Write(const std::string& value);
    // An empty pointer is an absent string, written as the literal null.
    void Write(const char* value);

    // Readies the writer for a new text: a fresh top level, the own buffer emptied; the
    // indentation keeps its value.
    void Reset();
    // The own buffer's text; "" for a writer over the caller's text or stream.
    std::string ToString() const;

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    WriterContext& Context();
    template <Condition condition>
    void DoValidation();
    void Open(bool object);
    void Close(bool object);
    void WriteValueText(std::string_view text);
    void WritePiece(char* piece, std::size_t length);
    template <class T>
    void WriteInteger(T value);
    template <class T>
    void WriteFloating(T value, int digits);
    void PutNewline(bool add_comma);
    void Put(std::string_view text);
    bool EmitPlainString(std::string_view text, char suffix);
    void PutString(std::string_view text);
    void PutEscape(char32_t unit);
    void Emit(std::string_view text);
    void Emit(char c);

    std::vector<WriterContext> ctx_stack_;
    // After the top level closes, the closed level stays current until the next open or Reset.
    WriterContext closed_context_;
    bool closed_is_current_ = false;
    bool has_reached_end_ = false;
    int indentation_ = 0;
    int indent_value_ = 1;
    std::string inst_string_builder_;
    std::string* builder_;
    std::ostream* writer_ = nullptr;
    bool has_output_ = false;
    bool pretty_print_ = false;
    bool validate_ = true;
};

}  // namespace ZOdirid::Data::Json
