#pragma once

#include <optional>
#include <string>

#include "client/RPC/RPCReq.h"
#include "data/json/IToJson.h"
#include "data/json/JObject.h"

namespace ZOdirid::RPC {

// The answer to a request.
class RPCResp final : public Data::Json::IToJson {
public:
    RPCReqPtr Req;
    // Empty on success.
    std::optional<std::string> Error;
    // The result; may be null.
    Data::Json::JTokenPtr Ret;
    // Additional data; may be null.
    Data::Json::JObjectPtr Extra;
    // The error was made here (connection lost, not connected, time-out), not by the peer.
    bool IsNetErr = false;

    bool Success() const { return !Error; }

    // Its frame: {"T": "Resp", "ID" (the request's), "E" on error, "P" and "EX" when present}.
    Data::Json::JObjectPtr ToJson() const override;
};

}  // namespace ZOdirid::RPC
