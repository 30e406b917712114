/*
 * Posts forms to the house-ad service and turns each reply into one form of answer: success, data
 * and error. RequestAPI sends the form and handles transport errors, Answer reads the reply's
 * code, and GetAd builds the ad from the data and stores it in the client that asked. DorviAdInfo
 * claims its reward by the same path, starting from BaseForm.
 */
#include "client/GameClient/DorviAds.h"

#include <exception>
#include <optional>
#include <utility>

#include "client/GameClient/Client.h"
#include "client/GameClient/NativeModule.h"
#include "client/GameClient/ServiceRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace GameClient {

namespace {

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JObjectPtr;
using ZOdirid::Data::Json::JTokenPtr;

// Empty: this build shows no house ads.
const engine::Setting<std::string> kServiceUrlSetting{"houseAdServiceUrl", ""};

std::optional<std::string> ServiceBase() {
    return ServiceRequest::Base(kServiceUrlSetting, "[DorviAds]", "house-ad service", "there are no house ads");
}

void Call(const DorviAds::ReplyCallback& onDone, bool success, const JTokenPtr& data, const std::string& error) {
    if (onDone) onDone(success, data, error);
}

// Steps 3 and 4 of a reply: its "data" on code 1, else its message; the JSON model's errors throw.
void Answer(const std::string& text, const DorviAds::ReplyCallback& onDone) {
    const JObjectPtr reply = JObject::OptParse(text, nullptr);
    if (!reply) return Call(onDone, false, nullptr, std::string(DorviAds::EMPTY_REPLY));
    // For example, {"code": 1, "data": {...}} passes the data on, while {"code": 0, "msg": "no
    // ad"} gives false with "no ad". A code or message of the wrong kind throws to the catch in
    // RequestAPI.
    if ((*reply)["code"]->AsInt() == 1) return Call(onDone, true, (*reply)["data"], "");
    Call(onDone, false, nullptr, (*reply)["msg"]->AsString());
}

}  // namespace

engine::io::WebForm DorviAds::BaseForm() {
    const Client* client = Client::Ins().Get();
    engine::io::WebForm form;
    form.AddField("app_id", client ? client->Config.DorviAppID : std::string());
    form.AddField("udid", NativeModule::GetDeviceID());
    return form;
}

void DorviAds::RequestAPI(const engine::io::WebForm& form, std::string_view url, ReplyCallback onDone) {
    ServiceRequest::Post(ServiceBase(), url, form, NO_SERVICE,
                         [onDone = std::move(onDone)](const std::optional<std::string>& error, const ZOdirid::Http::RequestPtr& www) {
                             if (error) {
                                 // Without a service that was said once already.
                                 if (*error != NO_SERVICE) engine::Log::Error(*error);
                                 // The caller is answered here too, so that nobody waits for a
                                 // request that could not be made.
                                 return Call(onDone, false, nullptr, *error);
                             }
                             try {
                                 Answer(www->Text(), onDone);
                             } catch (const std::exception& e) {
                                 engine::Log::Error(e.what());
                                 Call(onDone, false, nullptr, e.what());
                             }
                         });
}

void DorviAds::GetAd(FetchCallback onDone) {
    RequestAPI(BaseForm(), GET_ADV,
               [client = Client::Ins(), onDone = std::move(onDone)](bool success, const JTokenPtr& data, const std::string& error) {
                   if (!success) {
                       if (onDone) onDone(false, nullptr, error);
                       return;
                   }
                   // An ad lacking a required field throws in this constructor, before AdInfo or
                   // onDone is touched. RequestAPI catches it and calls this lambda again with
                   // success false, so the old ad stays and onDone hears the error.
                   auto info = std::make_shared<DorviAdInfo>(*data->AsObject());
                   // A client replaced meanwhile (a restart) keeps its own ads.
                   if (Client* owner = client.Get(); owner && owner->Ads.DorviAds) owner->Ads.DorviAds->AdInfo = info;
                   if (onDone) onDone(true, info, "");
               });
}

bool DorviAds::IsShow() {
    const Client* client = Client::Ins().Get();
    if (!client || !client->Config.AdHideTime) return true;
    // Built anew on each call, so that a hide window changed by a later configuration takes effect
    // at the next question.
    ShowTime = std::make_unique<AdShowTime>(*client->Config.AdHideTime);
    return ShowTime->IsShow();
}

}  // namespace GameClient
