/*
 * Splits JSON text into tokens by trying a fast path first and falling back on a table-driven
 * state machine. Both share position_, state_ and a one-character push-back, so the machine can
 * take over wherever the fast path stops. A string comes out as three tokens, opening quote,
 * contents and closing quote, with state_ remembering between NextToken calls which is due. State
 * handlers read through GetChar, collect text in string_buffer_ and name their successor in
 * fsm_context_, and RunStates then moves on or publishes the token. A handler that returns false
 * has rejected a character, which ends in an exception.
 */
#include "data/json/Lexer.h"

#include "data/json/JsonException.h"
#include "data/json/ParserToken.h"
#include "data/json/Wtf8.h"

namespace ZOdirid::Data::Json {

namespace {

constexpr std::int32_t kChar = static_cast<std::int32_t>(ParserToken::Char);
constexpr std::int32_t kNumber = static_cast<std::int32_t>(ParserToken::Number);
constexpr std::int32_t kTrue = static_cast<std::int32_t>(ParserToken::True);
constexpr std::int32_t kFalse = static_cast<std::int32_t>(ParserToken::False);
constexpr std::int32_t kNull = static_cast<std::int32_t>(ParserToken::Null);
constexpr std::int32_t kCharSeq = static_cast<std::int32_t>(ParserToken::CharSeq);
// Lies outside the bytes and code points, so a test for a digit, white space or a given character
// fails on it without a separate check.
constexpr int kEndOfInput = -1;

bool IsWhiteSpace(int c) { return c == ' ' || (c >= 9 && c <= 13); }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(int c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A text shorter than three bytes passes through unchanged, since substr clamps its length. The
// view given back starts after the mark, so position_ counts from there.
std::string_view SkipByteOrderMark(std::string_view text) {
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

}  // namespace

// State n sits at index n - 1, so the order here must match the numbers the handlers put into
// NextState.
const std::array<Lexer::Handler, 28> Lexer::kHandlers = {
    &Lexer::State1,  &Lexer::State2,  &Lexer::State3,  &Lexer::State4,  &Lexer::State5,  &Lexer::State6,
    &Lexer::State7,  &Lexer::State8,  &Lexer::State9,  &Lexer::State10, &Lexer::State11, &Lexer::State12,
    &Lexer::State13, &Lexer::State14, &Lexer::State15, &Lexer::State16, &Lexer::State17, &Lexer::State18,
    &Lexer::State19, &Lexer::State20, &Lexer::State21, &Lexer::State22, &Lexer::State23, &Lexer::State24,
    &Lexer::State25, &Lexer::State26, &Lexer::State27, &Lexer::State28,
};

// Indexed like kHandlers, by the state that completed the token; 0 stands at states that never
// call Complete. kChar tells RunStates to report the character itself instead.
const std::array<std::int32_t, 28> Lexer::kReturnTable = {
    kChar, 0, kNumber, kNumber, 0, kNumber, 0, kNumber, 0, 0, kTrue, 0, 0, 0,
    kFalse, 0, 0, kNull, kCharSeq, kChar, 0, 0, kCharSeq, kChar, 0, 0, 0, 0,
};

Lexer::Lexer(std::string_view text) : reader_(SkipByteOrderMark(text)) {}


// The commonest tokens take a shortcut that ends exactly where the states would: punctuation, the
// quotes and the contents of plain strings, and numbers of plain shape ended by white space or
// , ] }. Anything else, including every text the states reject, is left to them from the token's
// start.
inline bool Lexer::ShortcutToken() {
    // State 19 means an opening double quote was the last token, so string contents are due and
    // white space must not be skipped.
    if (state_ == 19) return ShortcutString();
    if (state_ == 20) {
        if (input_buffer_ != '"') return false;
        // The closing quote was read and pushed back along with the contents, so emptying the
        // buffer consumes it and position_ stays put.
        input_buffer_ = 0;
        return ShortcutChar('"', 1);
    }
    if (state_ != 1) return false;
    if (input_buffer_ != 0) {
        // Only , ] } are pushed back before state 1.
        const int c = input_buffer_;
        input_buffer_ = 0;
        return ShortcutChar(c, 1);
    }
    // Works on a copy of position_, so that declining leaves the input untouched for state 1.
    std::size_t at = position_;
    while (at < reader_.size() && IsWhiteSpace(static_cast<unsigned char>(reader_[at]))) ++at;
    if (at >= reader_.size()) return false;
    const char c = reader_[at];
    switch (c) {
        case ',':
        case ':':
        case '[':
        case ']':
        case '{':
        case '}':
            position_ = at + 1;
            return ShortcutChar(c, 1);
        case '"':
            position_ = at + 1;
            return ShortcutChar(c, 19);
        default:
            return (c == '-' || IsDigit(static_cast<unsigned char>(c))) && ShortcutNumber(at);
    }
}

inline bool Lexer::ShortcutChar(int c, int next_state) {
    input_char_ = c;
    token_ = c;
    value_ = {};
    state_ = next_state;
    return true;
}

// [-](0|[1-9][0-9]*)[.[0-9]+][(e|E)(digit|+|-)[0-9]*] and its terminator, as states 2 to 8 accept.
bool Lexer::ShortcutNumber(std::size_t start) {
    // Measures first and changes the lexer's fields once the number is accepted, so a false return
    // lets state 1 start over at the same place. For "-12.5e3," the value is "-12.5e3", the comma
    // goes into input_buffer_ and position_ ends just past it.
    const std::string_view text = reader_;
    auto digit = [&](std::size_t i) { return i < text.size() && IsDigit(static_cast<unsigned char>(text[i])); };
    std::size_t at = start;
    if (text[at] == '-') ++at;
    if (!digit(at)) return false;
    // A leading 0 stands alone: in "01" the scan stops at the 1, which is no terminator, so the
    // states get to reject the text.
    if (text[at++] != '0')
        while (digit(at)) ++at;
    if (at < text.size() && text[at] == '.') {
        if (!digit(++at)) return false;
        while (digit(at)) ++at;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at >= text.size() || !(digit(at) || text[at] == '+' || text[at] == '-')) return false;
        ++at;
        while (digit(at)) ++at;
    }
    if (at >= text.size()) return false;
    const char end = text[at];
    const bool blank = IsWhiteSpace(static_cast<unsigned char>(end));
    if (!blank && end != ',' && end != ']' && end != '}') return false;
    // White space ends the number and is consumed; , ] } are read again by state 1.
    if (!blank) input_buffer_ = end;
    position_ = at + 1;
    input_char_ = end;
    token_ = kNumber;
    value_ = text.substr(start, at - start);
    state_ = 1;
    return true;
}

// The contents of a double-quoted string that is closed, holds no escape and is valid UTF-8 are the
// input as it stands. The closing quote is pushed back for state 20, as state 19 leaves it. At an
// escape or an invalid byte, state 19 goes on from there with the plain text before it.
bool Lexer::ShortcutString() {
    if (input_buffer_ != 0) return false;
    std::size_t at = position_;
    while (at < reader_.size()) {
        const auto c = static_cast<unsigned char>(reader_[at]);
        if (c == '"') {
            value_ = reader_.substr(position_, at - position_);
            position_ = at + 1;
            input_buffer_ = '"';
            input_char_ = '"';
            token_ = kCharSeq;
            state_ = 20;
            return true;
        }
        if (c == '\\') break;
        if (c < 0x80) {
            ++at;
            continue;
        }
        // Decode advances the index it is given, so a copy is used: after an invalid sequence, at
        // still points to its first byte and state 19 reads it again.
        std::size_t next = at;
        if (Wtf8::Decode(reader_, next, false) == Wtf8::kReplacement) break;
        at = next;
    }
    // Also reached when the input ends inside the string. The text goes into string_buffer_ and
    // position_ moves past it together, which keeps state 19 from copying it twice.
    string_buffer_.append(reader_.data() + position_, at - position_);
    position_ = at;
    return false;
}

bool Lexer::NextToken() { return ShortcutToken() || RunStates(); }

bool Lexer::RunStates() {
    // Plain tokens never reach the states: their buffer is made on first use.
    if (string_buffer_.capacity() < 128) string_buffer_.reserve(128);
    for (;;) {
        // Still set from the previous token, as the handlers set it but never clear it.
        fsm_context_.Return = false;
        // False means that input_char_ fits nowhere in the current state. At the end of the input
        // there is no character to name, so U+FFFF is reported.
        if (!(this->*kHandlers[state_ - 1])())
            throw JsonException::InvalidCharacter(input_char_ == kEndOfInput ? U'\uFFFF'
                                                                             : static_cast<char32_t>(input_char_));
        // Handlers that tolerate the end return true without completing a token, so the loop has
        // to be left here.
        if (end_of_input_) return false;
        if (fsm_context_.Return) {
            if (string_buffer_.empty()) {
                string_value_.clear();
            } else {
                // Swapping hands the text over without copying and keeps both allocations in use;
                // value_ can stay a view of string_value_ while string_buffer_ gathers later text.
                string_value_.swap(string_buffer_);
                string_buffer_.clear();
            }
            value_ = string_value_;
            // Looked up before state_ moves on, as the table goes by the state that finished the
            // token.
            token_ = kReturnTable[state_ - 1];
            if (token_ == kChar) token_ = input_char_;
            state_ = fsm_context_.NextState;
            return true;
        }
        state_ = fsm_context_.NextState;
    }
}

int Lexer::HexValue(int digit) {
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return digit - '0';
}

char Lexer::ProcessEscChar(int esc_char) {
    switch (esc_char) {
        case '"':
        case '\'':
        case '\\':
        case '/':
            return static_cast<char>(esc_char);
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        default:
            return '?';
    }
}

// A pushed-back character comes first and leaves position_ alone, having been counted when it was
// first read. 0 marks the buffer as empty, so a NUL could not be pushed back.
int Lexer::NextChar() {
    if (input_buffer_ != 0) {
        const int c = input_buffer_;
        input_buffer_ = 0;
        return c;
    }
    if (position_ >= reader_.size()) return kEndOfInput;
    const auto byte = static_cast<unsigned char>(reader_[position_]);
    if (byte < 0x80) {
        ++position_;
        return byte;
    }
    // Decode moves position_ past the sequence and gives a whole code point, so an error can name
    // the full character.
    return static_cast<int>(Wtf8::Decode(reader_, position_, false));
}

// Records the end in both input_char_ and end_of_input_. Handlers that ignore the result compare
// input_char_, which then matches nothing and makes them return false.
bool Lexer::GetChar() {
    input_char_ = NextChar();
    if (input_char_ != kEndOfInput) return true;
    end_of_input_ = true;
    return false;
}

void Lexer::Append(int character) {
    if (character < 0x80)
        string_buffer_.push_back(static_cast<char>(character));
    else
        Wtf8::AppendCodePoint(string_buffer_, static_cast<char32_t>(character));
}

void Lexer::Complete(int next_state) {
    fsm_context_.Return = true;
    fsm_context_.NextState = next_state;
}

// The last letter completes the token without a look at what follows, so in "true]" the bracket is
// left for state 1. next_state is ignored when completes is set.
bool Lexer::Word(int expected, int next_state, bool completes) {
    GetChar();
    if (input_char_ != expected) return false;
    if (completes)
        Complete(1);
    else
        fsm_context_.NextState = next_state;
    return true;
}

// The inside of a string in either quote: the closing quote hands over to close_state, a backslash
// to the escape state, which comes back to this_state.
bool Lexer::QuotedString(char quote, int this_state, int close_state) {
    for (;;) {
        CopyStringRun(quote);
        if (!GetChar()) return true;
        if (input_char_ == quote) {
            // Pushed back so that contents and closing quote become separate tokens; an empty
            // string still produces a contents token, with an empty value.
            UngetChar();
            Complete(close_state);
            return true;
        }
        if (input_char_ == '\\') {
            // string_buffer_ keeps the text so far, and the escaped character is added to it
            // before this state resumes.
            fsm_context_.StateStack = this_state;
            fsm_context_.NextState = 21;
            return true;
        }
        Append(input_char_);
    }
}

// A string token ends as a double-quoted one whichever quote it began with.
bool Lexer::ClosingQuote(char quote) {
    GetChar();
    if (input_char_ != quote) return false;
    input_char_ = '"';
    Complete(1);
    return true;
}

// Inside a comment: everything up to c is passed over, then next_state reads on.
bool Lexer::SkipTo(int c, int next_state) {
    while (GetChar()) {
        if (input_char_ == c) {
            fsm_context_.NextState = next_state;
            return true;
        }
    }
    // A comment cut off by the end of the input is no error: GetChar has set end_of_input_, and
    // NextToken returns false.
    return true;
}

// White space ends a number and is consumed; , ] } end it and are read again by state 1.
bool Lexer::NumberEnd() {
    if (IsWhiteSpace(input_char_)) {
        Complete(1);
        return true;
    }
    if (input_char_ == ',' || input_char_ == ']' || input_char_ == '}') {
        UngetChar();
        Complete(1);
        return true;
    }
    return false;
}

// Copies the plain characters of a string in bulk; what ends the run is left for the state to read.
// Valid UTF-8 is copied as it stands, an invalid sequence becomes U+FFFD.
void Lexer::CopyStringRun(char quote) {
    // A pushed-back character precedes position_, so copying ahead of it would put the text out of
    // order.
    if (input_buffer_ != 0) return;
    std::size_t start = position_;
    while (position_ < reader_.size()) {
        const auto c = static_cast<unsigned char>(reader_[position_]);
        if (c == static_cast<unsigned char>(quote) || c == '\\') break;
        if (c < 0x80) {
            ++position_;
            continue;
        }
        // Decode moves position_ past the sequence, so its start is kept: the valid text before it
        // is copied first, then the replacement, and the next run starts behind it.
        const std::size_t lead = position_;
        if (Wtf8::Decode(reader_, position_, false) == Wtf8::kReplacement) {
            string_buffer_.append(reader_.data() + start, lead - start);
            Wtf8::AppendCodePoint(string_buffer_, Wtf8::kReplacement);
            start = position_;
        }
    }
    string_buffer_.append(reader_.data() + start, position_ - start);
}

// Skips blanks in bulk; the character after them is left for the state to read.
void Lexer::SkipWhiteSpaceRun() {
    if (input_buffer_ != 0) return;
    while (position_ < reader_.size() && IsWhiteSpace(static_cast<unsigned char>(reader_[position_]))) ++position_;
}

// Appends digits in bulk; the character after them is left for the state to read.
void Lexer::AppendDigitRun() {
    if (input_buffer_ != 0) return;
    const std::size_t start = position_;
    while (position_ < reader_.size() && IsDigit(static_cast<unsigned char>(reader_[position_]))) ++position_;
    string_buffer_.append(reader_.data() + start, position_ - start);
}

// Between tokens. A first digit of 1 to 9 leads to state 3, which takes more digits, while 0 leads
// to state 4, which takes none.
bool Lexer::State1() {
    for (;;) {
        SkipWhiteSpaceRun();
        if (!GetChar()) return true;
        if (IsWhiteSpace(input_char_)) continue;
        if (input_char_ >= '1' && input_char_ <= '9') {
            Append(input_char_);
            fsm_context_.NextState = 3;
            return true;
        }
        switch (input_char_) {
            case '"':
                Complete(19);
                return true;
            case ',':
            case ':':
            case '[':
            case ']':
            case '{':
            case '}':
                Complete(1);
                return true;
            case '-':
                Append(input_char_);
                fsm_context_.NextState = 2;
                return true;
            case '0':
                Append(input_char_);
                fsm_context_.NextState = 4;
                return true;
            case 't':
                fsm_context_.NextState = 9;
                return true;
            case 'f':
                fsm_context_.NextState = 12;
                return true;
            case 'n':
                fsm_context_.NextState = 16;
                return true;
            case '\'':
                if (!allow_single_quoted_strings_) return false;
                // Reported as a double quote, so both kinds of string give the same quote tokens;
                // state 23 remembers which quote closes this one.
                input_char_ = '"';
                Complete(23);
                return true;
            case '/':
                if (!allow_comments_) return false;
                fsm_context_.NextState = 25;
                return true;
            default:
                return false;
        }
    }
}

bool Lexer::State2() {
    GetChar();
    if (input_char_ >= '1' && input_char_ <= '9') {
        Append(input_char_);
        fsm_context_.NextState = 3;
        return true;
    }
    if (input_char_ == '0') {
        Append(input_char_);
        fsm_context_.NextState = 4;
        return true;
    }
    return false;
}

bool Lexer::State3() {
    for (;;) {
        AppendDigitRun();
        if (!GetChar()) return true;
        if (IsDigit(input_char_)) {
            Append(input_char_);
            continue;
        }
        if (NumberEnd()) return true;
        if (input_char_ == '.') {
            Append(input_char_);
            fsm_context_.NextState = 5;
            return true;
        }
        if (input_char_ == 'e' || input_char_ == 'E') {
            Append(input_char_);
            fsm_context_.NextState = 7;
            return true;
        }
        return false;
    }
}

// After a leading 0. A further digit, as in "01", matches no branch and is rejected.
bool Lexer::State4() {
    GetChar();
    if (NumberEnd()) return true;
    if (input_char_ == '.') {
        Append(input_char_);
        fsm_context_.NextState = 5;
        return true;
    }
    if (input_char_ == 'e' || input_char_ == 'E') {
        Append(input_char_);
        fsm_context_.NextState = 7;
        return true;
    }
    return false;
}

bool Lexer::State5() {
    GetChar();
    if (!IsDigit(input_char_)) return false;
    Append(input_char_);
    fsm_context_.NextState = 6;
    return true;
}

bool Lexer::State6() {
    for (;;) {
        AppendDigitRun();
        if (!GetChar()) return true;
        if (IsDigit(input_char_)) {
            Append(input_char_);
            continue;
        }
        if (NumberEnd()) return true;
        if (input_char_ == 'e' || input_char_ == 'E') {
            Append(input_char_);
            fsm_context_.NextState = 7;
            return true;
        }
        return false;
    }
}

bool Lexer::State7() {
    GetChar();
    if (!IsDigit(input_char_) && input_char_ != '+' && input_char_ != '-') return false;
    Append(input_char_);
    fsm_context_.NextState = 8;
    return true;
}

bool Lexer::State8() {
    for (;;) {
        AppendDigitRun();
        if (!GetChar()) return true;
        if (IsDigit(input_char_)) {
            Append(input_char_);
            continue;
        }
        return NumberEnd();
    }
}

// States 9 to 11 read the rest of true, 12 to 15 that of false and 16 to 18 that of null; state 1
// took the first letter.
bool Lexer::State9() { return Word('r', 10, false); }
bool Lexer::State10() { return Word('u', 11, false); }
bool Lexer::State11() { return Word('e', 1, true); }
bool Lexer::State12() { return Word('a', 13, false); }
bool Lexer::State13() { return Word('l', 14, false); }
bool Lexer::State14() { return Word('s', 15, false); }
bool Lexer::State15() { return Word('e', 1, true); }
bool Lexer::State16() { return Word('u', 17, false); }
bool Lexer::State17() { return Word('l', 18, false); }
bool Lexer::State18() { return Word('l', 1, true); }

bool Lexer::State19() { return QuotedString('"', 19, 20); }

bool Lexer::State20() { return ClosingQuote('"'); }

// Handles the character after a backslash and returns to the string state held in StateStack, 19
// or 23. For a u, StateStack is left alone because state 22 needs it to find the way back.
bool Lexer::State21() {
    GetChar();
    switch (input_char_) {
        case 'u':
            fsm_context_.NextState = 22;
            return true;
        case '"':
        case '\'':
        case '/':
        case '\\':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            string_buffer_.push_back(ProcessEscChar(input_char_));
            fsm_context_.NextState = fsm_context_.StateStack;
            return true;
        default:
            return false;
    }
}

// Reads four hexadecimal digits, highest first: "0041" gives 4 * 16 + 1 = 65, the letter A. The
// largest sum is 65535, so the cast to char16_t loses nothing. A surrogate pair written as two
// escapes arrives in two AppendCodeUnit calls.
bool Lexer::State22() {
    int counter = 0;
    int multiplier = 4096;
    unichar_ = 0;
    while (GetChar()) {
        if (!IsHexDigit(input_char_)) return false;
        unichar_ += HexValue(input_char_) * multiplier;
        ++counter;
        multiplier /= 16;
        if (counter == 4) {
            Wtf8::AppendCodeUnit(string_buffer_, static_cast<char16_t>(unichar_));
            fsm_context_.NextState = fsm_context_.StateStack;
            return true;
        }
    }
    return true;
}

bool Lexer::State23() { return QuotedString('\'', 23, 24); }

bool Lexer::State24() { return ClosingQuote('\''); }

bool Lexer::State25() {
    GetChar();
    if (input_char_ == '*') {
        fsm_context_.NextState = 27;
        return true;
    }
    if (input_char_ == '/') {
        fsm_context_.NextState = 26;
        return true;
    }
    return false;
}

bool Lexer::State26() { return SkipTo('\n', 1); }

bool Lexer::State27() { return SkipTo('*', 28); }

bool Lexer::State28() {
    while (GetChar()) {
        if (input_char_ == '*') continue;
        fsm_context_.NextState = input_char_ == '/' ? 1 : 27;
        return true;
    }
    return true;
}

}  // namespace ZOdirid::Data::Json
