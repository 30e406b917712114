/*
 * Writes the game's integer-keyed maps, sets and colours as JSON trees and reads two kinds of map
 * back from text. The map writers share one template and differ in the member names they pass to
 * it; the two readers share another that takes a converter for the value. The readers look for
 * dict_key and dict_value, so maps written under other names are output only.
 */
#include "progress/ExtensionMethods.h"

#include <algorithm>
#include <memory>

#include "data/json/JObject.h"
#include "data/json/JsonException.h"

namespace {

using ZOdirid::Data::Json::JArray;
using ZOdirid::Data::Json::JArrayPtr;
using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JsonException;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JTokenPtr;

// Writers and readers share these names, so changing either one leaves text saved earlier
// unreadable.
constexpr const char* kKey = "dict_key";
constexpr const char* kValue = "dict_value";

template <class V>
JTokenPtr EntriesToJson(const Dictionary<V>& dict, const char* keyName, const char* valueName) {
    auto array = std::make_shared<JArray>();
    for (const auto& [key, value] : dict) {
        auto entry = std::make_shared<JObject>();
        entry->Set(keyName, JToken::Create(key));
        entry->Set(valueName, JToken::Create(value));
        array->Add(entry);
    }
    return array;
}

// The read argument turns one value token into a V: AsInt for plain numbers, IntList for lists.
// Entries go in through Add in array order, so the map's order survives a round trip and a
// repeated key throws, where Set would quietly keep the last value.
template <class V, class Read>
Dictionary<V> EntriesFromJson(std::string_view text, Read read) {
    JTokenPtr root = JToken::Parse(text);
    // The root is dereferenced next, so text that yields no token has to stop here.
    if (!root) throw JsonException("The saved map text holds no JSON value");
    JArrayPtr array = root->AsArray();
    Dictionary<V> dict;
    for (std::int32_t i = 0; i < array->Count(); ++i) {
        const JTokenPtr entry = (*array)[i];
        dict.Add((*entry)[kKey]->AsInt(), read((*entry)[kValue]));
    }
    return dict;
}

std::vector<int> IntList(const JTokenPtr& token) {
    return token->AsArray()->ToList<int>([](const JTokenPtr& item) { return item->AsInt(); });
}

}  // namespace

JTokenPtr ExtensionMethods::ToJson_Int_Int(const Dictionary<int>& dict) { return EntriesToJson(dict, kKey, kValue); }

Dictionary<int> ExtensionMethods::FromJson_Int_Int(std::string_view text) {
    return EntriesFromJson<int>(text, [](const JTokenPtr& value) { return value->AsInt(); });
}

JTokenPtr ExtensionMethods::DictIntToIntArr(const Dictionary<std::vector<int>>& dict) {
    return EntriesToJson(dict, kKey, kValue);
}

Dictionary<std::vector<int>> ExtensionMethods::DictFromJson(std::string_view text) {
    return EntriesFromJson<std::vector<int>>(text, &IntList);
}

JTokenPtr ExtensionMethods::ToJsonDic(const Dictionary<int>& dict) { return ToJson_Int_Int(dict); }

JTokenPtr ExtensionMethods::ToJson(const Dictionary<int>& gameDiffAndMaxLevel) {
    return EntriesToJson(gameDiffAndMaxLevel, "gameDiff", "maxLevel");
}

JTokenPtr ExtensionMethods::ToJson(const Dictionary<bool>& dict) { return EntriesToJson(dict, "levelId", "isLocked"); }

JTokenPtr ExtensionMethods::ToJson(const Dictionary<std::vector<int>>& diff2Index) {
    return EntriesToJson(diff2Index, "gameDiff", "levelList");
}

JTokenPtr ExtensionMethods::ToJson(const std::set<std::string>& set) { return std::make_shared<JArray>(set); }

JTokenPtr ExtensionMethods::ToJson(const std::set<int>& set) { return std::make_shared<JArray>(set); }

JTokenPtr ExtensionMethods::ToJson(const engine::gui::Color& color) {
    return std::make_shared<JArray>(std::vector<float>{color.r, color.g, color.b});
}

// For example [1, 0, 3, 0] becomes [1, 2, 3, 0] and gives 2, while [1, 2, 3, 4, 0] stays as it is
// and gives 0, because entries past the fourth are not looked at. The min keeps a shorter span
// within its bounds.
int ExtensionMethods::GetCutSeqIndex(std::span<int> seqArray) {
    const std::size_t places = std::min<std::size_t>(seqArray.size(), 4);
    for (std::size_t i = 0; i < places; ++i) {
        if (seqArray[i] != 0) continue;
        seqArray[i] = static_cast<int>(i) + 1;
        return seqArray[i];
    }
    return 0;
}
