/*
 * Holds the client's settings from two kinds of source. The enciphered asset is read through
 * LoadAsset and applied by Set, which fills the version and the debug and TV switches. The native,
 * server and third layers arrive at run time; each is merged into its own JSON object, after which
 * Update derives the remaining fields again through operator[]. The server layer is fed by an
 * event subscription that lasts from the constructor until Unsubscribe.
 */
#include "client/GameClient/ClientConfig.h"

#include "client/GameClient/Defines.h"
#include "data/resources/UResources.h"
#include "data/security/CipherTextError.h"
#include "data/security/DESUtil.h"
#include "engine/core/Log.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/TextAsset.h"

namespace GameClient {

using ZOdirid::Data::Json::JArrayPtr;
using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::Data::Json::JTokenPtr;
using ZOdirid::VantorCenter::VantorCenter;

namespace {

constexpr std::string_view kAsset = "ClientConfig";

std::string Decipher(const engine::res::TextAsset& asset) { return ZOdirid::Security::DESUtil::DefaultDecrypt(asset.Text()); }

// Both a missing asset and a failed decipherment leave as ClientConfigError, so callers have one
// error type to handle for the built-in text.
std::string BuiltInText() {
    const auto asset = engine::res::BuiltinResources::Load<engine::res::TextAsset>(kAsset);
    if (!asset) throw ClientConfigError("The built-in resource \"ClientConfig\" is missing");
    try {
        return Decipher(*asset);
    } catch (const ZOdirid::Security::CipherTextError& e) {
        throw ClientConfigError(std::string("The built-in resource \"ClientConfig\" cannot be deciphered: ") + e.what());
    }
}

// A downloaded asset first; one that does not decipher gives way to the built-in one.
std::string AssetText() {
    const auto loaded = ZOdirid::Update::UResources::Load<engine::res::TextAsset>(kAsset);
    const auto builtIn = engine::res::BuiltinResources::Load<engine::res::TextAsset>(kAsset);
    // When both loads give the same asset there was no download, so it goes straight to the
    // built-in path, where a decipher failure throws instead of logging a warning about a
    // download.
    if (loaded && loaded != builtIn) {
        try {
            return Decipher(*loaded);
        } catch (const ZOdirid::Security::CipherTextError& e) {
            engine::Log::Warning(std::string("The downloaded \"ClientConfig\" cannot be deciphered (") + e.what() +
                                 "): the built-in one is used");
        }
    }
    return BuiltInText();
}

// A rule that keeps the field when the key gives nothing usable.
void Keep(const JTokenPtr& token, bool& field) { field = token->OptBool(field); }
// The field's present value serves as the fallback, so a missing key assigns the field to itself.
void Keep(const JTokenPtr& token, std::string& field) { field = token->OptString(field); }

}  // namespace

ClientConfig::ClientConfig() {
    // The handler captures this, so the subscription must be removed before the object goes;
    // Client does so in OnDestroyed.
    serverSubscription_ = VantorCenter::OnConfigInited().Add([this](const JObjectPtr& config) { UpdateServerConfig(config); });
}

void ClientConfig::Unsubscribe() {
    if (serverSubscription_.IsEmpty()) return;
    VantorCenter::OnConfigInited().Remove(serverSubscription_);
    // Clearing the stored subscription makes a second call return at the first line.
    serverSubscription_ = {};
}

ClientConfig::JObjectPtr ClientConfig::LoadAsset() { return JObject::OptParse(AssetText()); }

// The text is thrown away: only the exceptions matter, and the content is not parsed.
void ClientConfig::CheckBuiltIn() { BuiltInText(); }

// Keys missing from the asset reset their fields to these defaults. The layers and the fields
// filled by Update are untouched.
void ClientConfig::Set(const JObject& data) {
    Version = data["Version"]->OptString("");
    VersionCode = data["VersionCode"]->OptInt(0);
    TVMode = data["TVMode"]->OptBool(false);
    Log = data["Log"]->OptBool(false);
    ShowFPS = data["ShowFPS"]->OptBool(false);
}

ClientConfig::JObjectPtr ClientConfig::ToJson() const {
    auto json = std::make_shared<JObject>();
    json->Set("TVMode", JToken::Create(TVMode));
    json->Set("Log", JToken::Create(Log));
    json->Set("ShowFPS", JToken::Create(ShowFPS));
    return json;
}

// The first layer with a valid token wins: a key in both the third and server layers comes from
// the third. The native token is returned even when invalid, so callers read it through the Opt
// methods with a fallback.
JTokenPtr ClientConfig::operator[](std::string_view name) const {
    if (JTokenPtr third = (*ThirdConfig)[name]; third->IsValid()) return third;
    if (JTokenPtr server = (*ServerConfig)[name]; server->IsValid()) return server;
    return (*NativeConfig)[name];
}

void ClientConfig::UpdateNativeConfig(const JObjectPtr& config) { UpdateLayer(*NativeConfig, config); }
void ClientConfig::UpdateServerConfig(const JObjectPtr& config) { UpdateLayer(*ServerConfig, config); }
void ClientConfig::UpdateThirdConfig(const JObjectPtr& config) { UpdateLayer(*ThirdConfig, config); }

void ClientConfig::UpdateLayer(JObject& layer, const JObjectPtr& config) {
    // A null config changes nothing and skips Update as well.
    if (!config) return;
    layer.Merge(*config);
    Update();
}

// Fields read with a fixed default fall back to it when no layer has the key, while those read
// with Keep hold their last value. Without either key, CanAutoLogin becomes false but SupportSNS
// stays as it was.
void ClientConfig::Update() {
    const ClientConfig& self = *this;
    Keep(self["TypeName"], TypeName);
    CanAutoLogin = self["CanAutoLogin"]->OptBool(false);
    SupportQuit = self["SupportQuit"]->OptBool(false);
    SupportReview = self["SupportReview"]->OptBool(false);
    UseDorvi = self["UseDorvi"]->OptBool(false);
    DorviAppID = self["DorviAppID"]->OptString("");
    IsTelmar = self["IsTelmar"]->OptBool(false);
    Keep(self["SupportFeedback"], SupportFeedback);
    Keep(self["SupportUserCenter"], SupportUserCenter);
    Keep(self["SupportCDKey"], SupportCDKey);
    Keep(self["SupportQRCode"], SupportQRCode);
    Keep(self["SupportShare"], SupportShare);
    Keep(self["SupportLeaderboard"], SupportLeaderboard);
    Keep(self["SupportSNS"], SupportSNS);
    Keep(self["SupportMoreGame"], SupportMoreGame);
    // These two addresses come from VantorCenter, not from the layers, and are read again on every
    // layer update.
    CheckUpdateURL = VantorCenter::CheckUpdateURL();
    FeedbackURL = VantorCenter::FeedBackURL();
    ShareURL = self["share_url"]->OptString(std::string(Defines::VANTOR_SHARE_URL));
    const JTokenPtr adHideTime = self["AdHideTime"];
    // Anything but an array, a missing key included, clears the earlier windows to null.
    AdHideTime = adHideTime->IsArray() ? adHideTime->AsArray() : nullptr;
    // Below 1 the configured value is ignored: the pacing divides by it.
    if (const int inter = self["levelWinNumShowInter"]->OptInt(levelWinNumShowInter); inter >= 1) levelWinNumShowInter = inter;
    Keep(self["SupportEvaluate"], SupportEvaluate);
}

}  // namespace GameClient
