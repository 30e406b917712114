#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JsonToken.h"
#include "data/json/Lexer.h"
#include "data/json/RawValue.h"

namespace ZOdirid::Data::Json {

// A pull parser: each Read advances to the next structural token of the text. It drives the lexer
// with a table-driven top-down parser over a stack of grammar symbols. The top level must be an
// object or an array; several top-level values may follow one another and are read in turn.
class JsonReader {
public:
    // Reads the text in place: it must outlive the reader (a temporary string is refused).
    explicit JsonReader(std::string_view text);
    explicit JsonReader(const char* text) : JsonReader(std::string_view(text)) {}
    explicit JsonReader(std::string&& text) = delete;
    // Reads the whole stream first; the stream is not owned.
    explicit JsonReader(std::istream& reader);
    // Reads the whole stream first; the stream is owned and closed by Close. Throws
    // std::invalid_argument "reader" for an empty pointer.
    explicit JsonReader(std::unique_ptr<std::istream> reader);

    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    // True when a token was read (Token and Value set); false at the end of the input.
    bool Read();
    void Close();

    JsonToken Token() const { return token_; }
    const RawValue& Value() const { return token_value_; }
    bool EndOfInput() const { return end_of_input_; }
    bool EndOfJson() const { return end_of_json_; }
    // How many bytes of the text have been read: just past where an error was met.
    std::size_t Position() const { return lexer_.Position(); }
    bool AllowComments() const { return lexer_.AllowComments(); }
    void SetAllowComments(bool allow) { lexer_.SetAllowComments(allow); }
    bool AllowSingleQuotedStrings() const { return lexer_.AllowSingleQuotedStrings(); }
    void SetAllowSingleQuotedStrings(bool allow) { lexer_.SetAllowSingleQuotedStrings(allow); }
    bool SkipNonMembers() const { return skip_non_members_; }
    void SetSkipNonMembers(bool skip) { skip_non_members_ = skip; }

    // Moves the text of the current String or PropertyName token out (the value is left empty).
    std::string TakeString();

private:
    JsonReader(std::unique_ptr<std::istream> owned, std::istream* source);

    void StartText();
    bool ReadToken();
    // The effect of a character or a lexer symbol taken from the stack.
    void ProcessSymbol();
    void ProcessNumber(std::string_view number);

    std::vector<std::int32_t> automaton_stack_;
    std::int32_t current_input_ = 0;
    // The parse-table column of the current input, -1 when it has none.
    int current_column_ = -1;
    std::int32_t current_symbol_ = 0;
    bool end_of_json_ = false;
    bool end_of_input_ = false;
    std::unique_ptr<std::istream> owned_reader_;
    std::string stream_text_;
    Lexer lexer_;
    bool parser_in_string_ = false;
    bool parser_return_ = false;
    bool read_started_ = false;
    bool skip_non_members_ = true;
    RawValue token_value_;
    JsonToken token_ = JsonToken::None;
};

}  // namespace ZOdirid::Data::Json
