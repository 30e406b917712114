#include "data/json/JsonReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "data/json/JsonException.h"
#include "data/json/ParserToken.h"

namespace ZOdirid::Data::Json {

namespace {

constexpr std::int32_t Sym(ParserToken token) { return static_cast<std::int32_t>(token); }

constexpr std::int32_t kDq = '"';

// One entry of the parse table: the sequence that replaces the symbol on top of the stack, its
// leftmost item ending on top. A count of 0 is Epsilon; -1 means the table has no entry.
struct Production {
    std::int8_t count = -1;
    std::array<std::int32_t, 3> items{};
};

constexpr Production P(std::int32_t a) { return {1, {a, 0, 0}}; }
constexpr Production P(std::int32_t a, std::int32_t b) { return {2, {a, b, 0}}; }
constexpr Production P(std::int32_t a, std::int32_t b, std::int32_t c) { return {3, {a, b, c}}; }
constexpr Production kEpsilon{0, {}};
constexpr Production kNone{};

// Columns of the table, one per lexer token the grammar knows: the seven characters, then the
// symbols Number, True, False and Null.
constexpr int kColumns = 11;
constexpr std::array<std::int8_t, 128> kCharColumns = [] {
    std::array<std::int8_t, 128> columns{};
    columns.fill(-1);
    columns[kDq] = 0;
    columns['['] = 1;
    columns[']'] = 2;
    columns['{'] = 3;
    columns['}'] = 4;
    columns[','] = 5;
    columns[':'] = 6;
    return columns;
}();

constexpr int Column(std::int32_t input) {
    if (input >= 0 && input < 128) return kCharColumns[static_cast<std::size_t>(input)];
    const std::int32_t symbol = input - Sym(ParserToken::Number);
    return symbol >= 0 && symbol < 4 ? 7 + symbol : -1;
}

using Row = std::array<Production, kColumns>;

// Rows for the symbols Text ... String, in the order of ParserToken.
constexpr std::array<Row, 10> ParseTable() {
    constexpr auto kValue = Sym(ParserToken::Value);
    constexpr auto kValueRest = Sym(ParserToken::ValueRest);
    constexpr auto kPair = Sym(ParserToken::Pair);
    constexpr auto kPairRest = Sym(ParserToken::PairRest);
    constexpr auto kString = Sym(ParserToken::String);
    constexpr Production array_prime_value = P(kValue, kValueRest, ']');
    //                       DQ  [  ]  {  }  ,  :  Number True False Null
    return {{
        // Text
        {kNone, P(Sym(ParserToken::Array)), kNone, P(Sym(ParserToken::Object)), kNone, kNone, kNone, kNone,
         kNone, kNone, kNone},
        // Object
        {kNone, kNone, kNone, P('{', Sym(ParserToken::ObjectPrime)), kNone, kNone, kNone, kNone, kNone, kNone,
         kNone},
        // ObjectPrime
        {P(kPair, kPairRest, '}'), kNone, kNone, kNone, P('}'), kNone, kNone, kNone, kNone, kNone, kNone},
        // Pair
        {P(kString, ':', kValue), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
        // PairRest
        {kNone, kNone, kNone, kNone, kEpsilon, P(',', kPair, kPairRest), kNone, kNone, kNone, kNone, kNone},
        // Array
        {kNone, P('[', Sym(ParserToken::ArrayPrime)), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
         kNone},
        // ArrayPrime
        {array_prime_value, array_prime_value, P(']'), array_prime_value, kNone, kNone, kNone, array_prime_value,
         array_prime_value, array_prime_value, array_prime_value},
        // Value
        {P(kString), P(Sym(ParserToken::Array)), kNone, P(Sym(ParserToken::Object)), kNone, kNone, kNone,
         P(Sym(ParserToken::Number)), P(Sym(ParserToken::True)), P(Sym(ParserToken::False)),
         P(Sym(ParserToken::Null))},
        // ValueRest
        {kNone, kNone, kEpsilon, kNone, kNone, P(',', kValue, kValueRest), kNone, kNone, kNone, kNone, kNone},
        // String
        {P(kDq, Sym(ParserToken::CharSeq), kDq), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone,
         kNone},
    }};
}

constexpr std::array<Row, 10> kParseTable = ParseTable();

constexpr const Production* Lookup(std::int32_t symbol, int column) {
    const std::int32_t row = symbol - Sym(ParserToken::Text);
    if (row < 0 || row >= 10 || column < 0) return nullptr;
    const Production& entry = kParseTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return entry.count < 0 ? nullptr : &entry;
}

constexpr bool IsGrammarSymbol(std::int32_t symbol) { return symbol >= Sym(ParserToken::Text); }

// A table entry followed through its leftmost grammar symbols until a character or a lexer symbol
// leads, as the stack would go through them one by one: what stays on the stack (bottom first),
// the leading item, which is the input and consumed at once (0 when the entry is Epsilon), and
// whether a Pair was taken on the way.
struct Step {
    bool valid = false;
    bool pair = false;
    std::int32_t lead = 0;
    std::int8_t count = 0;
    std::array<std::int32_t, 8> items{};
};

constexpr Step Expand(std::int32_t symbol, int column, std::int32_t input) {
    Step step;
    step.pair = symbol == Sym(ParserToken::Pair);
    const Production* entry = Lookup(symbol, column);
    if (entry == nullptr) return step;
    // Leftmost item last, like the stack.
    std::array<std::int32_t, 16> sequence{};
    std::size_t size = 0;
    auto push = [&](const Production& production) {
        for (int i = production.count - 1; i >= 0; --i) sequence[size++] = production.items[static_cast<std::size_t>(i)];
    };
    push(*entry);
    while (size > 0 && IsGrammarSymbol(sequence[size - 1])) {
        const std::int32_t leftmost = sequence[--size];
        if (leftmost == Sym(ParserToken::Pair)) step.pair = true;
        const Production* next = Lookup(leftmost, column);
        if (next == nullptr) return step;
        push(*next);
    }
    if (size > 0 && sequence[size - 1] == input) {
        step.lead = input;
        --size;
    }
    step.valid = true;
    step.count = static_cast<std::int8_t>(size);
    for (std::size_t i = 0; i < size; ++i) step.items[i] = sequence[i];
    return step;
}

// The input a column stands for.
constexpr std::int32_t ColumnInput(int column) {
    constexpr std::array<std::int32_t, 7> kChars = {kDq, '[', ']', '{', '}', ',', ':'};
    return column < 7 ? kChars[static_cast<std::size_t>(column)] : Sym(ParserToken::Number) + (column - 7);
}

constexpr std::array<std::array<Step, kColumns>, 10> kSteps = [] {
    std::array<std::array<Step, kColumns>, 10> steps{};
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < kColumns; ++column)
            steps[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                Expand(Sym(ParserToken::Text) + row, column, ColumnInput(column));
    return steps;
}();

const Step* StepFor(std::int32_t symbol, int column) {
    const std::int32_t row = symbol - Sym(ParserToken::Text);
    if (row < 0 || row >= 10 || column < 0) return nullptr;
    const Step& step = kSteps[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    return step.valid ? &step : nullptr;
}

// A grammar symbol shows by its name, a character by its decimal code.
std::string InputName(std::int32_t input) {
    static constexpr std::array<std::string_view, 19> kNames = {
        "None",        "Number", "True",     "False",      "Null",  "CharSeq", "Char",
        "Text",        "Object", "ObjectPrime", "Pair",    "PairRest", "Array", "ArrayPrime",
        "Value",       "ValueRest", "String", "End",       "Epsilon",
    };
    const std::int32_t index = input - Sym(ParserToken::None);
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size()))
        return std::string(kNames[static_cast<std::size_t>(index)]);
    return std::to_string(input);
}

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// An integer of up to nine digits, which always fits 32 bits: the commonest number, read without
// the general parse.
std::optional<std::int32_t> ShortInteger(std::string_view number) {
    const char* at = number.data();
    const char* const end = at + number.size();
    const bool negative = at != end && *at == '-';
    at += negative ? 1 : 0;
    if (end - at < 1 || end - at > 9) return std::nullopt;
    std::int32_t value = 0;
    for (; at != end; ++at) {
        const auto digit = static_cast<unsigned>(*at) - '0';
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<std::int32_t>(digit);
    }
    return negative ? -value : value;
}

bool IsFractional(std::string_view number) {
    for (const char c : number)
        if (c == '.' || c == 'e' || c == 'E') return true;
    return false;
}

std::string ReadAll(std::istream* source) {
    if (source == nullptr) throw std::invalid_argument("reader");
    return std::string(std::istreambuf_iterator<char>(*source), std::istreambuf_iterator<char>());
}

}  // namespace

JsonReader::JsonReader(std::string_view text) : lexer_(text) { StartText(); }

JsonReader::JsonReader(std::istream& reader) : JsonReader(nullptr, &reader) {}

JsonReader::JsonReader(std::unique_ptr<std::istream> reader) : JsonReader(std::move(reader), nullptr) {}

JsonReader::JsonReader(std::unique_ptr<std::istream> owned, std::istream* source)
    : owned_reader_(std::move(owned)),
      stream_text_(ReadAll(source != nullptr ? source : owned_reader_.get())),
      lexer_(stream_text_) {
    StartText();
}

void JsonReader::StartText() {
    // Room for a few levels of nesting up front; deeper text grows the stack.
    automaton_stack_.reserve(64);
    automaton_stack_.clear();
    automaton_stack_.push_back(Sym(ParserToken::End));
    automaton_stack_.push_back(Sym(ParserToken::Text));
}

inline bool JsonReader::ReadToken() {
    if (end_of_input_) return false;
    if (!lexer_.NextToken()) {
        Close();
        return false;
    }
    current_input_ = lexer_.Token();
    current_column_ = Column(current_input_);
    return true;
}

// Called for every token read: kept inline in the loop of Read.
inline void JsonReader::ProcessSymbol() {
    switch (current_symbol_) {
        case Sym(ParserToken::Number):
            if (const auto value = ShortInteger(lexer_.StringValue())) {
                token_ = JsonToken::Int;
                token_value_ = *value;
            } else {
                ProcessNumber(lexer_.StringValue());
            }
            parser_return_ = true;
            return;
        case '[':
            token_ = JsonToken::ArrayStart;
            parser_return_ = true;
            return;
        case ']':
            token_ = JsonToken::ArrayEnd;
            parser_return_ = true;
            return;
        case '{':
            token_ = JsonToken::ObjectStart;
            parser_return_ = true;
            return;
        case '}':
            token_ = JsonToken::ObjectEnd;
            parser_return_ = true;
            return;
        case kDq:
            if (parser_in_string_) {
                parser_in_string_ = false;
                parser_return_ = true;
            } else {
                if (token_ == JsonToken::None) token_ = JsonToken::String;
                parser_in_string_ = true;
            }
            return;
        case Sym(ParserToken::CharSeq):
            token_value_ = std::string(lexer_.StringValue());
            return;
        case Sym(ParserToken::True):
        case Sym(ParserToken::False):
            token_ = JsonToken::Boolean;
            token_value_ = current_symbol_ == Sym(ParserToken::True);
            parser_return_ = true;
            return;
        case Sym(ParserToken::Null):
            token_ = JsonToken::Null;
            parser_return_ = true;
            return;
        default:
            return;
    }
}

bool JsonReader::Read() {
    if (end_of_input_) return false;
    if (end_of_json_) {
        end_of_json_ = false;
        StartText();
    }
    parser_in_string_ = false;
    parser_return_ = false;
    token_ = JsonToken::None;
    token_value_ = std::monostate();
    if (!read_started_) {
        read_started_ = true;
        if (!ReadToken()) return false;
    }
    for (;;) {
        if (parser_return_) {
            if (automaton_stack_.back() == Sym(ParserToken::End)) end_of_json_ = true;
            return true;
        }
        current_symbol_ = automaton_stack_.back();
        automaton_stack_.pop_back();
        if (current_symbol_ != current_input_) {
            // Of the grammar's own symbols only Pair does anything when taken from the stack; the
            // step does that and pushes what stays, and its leading item is the input.
            const Step* step = StepFor(current_symbol_, current_column_);
            if (step == nullptr) throw JsonException::InvalidToken(InputName(current_input_));
            if (step->pair) token_ = JsonToken::PropertyName;
            for (int i = 0; i < step->count; ++i) automaton_stack_.push_back(step->items[static_cast<std::size_t>(i)]);
            if (step->lead == 0) continue;
            current_symbol_ = step->lead;
        }
        ProcessSymbol();
        if (!ReadToken()) {
            if (automaton_stack_.back() != Sym(ParserToken::End))
                throw JsonException("Input doesn't evaluate to proper JSON text");
            return parser_return_;
        }
    }
}

void JsonReader::Close() {
    if (end_of_input_) return;
    end_of_json_ = true;
    end_of_input_ = true;
    owned_reader_.reset();
}

std::string JsonReader::TakeString() {
    if (auto* text = std::get_if<std::string>(&token_value_)) return std::move(*text);
    return {};
}



// A number with a point or an exponent is a Float when it fits the float range, else a Double;
// otherwise the narrowest integer kind that holds it. A text none of them holds reads as 0.
void JsonReader::ProcessNumber(std::string_view number) {
    if (IsFractional(number)) {
        float f = 0;
        if (ParseWhole(number, f) && std::isfinite(f)) {
            token_ = JsonToken::Float;
            token_value_ = f;
            return;
        }
        double d = 0;
        if (ParseWhole(number, d)) {
            token_ = JsonToken::Double;
            token_value_ = d;
            return;
        }
    }
    std::int32_t n32 = 0;
    std::int64_t n64 = 0;
    std::uint64_t u64 = 0;
    if (ParseWhole(number, n32)) {
        token_ = JsonToken::Int;
        token_value_ = n32;
    } else if (ParseWhole(number, n64)) {
        token_ = JsonToken::Long;
        token_value_ = n64;
    } else if (ParseWhole(number, u64)) {
        token_ = JsonToken::Long;
        token_value_ = u64;
    } else {
        token_ = JsonToken::Int;
        token_value_ = std::int32_t{0};
    }
}

}  // namespace ZOdirid::Data::Json
