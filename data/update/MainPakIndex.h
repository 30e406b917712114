#pragma once

#include <cstdint>
#include <string>

#include "data/json/JObject.h"

namespace ZOdirid::Update {

// An offer of a new full package of the game.
struct MainPakIndex {
    static constexpr std::string_view DEFAULT_URL = "https://patch.invalid/MainDownload/110.apk";
    static constexpr std::string_view DEFAULT_INFO = "默认整包更新公告";

    MainPakIndex() = default;
    // From a reply: "Version" (versionCode when missing), "URL" (empty), "Info" (empty).
    MainPakIndex(const Data::Json::JObject& data, std::int32_t versionCode)
        : Version(data["Version"]->OptInt(versionCode)), URL(data["URL"]->OptString("")), Info(data["Info"]->OptString("")) {}

    std::int32_t Version = 10000;
    std::string URL = std::string(DEFAULT_URL);
    std::string Info = std::string(DEFAULT_INFO);
};

}  // namespace ZOdirid::Update
