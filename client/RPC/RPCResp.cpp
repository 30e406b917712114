/*
 * Builds the response frame, leaving absent parts out; a response without a request gets ID 0, and
 * IsNetErr is not sent.
 */
#include "client/RPC/RPCResp.h"

namespace ZOdirid::RPC {

using Data::Json::JObject;
using Data::Json::JToken;

Data::Json::JObjectPtr RPCResp::ToJson() const {
    auto frame = std::make_shared<JObject>();
    frame->Set("T", JToken::Create("Resp"));
    frame->Set("ID", JToken::Create(Req ? Req->ID : 0));
    if (Error) frame->Set("E", JToken::Create(*Error));
    if (Ret) frame->Set("P", Ret);
    if (Extra) frame->Set("EX", Extra);
    return frame;
}

}  // namespace ZOdirid::RPC
