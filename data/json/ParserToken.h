#pragma once

#include <cstdint>

namespace ZOdirid::Data::Json {

// Grammar symbols of the reader. Their values lie above every 16-bit character code, so one int on
// the reader's stack holds either an expected character or a symbol. Number to CharSeq are also
// lexer tokens; Char is used only inside the lexer.
enum class ParserToken : std::int32_t {
    None = 65536,
    Number,
    True,
    False,
    Null,
    CharSeq,
    Char,
    Text,
    Object,
    ObjectPrime,
    Pair,
    PairRest,
    Array,
    ArrayPrime,
    Value,
    ValueRest,
    String,
    End,
    Epsilon,
};

}  // namespace ZOdirid::Data::Json
