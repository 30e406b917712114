/*
 * Builds a call's wire frame and hands answers to OnResp. RetSuccess and RetError both go through
 * Answer and differ only in whether an error is set, so a request without OnResp ignores either.
 */
#include "client/RPC/RPCReq.h"

#include <utility>

#include "client/RPC/RPCResp.h"
#include "data/json/JObject.h"

namespace ZOdirid::RPC {

using Data::Json::JObject;
using Data::Json::JToken;

void RPCReq::RetSuccess(Data::Json::JTokenPtr ret) { Answer(std::nullopt, std::move(ret)); }

void RPCReq::RetError(std::string error, Data::Json::JTokenPtr ret) { Answer(std::move(error), std::move(ret)); }

void RPCReq::Answer(std::optional<std::string> error, Data::Json::JTokenPtr ret) {
    if (!OnResp) return;
    RPCResp resp;
    // Throws std::bad_weak_ptr unless a shared_ptr already owns this request.
    resp.Req = shared_from_this();
    resp.Error = std::move(error);
    resp.Ret = std::move(ret);
    OnResp(resp);
}

Data::Json::JObjectPtr RPCReq::ToJson() const {
    auto frame = std::make_shared<JObject>();
    frame->Set("T", JToken::Create(NeedResp() ? "Req" : "Push"));
    frame->Set("ID", JToken::Create(ID));
    frame->Set("A", JToken::Create(Action));
    if (Param) frame->Set("P", Param);
    return frame;
}

}  // namespace ZOdirid::RPC
