/*
 * Runs a request and push protocol of JSON text frames over one WebSocket at a time. Socket events
 * are only posted to actionQueue_, which the poll hook empties on the main thread. Req and Push
 * wait in reqQueue_ for TrySend, while the Now variants go straight to SendOne. A request sits in
 * sendingReq_ until Deliver removes it, on a reply, a time-out or a lost connection. Each close
 * goes through Forget and then HandleClose, which fails what still waits and plans the reconnect.
 */
#include "client/RPC/WsClient.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/security/AESUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/ServiceAddress.h"
#include "engine/io/WebSocket.h"

namespace ZOdirid::RPC {

const engine::Setting<std::int64_t> kWsMaxFrameBytesSetting{"wsMaxFrameBytes", 1 << 20, 1, std::int64_t{1} << 40};

namespace {

using Data::Json::JObject;
using Data::Json::JObjectPtr;
using Data::Json::JToken;
using Data::Json::JTokenPtr;
using engine::Log;

// Unscaled, so time-outs and pings go on while the game's time scale is 0.
double Now() { return engine::Time::UnscaledTimeSinceStart(); }

std::int64_t NowMilliseconds() { return static_cast<std::int64_t>(std::floor(Now() * 1000)); }

// Only wss leaves the machine; plain ws is the http of the loopback rule, for tests.
std::optional<engine::io::WebSocketUrl> AcceptedUrl(const std::string& text) {
    std::optional<engine::io::WebSocketUrl> url = engine::io::WebSocketUrl::Parse(text);
    if (url && !url->secure && !engine::io::ServiceAddress::IsAllowed("http://" + url->hostHeader + url->target)) return std::nullopt;
    return url;
}

std::string Text(const JTokenPtr& token) { return token ? token->ToString() : std::string(); }

// "<action> P:<parameters> -> E:<error> R:<result>", logged as an error when the call failed.
void LogCall(std::string_view direction, const RPCResp& resp) {
    const std::string line = "[WS] " + std::string(direction) + " " + resp.Req->Action + " P:" + Text(resp.Req->Param) +
                             " -> E:" + resp.Error.value_or("") + " R:" + Text(resp.Ret);
    Log::Write(resp.Error ? engine::LogLevel::Error : engine::LogLevel::Info, line);
}

}  // namespace

// Shared, because the socket's callbacks hold the queue too and may still post to it after the
// client has gone.
WsClient::WsClient() : actionQueue_(std::make_shared<engine::io::MainThreadQueue>()) {}

WsClient::~WsClient() = default;

WsClient& WsClient::Create() {
    engine::SceneObject* object = engine::SceneObject::Create("WsClient");
    object->KeepAcrossLoads();
    return *object->AddComponent<WsClient>();
}

// A socket exists from Connect on, but counts as connected only once OnOpened has run.
bool WsClient::IsConnected() const { return socket_ && opened_; }

void WsClient::OnCreate() {
    // First in every frame, and also while disabled: a close must still fail what waits for it.
    engine::Engine::Current().AddFrameHook(engine::FramePhase::Poll, [self = engine::Handle<WsClient>(this)] {
        if (WsClient* client = self.Get()) client->actionQueue_->RunPending();
    });
}

void WsClient::OnUpdate() {
    const double now = Now();
    if (reconnectAt_ && now >= *reconnectAt_) {
        reconnectAt_.reset();
        Connect();
    }
    // A socket still opening gets OPEN_TIMEOUT seconds from Connect; closing it then leads through
    // HandleClose to the next try.
    if (IsConnected())
        KeepAlive(now);
    else if (socket_ && now - connectStart_ >= OPEN_TIMEOUT)
        Close();
}

// HandleClose runs later from the queue and plans no reconnect if the component is still disabled
// by then.
void WsClient::OnDisabled() {
    reconnectAt_.reset();
    connTry_ = 0;
    Close();
}

void WsClient::OnDestroyed() { Close(); }

void WsClient::Connect() {
    // An open or opening socket makes this a no-op, so SendOne can call it for each request made
    // offline.
    if (socket_) return;
    reconnectAt_.reset();
    std::optional<engine::io::WebSocketUrl> url = AcceptedUrl(URL);
    if (!url) {
        Log::Error("[WS] URL错误:" + URL);
        // Disabling ends the retries, since HandleClose plans one only while enabled.
        SetEnabled(false);
        return;
    }
    ++connTry_;
    SetEnabled(true);
    // A negative value would become a huge limit in the unsigned cast, so whatever is not above 0
    // is passed as 0.
    const std::int64_t maxBytes = kWsMaxFrameBytesSetting.Get();
    socket_ = std::make_unique<engine::io::WebSocket>(
        std::move(*url), engine::io::WebSocketOptions{.caFile = engine::io::kHttpCaFileSetting.Get(),
                                                      .maxMessageBytes = maxBytes > 0 ? static_cast<std::uint64_t>(maxBytes) : 0});
    opened_ = false;
    connectStart_ = Now();
    // Tells this socket's events from a later one's: work posted by socket 4 but run once socket 5
    // exists fails the test in current and is dropped.
    const std::uint64_t number = ++socketNumber_;
    // The socket's thread only queues the work; `this` is used on the main thread, while it lives.
    auto queue = actionQueue_;
    auto current = [this, number] { return socket_ && socketNumber_ == number; };
    socket_->Open({
        .opened = [queue, this, current] { queue->Post([this, current] { if (current()) OnOpened(); }); },
        .message = [queue, this, current](std::string text) {
            queue->Post([this, current, text = std::move(text)] { if (current()) OnMessage(text); });
        },
        .closed = [queue, this, current] {
            queue->Post([this, current] {
                if (!current()) return;
                // Forgotten first, so callbacks run by HandleClose see a closed connection and may
                // open a new one.
                Forget();
                HandleClose();
            });
        },
    });
}

// HandleClose is posted, not called, so failed callbacks and OnClosed do not run in the middle of
// the caller. A second Close finds no socket and does nothing.
void WsClient::Close() {
    if (!socket_) return;
    Forget();
    actionQueue_->Post([this] { HandleClose(); });
}

// Needs a socket, which both callers have tested for. Once it is dropped, events it has already
// queued fail the test in current.
void WsClient::Forget() {
    socket_->Close();
    socket_.reset();
    opened_ = false;
}

RPCReqPtr WsClient::NewReq(std::string action, JObjectPtr param, OnRPCResp cb) {
    auto req = std::make_shared<RPCReq>();
    // Numbers wrap around rather than overflow.
    nowReqID_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowReqID_) + 1u);
    req->ID = nowReqID_;
    req->Action = std::move(action);
    req->Param = std::move(param);
    req->OnResp = std::move(cb);
    return req;
}

