/*
 * Runs a WebSocket RPC client against a fake server and compares the frames on the wire as exact
 * JSON text. A test connects, makes calls or sends raw frames from the server's side, then steps
 * until an answer, a frame or a close shows up. Answers find their callback by the ID given when
 * the call was made, while the server's own requests go through the client's router by action
 * name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WsClientFixture.h"
#include "data/json/JObject.h"
#include "data/json/JToken.h"
#include "data/security/AESUtil.h"

namespace {

using testing_support::FakeWsServer;
using ws_test::RPCResp;
using ws_test::WsClient;
using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JToken;
using ZOdirid::RPC::RPCReqPtr;

using WsClientTest = ws_test::WsClientFixture;

// IDs are given when a call is made, not when its frame leaves: the four calls below take 1 to 4,
// so the urgent one goes out as 4 while 2 and 3 still wait behind 1.
TEST_F(WsClientTest, QueuedRequestsGoOutOneAtATimeWithThePushesAheadOfThemWhileReqNowGoesAtOnce) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    std::vector<RPCResp> a, b, c;
    client.Req("Shop.Buy", JObject::Parse(R"({"n":1})"), Keep(a));
    client.Push("Chat.Say", nullptr);
    client.Req("Shop.Sell", nullptr, Keep(b));
    client.ReqNow("Shop.Look", nullptr, Keep(c));
    // Nothing queued went out between the first request and the one sent at once.
    EXPECT_EQ(Requests(server, 2), (std::vector<std::string>{R"({"T":"Req","ID":1,"A":"Shop.Buy","P":{"n":1}})",
                                                             R"({"T":"Req","ID":4,"A":"Shop.Look"})"}));

    // Answering 4 while 1 is still open shows that answers are matched by ID, not by the order of
    // sending.
    server.Send(R"({"T":"Resp","ID":4,"P":"looked","EX":{"k":2}})");
    ASSERT_TRUE(StepUntil([&] { return c.size() == 1; }));
    EXPECT_TRUE(c[0].Success());
    EXPECT_EQ(c[0].Ret->AsString(), "looked");
    EXPECT_EQ(c[0].Extra->ToString(), R"({"k":2})");
    EXPECT_EQ(c[0].Req->Action, "Shop.Look");

    // The answer to 1 lets the queue move: push 2 leaves without waiting for an answer and request
    // 3 follows it at once, which makes four frames.
    server.Send(R"({"T":"Resp","ID":1,"P":true})");
    EXPECT_EQ(Requests(server, 4), (std::vector<std::string>{R"({"T":"Req","ID":1,"A":"Shop.Buy","P":{"n":1}})",
                                                             R"({"T":"Req","ID":4,"A":"Shop.Look"})",
                                                             R"({"T":"Push","ID":2,"A":"Chat.Say"})",
                                                             R"({"T":"Req","ID":3,"A":"Shop.Sell"})"}));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_TRUE(a[0].Ret->AsBool());

    // An E marks the answer as the server's refusal; IsNetErr stays false so that callers can tell
    // it from a lost connection, and the absent P and EX come through as null.
    server.Send(R"({"T":"Resp","ID":3,"E":"sold out"})");
    ASSERT_TRUE(StepUntil([&] { return b.size() == 1; }));
    EXPECT_EQ(b[0].Error, "sold out");
    EXPECT_FALSE(b[0].IsNetErr);
    EXPECT_EQ(b[0].Ret, nullptr);
    EXPECT_EQ(b[0].Extra, nullptr);
}

TEST_F(WsClientTest, AThrowingCallbackIsLoggedAndTheQueueMovesOn) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    std::vector<RPCResp> second;
    client.Req("A.First", nullptr, [](const RPCResp&) { throw std::runtime_error("callback broke"); });
    client.Req("A.Second", nullptr, Keep(second));
    Requests(server, 1);
    server.Send(R"({"T":"Resp","ID":1})");
    Requests(server, 2);
    EXPECT_TRUE(log_.Contains("RPC回调发生异常\ncallback broke"));
    // No call has ID 99. Frames are handled in order, so once the answer to 2 has arrived this one
    // has been dealt with as well.
    server.Send(R"({"T":"Resp","ID":99})");
    server.Send(R"({"T":"Resp","ID":2})");
    ASSERT_TRUE(StepUntil([&] { return second.size() == 1; }));
    EXPECT_TRUE(log_.Contains("收到未知请求ID 99 的回复"));
}

TEST_F(WsClientTest, TheServersRequestsReachTheirHandlersAndGetTheirAnswers) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    client.Router.Register("Math.Add", [](const RPCReqPtr& req) {
        req->RetSuccess(JToken::Create((*req->Param)["a"]->AsInt() + (*req->Param)["b"]->AsInt()));
    });
    RPCReqPtr held;
    client.Router.Register("Math.Later", [&](const RPCReqPtr& req) { held = req; });
    client.Router.Register("Math.Broken", [](const RPCReqPtr&) { throw std::runtime_error("handler broke"); });
    std::vector<std::string> pushed;
    client.Router.Register("News.Flash", [&](const RPCReqPtr& req) {
        pushed.push_back(req->Param->ToString());
        req->RetError("a push takes no answer");
    });

    // An unknown action is answered with an error when it is a request and passed over in silence
    // when it is a push.
    server.Send(R"({"T":"Req","ID":7,"A":"No.Such"})");
    server.Send(R"({"T":"Push","ID":8,"A":"No.Such"})");
    server.Send(R"({"T":"Push","ID":9,"A":"News.Flash"})");
    server.Send(R"({"T":"Req","ID":10,"A":"Math.Broken"})");
    server.Send(R"({"T":"Req","ID":11,"A":"Math.Add","P":{"a":1,"b":2}})");
    server.Send(R"({"T":"Req","ID":12,"A":"Math.Later"})");
    // The ping goes last so that its pong marks the point where the frames before it have been
    // handled.
    server.Send(R"({"T":"Ping","P":12345})");
    // Pushes and a throwing handler answer nothing: the pong follows the two answers.
    EXPECT_EQ(Requests(server, 2), (std::vector<std::string>{R"({"T":"Resp","ID":7,"E":"RPC\u8BF7\u6C42\u4E0D\u652F\u6301"})",
                                                             R"({"T":"Resp","ID":11,"P":3})"}));
    ASSERT_TRUE(StepUntil([&] { return server.Received().size() == 3; }));
    EXPECT_EQ(server.Received()[2], R"({"T":"Pong","P":12345})");
    // The push came without a P, yet its handler sees an empty object rather than null.
    EXPECT_EQ(pushed, std::vector<std::string>{"{}"});
    EXPECT_TRUE(log_.Contains("RPC处理发生异常\nhandler broke"));

    StepSeconds(2);
    // The client's time is 2000 ms here, so a pong stamped 500 gives a ping of 2000 - 500 = 1500.
    server.Send(R"({"T":"Pong","P":500})");
    ASSERT_TRUE(StepUntil([&] { return client.Ping != 0; }));
    EXPECT_EQ(client.Ping, 1500);  // milliseconds since the ping's time stamp

    ASSERT_NE(held, nullptr);
    held->RetError("later", JToken::Create("partial"));
    // Requests leaves pongs out: this answer is the fourth frame received but the third one
    // counted. It carries both the error and the partial value.
    EXPECT_EQ(Requests(server, 3).back(), R"({"T":"Resp","ID":12,"E":"later","P":"partial"})");
}

TEST_F(WsClientTest, MalformedFramesAreLoggedAndDroppedWhileTheConnectionStays) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    // Wrong in turn: no JSON, no object, then a T, ID, A, ID and P of the wrong type.
    const char* frames[] = {
        "not json",
        "[1,2]",
        R"({"T":5})",
        R"({"T":"Req","ID":"seven","A":"X.Y"})",
        R"({"T":"Push","ID":1,"A":3})",
        R"({"T":"Resp","ID":true})",
        R"({"T":"Pong","P":"soon"})",
    };
    for (const char* frame : frames) server.Send(frame);
    server.Send(R"({"T":"Something","P":1})");  // unknown kinds are ignored
    server.Send(R"({"T":"Ping","P":1})");
    ASSERT_TRUE(StepUntil([&] { return !server.Received().empty(); }));
    EXPECT_EQ(server.Received(), std::vector<std::string>{R"({"T":"Pong","P":1})"});
    for (const char* frame : frames) EXPECT_TRUE(log_.Contains(std::string("[WS] 收到数据格式异常：") + frame + "\n")) << frame;
    EXPECT_FALSE(log_.Contains("Something"));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(closed_, 0);
}

TEST_F(WsClientTest, EncipheredFramesRoundTripAndUndecipherableOnesAreDropped) {
    const std::string key = "0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    FakeWsServer server;
    WsClient& client = NewClient(server.Url());
    client.EncryptKey = key;
    client.EncryptIV = iv;
    client.Connect();
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected() && server.OpenNow() == 1; }));
    std::vector<RPCResp> answers;
    client.Req("Echo.Say", JObject::Parse(R"({"x":"秘密"})"), Keep(answers));
    const std::string sent = Requests(server, 1)[0];
    EXPECT_EQ(sent.find("Echo"), std::string::npos);
    EXPECT_EQ(ZOdirid::Security::AESUtil::Decrypt(sent, key, iv), R"({"T":"Req","ID":1,"A":"Echo.Say","P":{"x":"\u79D8\u5BC6"}})");

    server.Send("%%% not base64");
    server.Send(R"({"T":"Resp","ID":1})");  // plain text where cipher text belongs
    // Request 1 is still open at this point: had the plain answer been accepted, the callback
    // would have run without the value "heard".
    server.Send(ZOdirid::Security::AESUtil::Encrypt(R"({"T":"Resp","ID":1,"P":"heard"})", key, iv));
    ASSERT_TRUE(StepUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].Ret->AsString(), "heard");
    EXPECT_TRUE(log_.Contains("[WS] 收到数据格式异常：%%% not base64\n"));
    EXPECT_TRUE(log_.Contains(R"([WS] 收到数据格式异常：{"T":"Resp","ID":1})"));
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(WsClientTest, WriteLogLogsEveryCallWithItsParametersAndResult) {
    FakeWsServer server;
    WsClient& client = NewClient(server.Url());
    client.WriteLog = true;
    client.Connect();
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected() && server.OpenNow() == 1; }));
    client.Push("Chat.Say", JObject::Parse(R"({"m":"hi"})"));
    std::vector<RPCResp> answers;
    client.Req("Shop.Buy", JObject::Parse(R"({"n":1})"), Keep(answers));
    Requests(server, 2);
    server.Send(R"({"T":"Resp","ID":2,"P":true})");
    server.Send(R"({"T":"Push","ID":5,"A":"News.Flash"})");
    server.Send(R"({"T":"Req","ID":6,"A":"No.Such"})");
    server.Send(R"({"T":"Kill","R":"bye"})");
    ASSERT_TRUE(StepUntil([&] { return closed_ == 1; }));

    using engine::LogLevel;
    // The whole log in order. A request of the client gets one line, written once its answer is
    // in, with parameters, error and result together; a served request that ends in an error is
    // logged at Error level, and absent parameters show as {}.
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "[WS] 已连接到服务器"},
        {LogLevel::Info, R"([WS] >> Chat.Say P:{"m":"hi"})"},
        {LogLevel::Info, R"([WS] >> Shop.Buy P:{"n":1} -> E: R:True)"},
        {LogLevel::Info, "[WS] << News.Flash P:{}"},
        {LogLevel::Error, "[WS] << No.Such P:{} -> E:RPC请求不支持 R:"},
        {LogLevel::Info, "服务器要求断开连接：bye"},
        {LogLevel::Info, "[WS] 连接已断开"},
    };
    std::vector<std::pair<LogLevel, std::string>> logged;
    for (const auto& entry : log_.Entries()) logged.emplace_back(entry.level, entry.message);
    EXPECT_EQ(logged, expected);
}

TEST_F(WsClientTest, WithoutWriteLogAClientWhoseServerIsDownLogsNothing) {
    // Nothing is expected to listen on port 1, so the attempt ends in a close without ever being
    // connected.
    WsClient& client = NewClient("ws://127.0.0.1:1/");
    client.Connect();
    ASSERT_TRUE(StepUntil([&] { return closed_ == 1; }));
    std::vector<RPCResp> answers;
    // With the connection gone the callback runs inside Req itself, which is why the size is
    // checked without a step in between.
    client.Req("Shop.Buy", nullptr, Keep(answers));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Error, "与服务器的连接已断开");
    EXPECT_TRUE(answers[0].IsNetErr);
    EXPECT_TRUE(log_.Entries().empty());
}

}  // namespace
