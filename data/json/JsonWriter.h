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
    std::string ToString() const&;
    // The same, moved out of a writer that is done with: saves copying a long text.
    std::string ToString() &&;

private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    bool OwnsText() const { return text_ == nullptr && writer_ == nullptr; }
    template <Condition condition>
    void DoValidation();
    void Open(bool object);
    void Close(bool object);
    void WriteValueText(std::string_view text);
    template <class T>
    void WriteInteger(T value);
    template <class T>
    void WriteFloating(T value, int digits);

    // Room for size more characters at the end of the text; the pointer holds until the next call.
    char* Room(std::size_t size);
    // The same from a position inside the room already taken, which the text may have to move.
    char* Room(char* at, std::size_t size);
    [[gnu::noinline]] void Grow(std::size_t size);
    // Room for an item's text of up to size characters, after its comma, line feed and indentation,
    // which are written.
    char* Lead(std::size_t size);
    char* PutIndentation(char* out) const;
    // Writes text quoted and escaped at out, where the room holds its length plus reserve; returns
    // the end, with reserve characters of room left behind it.
    char* PutString(char* out, std::string_view text, std::size_t reserve);
    // Ends a write whose text ends at end: hands it to the caller's text or stream, if any.
    void Finish(char* end);
    [[gnu::noinline]] void Flush();

    std::vector<WriterContext> ctx_stack_;
    // After the top level closes, the closed level stays current until the next open or Reset.
    WriterContext closed_context_;
    WriterContext* context_ = nullptr;
    bool has_reached_end_ = false;
    int indentation_ = 0;
    int indent_value_ = 1;
    // The own text, or the text of the current write on its way to the caller's text or stream.
    // It is kept longer than its content, which is the first length_ characters.
    std::string buffer_;
    std::size_t length_ = 0;
    std::string* text_ = nullptr;
    std::ostream* writer_ = nullptr;
    bool has_output_ = false;
    bool pretty_print_ = false;
    bool validate_ = true;
};

}  // namespace ZOdirid::Data::Json
