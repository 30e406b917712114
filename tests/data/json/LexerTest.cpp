/*
 * Turns a whole input into one line of readable tokens, so that a lexer case is just an input and
 * its expected token list. Scan sets the two relaxations, pulls tokens until NextToken returns
 * false and has Describe name each one, while an exception ends the list with its message. The
 * table runs as a parameterised suite with one named test per row. Switched-off relaxations and
 * the static helpers are tested apart from it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/json/JsonException.h"
#include "data/json/Lexer.h"
#include "data/json/ParserToken.h"
#include "support/CaseNames.h"

using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::Lexer;
using ZOdirid::Data::Json::ParserToken;

namespace {

std::string Describe(const Lexer& lexer) {
    switch (static_cast<ParserToken>(lexer.Token())) {
        case ParserToken::Number: return "Number(" + std::string(lexer.StringValue()) + ")";
        case ParserToken::CharSeq: return "CharSeq(" + std::string(lexer.StringValue()) + ")";
        case ParserToken::True: return "True";
        case ParserToken::False: return "False";
        case ParserToken::Null: return "Null";
        // Token() holds either a ParserToken value or a character code, so punctuation and the
        // quotes around strings print as themselves.
        default: return std::string(1, static_cast<char>(lexer.Token()));
    }
}

// All tokens of a text, blank-separated; a failure ends the list with "!" and the error text.
std::string Scan(const std::string& text, bool comments = true, bool single_quotes = true) {
    Lexer lexer(text);
    lexer.SetAllowComments(comments);
    lexer.SetAllowSingleQuotedStrings(single_quotes);
    std::string out;
    try {
        // False means the end of the input and not that the text was complete: an open string such
        // as ["abc ends the list after its opening quote without an error.
        while (lexer.NextToken()) {
            if (!out.empty()) out += ' ';
            out += Describe(lexer);
        }
    } catch (const JsonException& e) {
        if (!out.empty()) out += ' ';
        out += '!';
        out += e.what();
    }
    return out;
}

// One row of the table: `what` becomes the test name, `text` goes to the lexer and `tokens` is
// what Scan must return.
struct LexCase {
    const char* what;
    std::string text;
    std::string tokens;
};

// Failure output shows the input text rather than the case's bytes.
void PrintTo(const LexCase& c, std::ostream* out) { json_test::PrintQuoted(c.text, *out); }

class LexerCases : public testing::TestWithParam<LexCase> {};

TEST_P(LexerCases, ScansTokens) { EXPECT_EQ(Scan(GetParam().text), GetParam().tokens) << GetParam().what; }

// A string gives three tokens, opening quote, content and closing quote, and a single-quoted one
// reports double quotes as well. A number is reported once the character after it ends it, so
// "[12" yields only the bracket. Where the input stops inside a word, the error shows U+FFFF, the
// bytes EF BF BF. A surrogate from an escape is kept as three bytes, but the same bytes in the
// input become three U+FFFD. Some literals are split, as in "\xA9" "f", because a hex escape would
// swallow the f as another digit.
const LexCase kLexCases[] = {
    {"punctuation", "{}[],:", "{ } [ ] , :"},
    {"words", "true false null", "True False Null"},
    {"number text kept as scanned", "[-1.5e+3,0,0.25E-2]", "[ Number(-1.5e+3) , Number(0) , Number(0.25E-2) ]"},
    {"leading zero then digit", "[01]", "[ !Invalid character '1' in input string"},
    {"minus then letter", "[-a]", "[ !Invalid character 'a' in input string"},
    {"point then non-digit", "[1.x]", "[ !Invalid character 'x' in input string"},
    {"exponent mark then letter", "[1ex]", "[ !Invalid character 'x' in input string"},
    {"dangling exponent sign completes", "[1e+,", "[ Number(1e+) ,"},
    {"single quotes hold a double quote", "'a\"b'", "\" CharSeq(a\"b) \""},
    {"empty string is three tokens", "\"\"", "\" CharSeq() \""},
    {"escapes", R"("\"\\\/\b\f\n\r\t\'")", "\" CharSeq(\"\\/\b\f\n\r\t') \""},
    {"unicode escape", R"("\u00e9\u00C9")", "\" CharSeq(\xC3\xA9\xC3\x89) \""},
    {"plain text around escapes", R"("ab\ncd\u00e9f")", "\" CharSeq(ab\ncd\xC3\xA9" "f) \""},
    {"unknown escape", R"("\q")", "\" !Invalid character 'q' in input string"},
    {"bad hex digit", R"("\u00g0")", "\" !Invalid character 'g' in input string"},
    {"line comment", "[1 // x ] y\n,2]", "[ Number(1) , Number(2) ]"},
    {"block comment with stars", "[/* a ** b ***/1]", "[ Number(1) ]"},
    {"capital T", "True", "!Invalid character 'T' in input string"},
    {"open string at the end", "[\"abc", "[ \""},
    {"number ends the input", "[12", "["},
    {"word cut at the end", "tru", "!Invalid character '\xEF\xBF\xBF' in input string"},
    {"zero ends the input", "0", "!Invalid character '\xEF\xBF\xBF' in input string"},
    {"white space 9 to 13", "\t\n\v\f\r [", "["},
    {"raw control characters in strings", "\"a\tb\x01\"", "\" CharSeq(a\tb\x01) \""},
    {"byte-order mark skipped", "\xEF\xBB\xBF[]", "[ ]"},
    {"invalid bytes become U+FFFD", "\"a\xFF\xC3\"", "\" CharSeq(a\xEF\xBF\xBD\xEF\xBF\xBD) \""},
    {"non-ASCII outside a string", "[\xE4\xB8\xAD]", "[ !Invalid character '\xE4\xB8\xAD' in input string"},
    {"UTF-8 text kept", "\"\xE4\xB8\xAD\xF0\x9F\x98\x80\"", "\" CharSeq(\xE4\xB8\xAD\xF0\x9F\x98\x80) \""},
    {"surrogate pair escapes join", R"("\uD83D\uDE00")", "\" CharSeq(\xF0\x9F\x98\x80) \""},
    {"lone surrogate kept as WTF-8", R"("\uDE00\uD83D")", "\" CharSeq(\xED\xB8\x80\xED\xA0\xBD) \""},
    {"encoded surrogate in input is invalid", "\"\xED\xA0\x80\"", "\" CharSeq(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD) \""},
    {"a number ends only at blanks or , ] }", "[1/", "[ !Invalid character '/' in input string"},
    {"words need no separator", "[truefalse]", "[ True False ]"},
};

