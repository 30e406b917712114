#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/GameClient/DorviAdType.h"
#include "data/json/IToJson.h"
#include "data/json/JObject.h"
#include "engine/gui/Texture.h"
#include "engine/io/WebRequest.h"

namespace GameClient {

// One house ad as the service offered it, with its picture (cached on disk by address) and the QR
// code of its address once the picture has loaded.
class DorviAdInfo : public ZOdirid::Data::Json::IToJson, public std::enable_shared_from_this<DorviAdInfo> {
public:
    // From the reply's "data": "id", "type", "url" and "img" must be there with their kinds (the JSON
    // model's type error otherwise); "rewarded" is false when absent.
    explicit DorviAdInfo(const ZOdirid::Data::Json::JObject& json);

    ZOdirid::Data::Json::JObjectPtr ToJson() const override;

    // Loads the picture, then onDone (at once when it is loaded already or there is none). An address
    // other than https (or loopback http behind the test setting) is never read, and a download larger
    // than "houseAdPictureMaxBytes" fails; a failure is logged and leaves no picture and no QR code.
    void LoadADTextureAysnc(std::function<void()> onDone);
    // Claims the reward; on success the ad counts as claimed and onDone hears whether the service
    // granted it. On failure the tip shows the error and onDone hears false.
    void GetReward(std::function<void(bool)> onDone);
    // The QR code of the address, black on white, once the picture has loaded.
    void MergeQRCode();

    int ID = 0;
    DorviAdType ADType = DorviAdType::Install;
    std::string ADUrl;
    std::string ImageUrl;
    bool IsRewarded = false;
    std::shared_ptr<engine::gui::Texture> ADTexture;
    std::shared_ptr<engine::gui::Texture> QRCodeTexture;
    std::string texturePath;

private:
    void OnPicture(const std::shared_ptr<engine::io::WebRequest>& request);
};

}  // namespace GameClient
