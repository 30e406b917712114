#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/localization/FormatArg.h"

// The game's texts by localization key, filled from the dictionary files of the current language.
// Main thread only.
class LocalizedDict {
public:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    // The one instance, made on first use.
    static LocalizedDict& Ins();

    // Adds the members of a dictionary file (a JSON object of key to text), looked up in the language's
    // folder first. A missing file is logged and adds nothing; a key already present is logged and takes
    // the later text; a member that is not a string throws and stops the load there.
    void Load(std::string_view path);
    void UnLoad() { Dict.clear(); }

    // The text of key, with the arguments (when there are any) put into its placeholders in the current
    // culture and every "$$$" made a line break. A missing or empty text is logged and the key itself is
    // returned. Placeholders beyond the arguments throw FormatError.
    std::string Localized(std::string_view key, std::span<const FormatArg> args) const;

    Map Dict;
};
