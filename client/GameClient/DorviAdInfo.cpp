/*
 * Builds a house ad from the service's JSON, fetches its picture and claims its reward. A picture
 * goes from the download through decoding to the texture, then to the QR code, and is saved to
 * disk last. Both requests hold the ad only weakly, so a pending reply does not keep a dropped ad
 * alive, while the caller's callback still runs. The ad must therefore be owned by a shared_ptr:
 * otherwise the weak pointer is empty and the reply changes nothing in it.
 */
#include "client/GameClient/DorviAdInfo.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "client/GameClient/DorviAds.h"
#include "data/resources/UResources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/io/ServiceAddress.h"
#include "engine/render/ImageAssets.h"
#include "engine/render/Png.h"
#include "lobby/UI/CommonTip.h"
#include "ui/QRGenerator.h"

namespace GameClient {

namespace {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JTokenPtr;
using ZOdirid::Update::UResources;

// The service names the picture: a larger download is no picture of an ad.
const engine::Setting<std::int32_t> kPictureMaxBytesSetting{"houseAdPictureMaxBytes", 8 << 20, 1, 1 << 30};

void LogFailure(const std::string& error) { engine::Log::Error("Download Texture Fail! Error:" + error); }

}  // namespace

// Members are initialised in the order of their declaration, so ID is set by the time texturePath
// uses it: ad 7 gets the path "ADImages/7" below the data directory.
DorviAdInfo::DorviAdInfo(const JObject& json)
    : ID(json["id"]->AsInt()),
      ADType(static_cast<DorviAdType>(json["type"]->AsInt())),
      ADUrl(json["url"]->AsString()),
      ImageUrl(json["img"]->AsString()),
      IsRewarded(json["rewarded"]->OptBool(false)),
      texturePath((engine::Engine::Current().DataDir() / "ADImages" / std::to_string(ID)).string()) {}

// Writes the same five keys the constructor reads, so an equal ad can be built from the result;
// the textures are left out.
ZOdirid::Data::Json::JObjectPtr DorviAdInfo::ToJson() const {
    auto json = std::make_shared<JObject>();
    json->Set("id", JToken::Create(ID));
    json->Set("type", JToken::Create(static_cast<int>(ADType)));
    json->Set("url", JToken::Create(ADUrl));
    json->Set("img", JToken::Create(ImageUrl));
    json->Set("rewarded", JToken::Create(IsRewarded));
    return json;
}

void DorviAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
    if (ADTexture || ImageUrl.empty()) {
        if (onDone) onDone();
        return;
    }
    // The service names the address: it may not make the game read its own files or leave https.
    if (!engine::io::ServiceAddress::IsAllowed(ImageUrl)) {
        LogFailure("Not reading \"" + ImageUrl + "\": it is no https address");
        if (onDone) onDone();
        return;
    }
    // The default limit of 8 << 20 is 8388608 bytes.
    const ZOdirid::Update::DownloadLimits limits{
        .maxBytes = static_cast<std::uint64_t>(kPictureMaxBytesSetting.Get()),
        .secureOnly = engine::io::ServiceAddress::IsSecureOnly(ImageUrl)};
    UResources::LoadAssetAsync(
        texturePath, ImageUrl,
        [self = weak_from_this(), onDone = std::move(onDone)](const std::shared_ptr<engine::io::WebRequest>& request) {
            // onDone stands outside this check, so a caller waiting for the picture goes on even
            // when the ad is gone.
            if (std::shared_ptr<DorviAdInfo> info = self.lock()) info->OnPicture(request);
            if (onDone) onDone();
        },
        limits);
}

// A null request, a failed transfer and undecodable bytes all end as one error text and no
// picture. Only bytes that decoded reach SaveAsset, so a broken download is not saved from here.
void DorviAdInfo::OnPicture(const std::shared_ptr<engine::io::WebRequest>& request) {
    std::string error = request ? request->Error() : std::string("there is no request");
    std::shared_ptr<engine::gui::Texture> picture;
    if (error.empty()) {
        try {
            picture = engine::render::ImageAssets::ToTexture(engine::render::Png::Decode(request->Bytes(), ImageUrl),
                                                             "ADTexture");
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!picture) return LogFailure(error);
    ADTexture = std::move(picture);
    // Must follow the assignment above: MergeQRCode returns without a code while ADTexture is
    // null.
    MergeQRCode();
    UResources::SaveAsset(texturePath, ImageUrl, request);
}

void DorviAdInfo::GetReward(std::function<void(bool)> onDone) {
    engine::io::WebForm form = DorviAds::BaseForm();
    form.AddField("adv_id", std::to_string(ID));
    DorviAds::RequestAPI(form, DorviAds::GET_ADV_REWARD,
                         [self = weak_from_this(), onDone = std::move(onDone)](bool success, const JTokenPtr& data,
                                                                              const std::string& error) {
                             if (!success) {
                                 UI::CommonTip::Show(error);
                                 if (onDone) onDone(false);
                                 return;
                             }
                             // Claimed, whatever the service says of the reward.
                             if (std::shared_ptr<DorviAdInfo> info = self.lock()) info->IsRewarded = true;
                             const bool rewarded = (*data)["reward"]->AsBool();
                             if (onDone) onDone(rewarded);
                         });
}

void DorviAdInfo::MergeQRCode() {
    if (ADUrl.empty() || !ADTexture) return;
    QRCodeTexture = ZOdirid::QR::QRGenerator::EncodeString(ADUrl);
}

}  // namespace GameClient