// Test names keep only the letters and digits of `what`, and GoogleTest needs them unique, so two
// descriptions must differ in more than punctuation or spacing.
INSTANTIATE_TEST_SUITE_P(Lexer, LexerCases, testing::ValuesIn(kLexCases), json_test::NamedByWhat());

TEST(Lexer, SwitchedOffRelaxationsFailOnTheirCharacter) {
    EXPECT_EQ(Scan("[/*x*/]", false), "[ !Invalid character '/' in input string");
    // The error names the quote itself, since with the relaxation off a string can't begin there.
    EXPECT_EQ(Scan("['a']", true, false), "[ !Invalid character ''' in input string");
}

TEST(Lexer, HexValueAndEscapeHelpers) {
    EXPECT_EQ(Lexer::HexValue('7'), 7);
    EXPECT_EQ(Lexer::HexValue('b'), 11);
    EXPECT_EQ(Lexer::HexValue('F'), 15);
    // HexValue doesn't reject other characters: 'g' gives 103 - 48 = 55, so a result above 15
    // means the input was no hex digit.
    EXPECT_EQ(Lexer::HexValue('g'), 'g' - '0');
    EXPECT_EQ(Lexer::ProcessEscChar('n'), '\n');
    EXPECT_EQ(Lexer::ProcessEscChar('/'), '/');
    // An unknown escape letter yields '?' here, whereas scanning "\q" throws.
    EXPECT_EQ(Lexer::ProcessEscChar('x'), '?');
}

}  // namespace