void WsClient::Req(std::string action, JObjectPtr param, OnRPCResp cb) {
    reqQueue_.push_back(NewReq(std::move(action), std::move(param), std::move(cb)));
    TrySend();
}

// May travel while another request is waiting. Queued work then stays back until this one is
// settled too, as TrySend needs sendingReq_ to be empty.
void WsClient::ReqNow(std::string action, JObjectPtr param, OnRPCResp cb) {
    SendOne(NewReq(std::move(action), std::move(param), std::move(cb)));
}

void WsClient::Push(std::string action, JObjectPtr param) {
    reqQueue_.push_back(NewReq(std::move(action), std::move(param), nullptr));
    TrySend();
}

void WsClient::PushNow(std::string action, JObjectPtr param) { SendOne(NewReq(std::move(action), std::move(param), nullptr)); }

// Keeps queued requests to one at a time and in order. With push A, request B and push C queued, A
// and B go out now, and C once B is answered or has failed.
void WsClient::TrySend() {
    while (sendingReq_.empty() && !reqQueue_.empty()) {
        RPCReqPtr req = std::move(reqQueue_.front());
        reqQueue_.pop_front();
        SendOne(req);
        if (req->NeedResp()) return;
    }
}

void WsClient::SendOne(const RPCReqPtr& req) {
    if (req->NeedResp()) {
        req->StartTime = Now();
        // Entered before the write, so the request is known when its reply or a close arrives.
        sendingReq_[req->ID] = req;
    }
    // Nothing is kept for a later connection: a request hears ERR_OFFLINE at once and a push is
    // dropped silently. Connect only helps the calls that follow.
    if (!IsConnected()) {
        Fail(req, ERR_OFFLINE);
        Connect();
        return;
    }
    if (!req->NeedResp() && WriteLog) Log::Info("[WS] >> " + req->Action + " P:" + Text(req->Param));
    Write(*req->ToJson());
}

