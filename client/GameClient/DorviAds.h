#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/GameClient/AdShowTime.h"
#include "client/GameClient/DorviAdInfo.h"
#include "data/json/JToken.h"
#include "engine/io/WebForm.h"

namespace GameClient {

// The house-ad client of TV mode: fetches one ad at a time from the maker's house-ad service
// (setting "houseAdServiceUrl"; empty means none, and every request then fails at the next frame).
class DorviAds {
public:
    using FetchCallback = std::function<void(bool success, const std::shared_ptr<DorviAdInfo>& info, const std::string& error)>;
    using ReplyCallback = std::function<void(bool success, const ZOdirid::Data::Json::JTokenPtr& data, const std::string& error)>;

    static constexpr std::string_view GET_ADV = "/api/Adv/get_adv";
    static constexpr std::string_view GET_ADV_REWARD = "/api/Adv/get_adv_reward";
    static constexpr std::string_view EMPTY_REPLY = "返回值为空";
    // The error of a request made while no house-ad service is set.
    static constexpr std::string_view NO_SERVICE = "No house-ad service is set";

    // Fetches once, for nobody.
    void Start() { GetAd(nullptr); }
    // A success replaces AdInfo; a failure keeps it.
    void GetAd(FetchCallback onDone);
    // Outside the configured hide window, or always without one.
    bool IsShow();

    // Posts the form to the service's path; onDone hears the reply's "data" when its "code" is 1,
    // else its "msg", "返回值为空" for a reply that is no JSON object, or the error of the transport
    // or of handling the reply.
    static void RequestAPI(const engine::io::WebForm& form, std::string_view url, ReplyCallback onDone);
    // The form fields every request starts with: "app_id" and "udid".
    static engine::io::WebForm BaseForm();

    std::shared_ptr<DorviAdInfo> AdInfo;
    std::unique_ptr<AdShowTime> ShowTime;
};

}  // namespace GameClient
