#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/RPC/RPCInvokeAttribute.h"
#include "client/RPC/RPCReq.h"

namespace ZOdirid::RPC {

// The handlers of the requests a server sends, by module and method ("Module.Method").
class RPCRouter {
public:
    // Throws std::invalid_argument "RPC action should be Module.Method" unless the action splits at
    // "." into exactly two parts.
    void Register(std::string_view action, OnRPCReq handler);
    // Adds or replaces the handler.
    void Register(const std::string& module, const std::string& method, OnRPCReq handler);
    // Binds every method that T marks (see RPCInvokeAttribute) under its own name; the router keeps
    // the object until the module is removed.
    template <class T>
    void Register(const std::string& module, std::shared_ptr<T> obj) {
        for (const RPCInvokeAttribute<T>& mark : T::RPCMethods())
            Register(module, std::string(mark.name), [obj, method = mark.method](const RPCReqPtr& req) { ((*obj).*method)(req); });
    }

    void Remove(const std::string& module);
    void Remove(const std::string& module, const std::string& method);
    void RemoveAll();

    // The handler, or an empty one when the action does not split into two parts or is not registered.
    OnRPCReq Get(std::string_view action) const;

private:
    std::map<std::string, std::map<std::string, OnRPCReq, std::less<>>, std::less<>> rpcMap;
};

}  // namespace ZOdirid::RPC