void WsClient::Fail(const RPCReqPtr& req, std::string_view error) {
    RPCResp resp;
    resp.Req = req;
    resp.Error = std::string(error);
    resp.IsNetErr = true;
    Deliver(resp);
}

void WsClient::Deliver(const RPCResp& resp) {
    auto waiting = sendingReq_.find(resp.Req->ID);
    // Removed before the callback, so a request made inside it finds the way free. The pointer is
    // compared as well, since numbers wrap and a push with the same number is not in the map.
    if (waiting != sendingReq_.end() && waiting->second == resp.Req) sendingReq_.erase(waiting);
    if (!resp.Req->OnResp) return;
    if (WriteLog) LogCall(">>", resp);
    // An exception from a callback is logged and goes no further, so TrySend below still moves the
    // queue on.
    try {
        resp.Req->OnResp(resp);
    } catch (const std::exception& e) {
        Log::Error(std::string("RPC回调发生异常\n") + e.what());
    }
    TrySend();
}

// Needs a socket: callers test IsConnected or act on a message from the current one.
void WsClient::Write(const JObject& frame) {
    const std::string text = frame.ToString();
    socket_->Send(Enciphered() ? Security::AESUtil::Encrypt(text, EncryptKey, EncryptIV) : text);
}

void WsClient::KeepAlive(double now) {
    // Empty until the first message, so a new connection that has received nothing is not timed
    // out here.
    if (lastRecv_ && now - *lastRecv_ >= PING_TIMEOUT) {
        Log::Error("[WS] 心跳超时，连接断开");
        Close();
        return;
    }
    // lastPing_ is 0 after a close, so a new connection pings at once if the clock has already
    // passed PING_INTERVAL.
    if (AutoPing && now - lastPing_ >= PING_INTERVAL) {
        lastPing_ = now;
        JObject ping;
        ping.Set("T", JToken::Create("Ping"));
        // Carries the send time, from which the Pong branch of OnMessage works out the round trip.
        ping.Set("P", JToken::Create(NowMilliseconds()));
        Write(ping);
    }
    // Collected first, because Fail erases from sendingReq_ and its callbacks may add to it, which
    // would upset a loop over the map.
    std::vector<RPCReqPtr> late;
    for (const auto& [id, req] : sendingReq_)
        if (now - req->StartTime >= REQ_TIMEOUT) late.push_back(req);
    for (const RPCReqPtr& req : late) Fail(req, ERR_TIMEOUT);
}

void WsClient::OnOpened() {
    opened_ = true;
    if (WriteLog) Log::Info("[WS] 已连接到服务器");
    // Reset only after a success here, so the next close starts again with the shorter wait.
    connTry_ = 0;
    OnConnected.Invoke();
}

void WsClient::OnMessage(const std::string& text) {
    // Set before the frame is read: even an unreadable one shows that the peer is alive.
    lastRecv_ = Now();
    const std::optional<Frame> frame = ReadFrame(text);
    if (!frame) return;
    if (frame->type == "Ping") {
        JObject pong;
        pong.Set("T", JToken::Create("Pong"));
        const JTokenPtr p = (*frame->root)["P"];
        pong.Set("P", p->IsNone() ? nullptr : p);
        Write(pong);
    } else if (frame->type == "Pong") {
        // Sent at 12000 and back at 12045 gives a Ping of 45 ms.
        Ping = static_cast<std::int32_t>(NowMilliseconds() - (*frame->root)["P"]->AsLong());
    } else if (frame->type == "Req" || frame->type == "Push") {
        OnServerReq(*frame);
    } else if (frame->type == "Resp") {
        OnResp(*frame);
    } else if (frame->type == "Kill") {
        OnKill(*frame);
    }
}

