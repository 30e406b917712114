#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/json/JObject.h"

namespace ZOdirid::VantorCenter {

// The outcome of one request: exactly one of a transport error (netErr), a refusal or unreadable
// reply (err) and a result (ret, the reply's "P", a missing-member token when it has none).
using RequestCallback = std::function<void(const std::optional<std::string>& netErr,
                                           const std::optional<std::string>& err, const Data::Json::JTokenPtr& ret)>;

// The platform service's base address and its request envelope: {"P": parameters} as raw DEFLATE,
// posted to "/api/" plus the action's path, the reply read as {"E": refusal} or {"P": result}.
class PlatformService {
public:
    static constexpr std::string_view RESPONSE_FORMAT_ERROR = "Response format error!";

    // The base address, or nothing when no service is set or the address rule refuses the one set;
    // either is logged once per run.
    static std::optional<std::string> BaseUrl();
    // "Report.Upload" → "report/upload".
    static std::string ActionPath(std::string_view action);
    // Posts the action; the callback runs once, at a later frame, also when there is no service.
    // An exception it throws is logged.
    static void Post(std::string_view action, const Data::Json::JObjectPtr& parameters, RequestCallback callback);
};

}  // namespace ZOdirid::VantorCenter
