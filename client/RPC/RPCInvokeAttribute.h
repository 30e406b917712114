#pragma once

#include <string_view>

#include "client/RPC/RPCReq.h"

namespace ZOdirid::RPC {

// Marks a method of T as a request handler that RPCRouter::Register(module, obj) binds under the
// method's own name. A class lists its marked methods in a static RPCMethods():
//   static auto RPCMethods() { return std::array{FK_RPC_INVOKE(Shop, Buy), FK_RPC_INVOKE(Shop, Sell)}; }
template <class T>
struct RPCInvokeAttribute {
    std::string_view name;
    void (T::*method)(const RPCReqPtr& req);
};

}  // namespace ZOdirid::RPC

// The mark of one method, named after itself.
#define FK_RPC_INVOKE(Type, Method) ::ZOdirid::RPC::RPCInvokeAttribute<Type>{#Method, &Type::Method}
