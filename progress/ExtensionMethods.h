#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JArray.h"
#include "data/json/JToken.h"
#include "engine/gui/Color.h"
#include "progress/Dictionary.h"

// Conversions between the game's maps and the JSON text of its plain save values. Maps are written as
// arrays of objects, one per entry, in the map's order; numbers are JSON integers. The readers fail
// with the JSON model's errors on malformed text and with std::invalid_argument on a key that occurs
// twice.
class ExtensionMethods {
public:
    using JTokenPtr = ZOdirid::Data::Json::JTokenPtr;

    // [{"dict_key": key, "dict_value": value}, …]: the star map.
    static JTokenPtr ToJson_Int_Int(const Dictionary<int>& dict);
    static Dictionary<int> FromJson_Int_Int(std::string_view text);
    // [{"dict_key": key, "dict_value": [numbers]}, …]: the item levels.
    static JTokenPtr DictIntToIntArr(const Dictionary<std::vector<int>>& dict);
    static Dictionary<std::vector<int>> DictFromJson(std::string_view text);

    // The same text as ToJson_Int_Int.
    static JTokenPtr ToJsonDic(const Dictionary<int>& dict);
    // [{"gameDiff": key, "maxLevel": value}, …]
    static JTokenPtr ToJson(const Dictionary<int>& gameDiffAndMaxLevel);
    // [{"levelId": key, "isLocked": value}, …]
    static JTokenPtr ToJson(const Dictionary<bool>& dict);
    // [{"gameDiff": key, "levelList": [numbers]}, …]
    static JTokenPtr ToJson(const Dictionary<std::vector<int>>& diff2Index);
    // The elements in the set's order.
    static JTokenPtr ToJson(const std::set<std::string>& set);
    static JTokenPtr ToJson(const std::set<int>& set);
    // [r, g, b]; alpha is not written.
    static JTokenPtr ToJson(const engine::gui::Color& color);
    template <class T>
    static JTokenPtr ListToJson(const std::vector<T>& list) {
        return std::make_shared<ZOdirid::Data::Json::JArray>(list);
    }

    // Marks the first free one of the four sequence places: finds the first 0 among entries 0 … 3,
    // writes its 1-based position there and returns it; 0 when none of them is 0.
    static int GetCutSeqIndex(std::span<int> seqArray);
};
