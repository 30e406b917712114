#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/json/IToJson.h"
#include "data/json/JToken.h"

namespace ZOdirid::RPC {

class RPCReq;
class RPCResp;
using RPCReqPtr = std::shared_ptr<RPCReq>;
// A request handler.
using OnRPCReq = std::function<void(const RPCReqPtr& req)>;
// Where a response goes.
using OnRPCResp = std::function<void(const RPCResp& resp)>;

// A remote call, outgoing or incoming; always made with std::make_shared, since an answer refers to
// its request.
class RPCReq final : public Data::Json::IToJson, public std::enable_shared_from_this<RPCReq> {
public:
    std::int32_t ID = 0;
    // "Module.Method".
    std::string Action;
    // May be null.
    Data::Json::JObjectPtr Param;
    // Null for a push.
    OnRPCResp OnResp;
    // Seconds since start when it was sent; set only on requests that expect a response.
    double StartTime = 0;

    bool NeedResp() const { return static_cast<bool>(OnResp); }
    // Answer an incoming request (a push takes no answer: nothing happens).
    void RetSuccess(Data::Json::JTokenPtr ret);
    void RetError(std::string error, Data::Json::JTokenPtr ret = nullptr);

    // Its frame: {"T": "Req" (or "Push" without OnResp), "ID", "A", "P" when there are parameters}.
    Data::Json::JObjectPtr ToJson() const override;

private:
    void Answer(std::optional<std::string> error, Data::Json::JTokenPtr ret);
};

}  // namespace ZOdirid::RPC