// Reads the fields each type needs inside the try, so a malformed frame is logged and dropped
// while the connection stays up.
std::optional<WsClient::Frame> WsClient::ReadFrame(const std::string& text) const {
    try {
        Frame frame;
        frame.root = JObject::Parse(Enciphered() ? Security::AESUtil::Decrypt(text, EncryptKey, EncryptIV) : text);
        if (!frame.root) throw std::invalid_argument("the frame is not a JSON object");
        const JObject& root = *frame.root;
        frame.type = root["T"]->AsString();
        if (frame.type == "Req" || frame.type == "Push" || frame.type == "Resp") frame.id = root["ID"]->AsInt();
        if (frame.type == "Req" || frame.type == "Push") frame.action = root["A"]->AsString();
        // Read only to let a bad value throw here; OnMessage converts it again outside the try.
        if (frame.type == "Pong") root["P"]->AsLong();
        return frame;
    } catch (const std::exception& e) {
        Log::Error("[WS] 收到数据格式异常：" + text + "\n" + e.what());
        return std::nullopt;
    }
}

void WsClient::OnServerReq(const Frame& frame) {
    auto req = std::make_shared<RPCReq>();
    req->ID = frame.id;
    req->Action = frame.action;
    req->Param = (*frame.root)["P"]->OptObject();
    if (frame.type == "Req") {
        // A handler may keep the request and answer much later, so the client is reached through a
        // handle. A push gets no OnResp, which makes answering it do nothing.
        req->OnResp = [self = engine::Handle<WsClient>(this)](const RPCResp& resp) {
            if (WsClient* client = self.Get()) client->Answer(resp);
        };
    } else if (WriteLog) {
        Log::Info("[WS] << " + req->Action + " P:" + Text(req->Param));
    }
    const OnRPCReq handler = Router.Get(req->Action);
    if (!handler) {
        req->RetError("RPC请求不支持");
        return;
    }
    try {
        handler(req);
    } catch (const std::exception& e) {
        Log::Error(std::string("RPC处理发生异常\n") + e.what());
    }
}

void WsClient::Answer(const RPCResp& resp) {
    if (WriteLog) LogCall("<<", resp);
    // An answer given after the connection has gone is logged but not sent.
    if (IsConnected()) Write(*resp.ToJson());
}

void WsClient::OnResp(const Frame& frame) {
    auto waiting = sendingReq_.find(frame.id);
    // A reply that comes after its request timed out also ends here, as Fail has removed the
    // entry.
    if (waiting == sendingReq_.end()) {
        Log::Error("收到未知请求ID " + std::to_string(frame.id) + " 的回复");
        return;
    }
    const JObject& root = *frame.root;
    RPCResp resp;
    // This copy keeps the request alive when Deliver erases its entry.
    resp.Req = waiting->second;
    if (const JTokenPtr error = root["E"]; error->IsValid()) resp.Error = error->OptString();
    if (const JTokenPtr ret = root["P"]; !ret->IsNone()) resp.Ret = ret;
    resp.Extra = root["EX"]->GetObject();
    Deliver(resp);
}

void WsClient::OnKill(const Frame& frame) {
    const std::string reason = (*frame.root)["R"]->OptString();
    if (WriteLog) Log::Info("服务器要求断开连接：" + reason);
    OnServerKill.Invoke(reason);
    // Listeners have heard the reason by now. A kill does not stop reconnecting: while enabled and
    // with AutoReconnect, HandleClose plans one as after other closes.
    Close();
}

void WsClient::HandleClose() {
    // Must be read before the reset below: it tells a connection that received something from one
    // that never did.
    if (WriteLog) Log::Info(lastRecv_ ? "[WS] 连接已断开" : "[WS] 连接失败");
    lastPing_ = 0;
    lastRecv_.reset();
    // Copied because each Fail changes the map. Failing the last one lets TrySend reach the queued
    // requests, which fail offline in turn and may start a new connection before OnClosed is
    // raised.
    std::vector<RPCReqPtr> waiting;
    for (const auto& [id, req] : sendingReq_) waiting.push_back(req);
    for (const RPCReqPtr& req : waiting) Fail(req, ERR_OFFLINE);
    OnClosed.Invoke();
    // Decided last, so a listener that disables the component prevents it. connTry_ counts tries
    // since the last success; from RECON_TRY on, the wait is RECON_INTERVAL2.
    if (Enabled() && AutoReconnect) reconnectAt_ = Now() + (connTry_ < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

}  // namespace ZOdirid::RPC
