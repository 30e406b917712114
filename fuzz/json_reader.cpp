// Parses any bytes, writes the tree and reads the written text back: the tree read back must match
// the first within the writer's precision (floats keep 7 significant digits and doubles 15, so a
// number may move to a neighbour its text cannot tell apart), and from then on every written form,
// compact and pretty-printed, must read and write alike exactly. Malformed input must fail only with
// JsonException.
//
//   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DFK_FUZZ=ON
//   cmake --build build/fuzz --target fuzz_json_reader
//   build/fuzz/fuzz_json_reader CORPUS_DIR fuzz/corpus/json_reader -dict=fuzz/json_reader.dict
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "data/json/JCollection.h"
#include "data/json/JToken.h"
#include "data/json/JValue.h"
#include "data/json/JsonException.h"

namespace {

using ZOdirid::Data::Json::JCollection;
using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JTokenPtr;
using ZOdirid::Data::Json::JValue;
using ZOdirid::Data::Json::RawValue;

void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsFloating(const RawValue& value) {
    return std::holds_alternative<float>(value) || std::holds_alternative<double>(value);
}

double AsDouble(const RawValue& value) {
    return std::holds_alternative<float>(value) ? std::get<float>(value) : std::get<double>(value);
}

// Equal within what the written text keeps: half a unit of the last written digit relative to the
// value, plus one step of the type's smallest subnormal for the rounding on the way back in. A float
// may come back as a double, or a double as a float, when its text lies at the edge of the float range.
bool CloseEnough(const RawValue& first, const RawValue& second) {
    const bool single = std::holds_alternative<float>(first) || std::holds_alternative<float>(second);
    const double relative = single ? 1e-6 : 1e-14;
    const double smallest = single ? std::numeric_limits<float>::denorm_min() : std::numeric_limits<double>::denorm_min();
    const double a = AsDouble(first);
    const double b = AsDouble(second);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b)) + smallest;
}

bool SameValue(const JToken& first, const JToken& second) {
    const RawValue a = static_cast<const JValue&>(first).Value();
    const RawValue b = static_cast<const JValue&>(second).Value();
    if (IsFloating(a) && IsFloating(b)) return CloseEnough(a, b);
    return a == b;
}

bool SameShape(const JToken& first, const JToken& second) {
    if (first.Type() != second.Type() || first.Name() != second.Name()) return false;
    if (first.IsValue()) return SameValue(first, second);
    return (!first.IsObject() && !first.IsArray()) || first.Count() == second.Count();
}

// Walks both trees with an explicit stack: any depth of nesting the reader accepts fits.
bool Matches(const JTokenPtr& first, const JTokenPtr& second) {
    std::vector<std::pair<const JToken*, const JToken*>> pending{{first.get(), second.get()}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        if (!SameShape(*a, *b)) return false;
        if (!a->IsObject() && !a->IsArray()) continue;
        const auto& left = static_cast<const JCollection&>(*a);
        const auto& right = static_cast<const JCollection&>(*b);
        for (std::size_t i = 0; i < static_cast<std::size_t>(left.Count()); ++i)
            pending.emplace_back(left.TokenAt(i).get(), right.TokenAt(i).get());
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JTokenPtr tree;
    try {
        tree = JToken::Parse(text);
    } catch (const JsonException&) {
        return 0;
    }
    if (!tree) return 0;
    const std::string written = tree->ToString();
    Check(tree->Copy()->ToString() == written);
    const JTokenPtr again = JToken::Parse(written);
    const JTokenPtr formatted = JToken::Parse(tree->ToFormatString());
    Check(again != nullptr && formatted != nullptr);
    Check(Matches(tree, again));
    const std::string rewritten = again->ToString();
    Check(formatted->ToString() == rewritten);
    Check(again->ToFormatString() == formatted->ToFormatString());
    return 0;
}
