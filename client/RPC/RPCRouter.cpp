/*
 * Stores handlers by module and then by method, and finds them by an action split at its single
 * dot. Registering by action and Get share Split, so they accept the same strings; on a bad one
 * the former throws and Get returns an empty handler.
 */
#include "client/RPC/RPCRouter.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace ZOdirid::RPC {

namespace {

// Both views point into the string given to Split and last only as long as it does.
struct Action {
    std::string_view module;
    std::string_view method;
};

// Exactly two parts around a single ".".
std::optional<Action> Split(std::string_view action) {
    // "Shop.Buy" gives "Shop" and "Buy", "a.b.c" gives nothing; empty parts pass, as in ".".
    const std::size_t dot = action.find('.');
    if (dot == std::string_view::npos || action.find('.', dot + 1) != std::string_view::npos) return std::nullopt;
    return Action{action.substr(0, dot), action.substr(dot + 1)};
}

}  // namespace

void RPCRouter::Register(std::string_view action, OnRPCReq handler) {
    const std::optional<Action> parts = Split(action);
    if (!parts) throw std::invalid_argument("RPC action should be Module.Method");
    Register(std::string(parts->module), std::string(parts->method), std::move(handler));
}

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq handler) {
    rpcMap[module].insert_or_assign(method, std::move(handler));
}

void RPCRouter::Remove(const std::string& module) { rpcMap.erase(module); }

void RPCRouter::Remove(const std::string& module, const std::string& method) {
    auto found = rpcMap.find(module);
    if (found != rpcMap.end()) found->second.erase(method);
}

void RPCRouter::RemoveAll() { rpcMap.clear(); }

OnRPCReq RPCRouter::Get(std::string_view action) const {
    const std::optional<Action> parts = Split(action);
    if (!parts) return {};
    auto module = rpcMap.find(parts->module);
    if (module == rpcMap.end()) return {};
    auto method = module->second.find(parts->method);
    // Returned as a copy, so a handler may remove itself from the router while it runs.
    return method == module->second.end() ? OnRPCReq{} : method->second;
}

}  // namespace ZOdirid::RPC
