#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/Color.h"
#include "engine/render/Png.h"
#include "support/FakeFormService.h"

namespace testing_support {

// The house-ad service: the ad it offers and the answer to a claim, scripted by the test, and the
// ads' pictures as PNG files.
class FakeHouseAdService : public FakeFormService {
public:
    static constexpr const char* kGetAd = "/api/Adv/get_adv";
    static constexpr const char* kGetReward = "/api/Adv/get_adv_reward";

    // A PNG of that size in colours that hardly compress, so its file is about 4 bytes a pixel.
    static std::string Picture(int width, int height) {
        std::vector<engine::gui::Color32> pixels;
        std::uint32_t noise = 12345;
        for (int i = 0; i < width * height; ++i) {
            noise = noise * 1664525u + 1013904223u;
            pixels.push_back({static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                              static_cast<std::uint8_t>(noise >> 8), 255});
        }
        return engine::render::Png::Encode(width, height, pixels.data());
    }
    // The address of a picture served at the path.
    std::string ServePicture(const std::string& path, int width = 64, int height = 32) {
        return ServeFile(path, Picture(width, height));
    }
    // The fetch offers this ad; "rewarded" is left out when not given.
    void OfferAd(int id, int type, const std::string& url, const std::string& img, std::optional<bool> rewarded = {}) {
        std::string data = "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) + ",\"url\":\"" + url +
                           "\",\"img\":\"" + img + "\"";
        if (rewarded) data += std::string(",\"rewarded\":") + (*rewarded ? "true" : "false");
        SetReply(kGetAd, R"({"code":1,"msg":"","data":)" + data + "}}");
    }
    void AnswerClaim(bool reward) {
        SetReply(kGetReward, std::string(R"({"code":1,"msg":"","data":{"reward":)") + (reward ? "true" : "false") + "}}");
    }
};

}  // namespace testing_support
