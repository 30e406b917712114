// Parses any bytes, writes the tree, parses the written text and writes it again: the two written
// forms must be equal, compact and pretty-printed alike. Malformed input must fail only with
// JsonException.
//
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DFK_FUZZ=ON
//   cmake --build build/fuzz --target fuzz_json_reader
//   build/fuzz/fuzz_json_reader CORPUS_DIR fuzz/corpus/json_reader -dict=fuzz/json_reader.dict
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/json/JToken.h"
#include "data/json/JsonException.h"

namespace {

using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::JToken;

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ZOdirid::Data::Json::JTokenPtr tree;
    try {
        tree = JToken::Parse(text);
    } catch (const JsonException&) {
        return 0;
    }
    if (!tree) return 0;
    const std::string written = tree->ToString();
    const std::string formatted = tree->ToFormatString();
    const auto again = JToken::Parse(written);
    Check(again != nullptr);
    Check(again->ToString() == written);
    Check(again->ToFormatString() == formatted);
    Check(JToken::Parse(formatted)->ToString() == written);
    Check(tree->Copy()->ToString() == written);
    return 0;
}
