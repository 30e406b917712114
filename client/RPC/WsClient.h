#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/RPC/RPCReq.h"
#include "client/RPC/RPCResp.h"
#include "client/RPC/RPCRouter.h"
#include "data/json/JObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/core/Settings.h"

namespace engine::io {
class MainThreadQueue;
class WebSocket;
}  // namespace engine::io

namespace ZOdirid::RPC {

// A received message longer than this many bytes closes the connection; 0 or less: no cap.
extern const engine::Setting<std::int64_t> kWsMaxFrameBytesSetting;

// Remote calls in JSON over a WebSocket: it keeps the connection alive with pings, sends requests
// one at a time and matches their responses, sends one-way pushes, answers the server's requests
// through Router, and reconnects after a loss. Only "wss://" addresses go out (certificate and host
// name checked); plain "ws://" only to 127.0.0.1, behind the loopback test setting.
//
// The socket runs on the network thread; what it reports reaches this component through one
// locked queue, drained first every frame. Everything else runs on the main thread. Requests never
// hang: a lost connection, a request sent while not connected and 30 s without a response all fail
// them with IsNetErr set.
//
// WriteLog logs every call with its parameters and result: leave it off for calls that carry secrets.
class WsClient final : public engine::Behaviour {
public:
    static constexpr double PING_INTERVAL = 1;
    static constexpr double PING_TIMEOUT = 30;
    static constexpr double REQ_TIMEOUT = 30;
    static constexpr double RECON_INTERVAL = 1;
    static constexpr int RECON_TRY = 30;
    static constexpr double RECON_INTERVAL2 = 30;
    // How long an opening may take before it counts as failed.
    static constexpr double OPEN_TIMEOUT = 30;
    static constexpr std::string_view ERR_OFFLINE = "与服务器的连接已断开";
    static constexpr std::string_view ERR_TIMEOUT = "请求超时";

    WsClient();
    ~WsClient() override;

    // A new scene object "WsClient", kept across scene loads, carrying a new client.
    static WsClient& Create();

    // Set before connecting.
    std::string URL;
    // Frames are enciphered (AES, as Base64) only when both are set.
    std::string EncryptKey;
    std::string EncryptIV;
    bool AutoReconnect = true;
    bool AutoPing = true;
    bool WriteLog = false;

    RPCRouter Router;
    // The last time from ping to pong, in milliseconds.
    std::int32_t Ping = 0;
    bool IsConnected() const;

    engine::MulticastDelegate<void()> OnConnected;
    engine::MulticastDelegate<void()> OnClosed;
    // With the server's reason.
    engine::MulticastDelegate<void(std::string)> OnServerKill;

    // Nothing while a socket exists. A URL outside the rule logs "[WS] URL错误:" and disables the
    // component, which stops reconnecting.
    void Connect();
    // Nothing without a socket; the close handling follows in the next frame.
    void Close();

    // Queues a request; it goes out once no other queued request awaits its response.
    void Req(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
    // Sends a request at once, outside the queue.
    void ReqNow(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
    // Queues a one-way message; pushes ahead of a request go out with it.
    void Push(std::string action, Data::Json::JObjectPtr param);
    void PushNow(std::string action, Data::Json::JObjectPtr param);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    // A received frame whose members have been checked.
    struct Frame {
        std::string type;
        Data::Json::JObjectPtr root;
        std::int32_t id = 0;
        std::string action;
    };

    RPCReqPtr NewReq(std::string action, Data::Json::JObjectPtr param, OnRPCResp cb);
    void TrySend();
    void SendOne(const RPCReqPtr& req);
    void Fail(const RPCReqPtr& req, std::string_view error);
    void Deliver(const RPCResp& resp);
    void Write(const Data::Json::JObject& frame);
    bool Enciphered() const { return !EncryptKey.empty() && !EncryptIV.empty(); }

    void KeepAlive(double now);
    void OnOpened();
    void OnMessage(const std::string& text);
    std::optional<Frame> ReadFrame(const std::string& text) const;
    void OnServerReq(const Frame& frame);
    void Answer(const RPCResp& resp);
    void OnResp(const Frame& frame);
    void OnKill(const Frame& frame);
    // Detaches and drops the socket.
    void Forget();
    void HandleClose();

    std::shared_ptr<engine::io::MainThreadQueue> actionQueue_;
    std::deque<RPCReqPtr> reqQueue_;
    std::map<std::int32_t, RPCReqPtr> sendingReq_;
    std::unique_ptr<engine::io::WebSocket> socket_;
    // Counts sockets, so that what an old one reported is told from what the current one did.
    std::uint64_t socketNumber_ = 0;
    // The opening of the current socket has been handled.
    bool opened_ = false;
    std::int32_t nowReqID_ = 0;
    int connTry_ = 0;
    double lastPing_ = 0;
    std::optional<double> lastRecv_;
    double connectStart_ = 0;
    std::optional<double> reconnectAt_;
};

}  // namespace ZOdirid::RPC
