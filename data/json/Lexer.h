#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ZOdirid::Data::Json {

// Turns JSON text into the reader's tokens: punctuation characters (their codes), the words true,
// false and null, number text and string contents. A state machine of 28 states with one character
// of push-back. Comments and single-quoted strings are accepted unless switched off.
// The text is UTF-8 (a leading byte-order mark is skipped, invalid bytes read as U+FFFD); it must
// outlive the lexer.
class Lexer {
public:
    explicit Lexer(std::string_view text);

    // Scans the next token: true with Token and StringValue set, false at the end of the input.
    // Throws JsonException "Invalid character '{0}' in input string" on a character no state accepts.
    bool NextToken();

    std::int32_t Token() const { return token_; }
    // Valid until the next token; number text and plain strings are views of the input.
    std::string_view StringValue() const { return value_; }
    bool EndOfInput() const { return end_of_input_; }
    // How many bytes of the input have been read: just past the character an error names.
    std::size_t Position() const { return position_; }
    bool AllowComments() const { return allow_comments_; }
    void SetAllowComments(bool allow) { allow_comments_ = allow; }
    bool AllowSingleQuotedStrings() const { return allow_single_quoted_strings_; }
    void SetAllowSingleQuotedStrings(bool allow) { allow_single_quoted_strings_ = allow; }

    // Hexadecimal digit value; any other character gives its code minus the code of '0'.
    static int HexValue(int digit);
    // The character an escape letter stands for; "?" for a letter that is no escape.
    static char ProcessEscChar(int esc_char);

private:
    struct FsmContext {
        bool Return = false;
        int NextState = 1;
        int StateStack = 0;
    };
    using Handler = bool (Lexer::*)();

    // The states from the current one until a token completes or the input ends.
    bool RunStates();
    bool ShortcutToken();
    bool ShortcutChar(int c, int next_state);
    bool ShortcutNumber(std::size_t start);
    bool ShortcutString();
    int NextChar();
    bool GetChar();
    void UngetChar() { input_buffer_ = input_char_; }
    void Append(int character);
    void Complete(int next_state);
    bool Word(int expected, int next_state, bool completes);
    bool NumberEnd();
    void CopyStringRun(char quote);
    bool QuotedString(char quote, int this_state, int close_state);
    bool ClosingQuote(char quote);
    bool SkipTo(int c, int next_state);
    void SkipWhiteSpaceRun();
    void AppendDigitRun();

    bool State1();
    bool State2();
    bool State3();
    bool State4();
    bool State5();
    bool State6();
    bool State7();
    bool State8();
    bool State9();
    bool State10();
    bool State11();
    bool State12();
    bool State13();
    bool State14();
    bool State15();
    bool State16();
    bool State17();
    bool State18();
    bool State19();
    bool State20();
    bool State21();
    bool State22();
    bool State23();
    bool State24();
    bool State25();
    bool State26();
    bool State27();
    bool State28();

    static const std::array<Handler, 28> kHandlers;
    static const std::array<std::int32_t, 28> kReturnTable;

    bool allow_comments_ = true;
    bool allow_single_quoted_strings_ = true;
    bool end_of_input_ = false;
    FsmContext fsm_context_;
    int input_buffer_ = 0;
    int input_char_ = 0;
    std::string_view reader_;
    std::size_t position_ = 0;
    int state_ = 1;
    std::string string_buffer_;
    // Holds the text of a token the states scanned.
    std::string string_value_;
    std::string_view value_;
    std::int32_t token_ = 0;
    int unichar_ = 0;
};

}  // namespace ZOdirid::Data::Json
