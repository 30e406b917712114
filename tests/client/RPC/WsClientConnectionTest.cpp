/*
 * Checks the life of a client's connection: how it is lost, when it is tried again, which
 * time-outs end a request or the connection, and which addresses may open at all. Waiting for
 * sockets costs no fake time, so each step of seconds measures the client's own timers exactly.
 * Most time-outs are therefore tested in two parts, one step short of the limit and then across
 * it. The counters opened_ and closed_ run through a whole test, so an expected value of 2 or 3
 * includes the earlier connections.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WsClientFixture.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/TempDir.h"
#include "support/TestCertificate.h"

namespace {

using testing_support::FakeWsServer;
using ws_test::RPCResp;
using ws_test::WsClient;

using WsClientConnectionTest = ws_test::WsClientFixture;

TEST_F(WsClientConnectionTest, ADropFailsTheWaitingRequestsAndTheClientReconnectsASecondLater) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    std::vector<RPCResp> first, queued;
    client.Req("Shop.Buy", nullptr, Keep(first));
    client.Req("Shop.Sell", nullptr, Keep(queued));
    // Waits until the first request is on the server, so the drop hits it while it waits for its
    // answer and the other one is still queued.
    Requests(server, 1);
    server.Drop();
    ASSERT_TRUE(StepUntil([&] { return closed_ == 1; }));
    // The waiting request fails with the loss; the one queued behind it fails at once, offline.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Error, WsClient::ERR_OFFLINE);
    EXPECT_TRUE(first[0].IsNetErr);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].Error, WsClient::ERR_OFFLINE);
    EXPECT_FALSE(client.IsConnected());

    // No fake time has passed since the drop, so this connection cannot come from the one-second
    // reconnect timer.
    ASSERT_TRUE(StepUntil([&] { return server.Accepted() == 2; }));  // that offline send started a connection
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected() && server.OpenNow() == 1; }));
    std::vector<RPCResp> after;
    client.Req("Shop.Buy", nullptr, Keep(after));
    // The first two requests used up IDs 1 and 2. Shop.Sell failed before it was sent, so the
    // server's second message is already the one with ID 3.
    EXPECT_EQ(Requests(server, 2).back(), R"({"T":"Req","ID":3,"A":"Shop.Buy"})");
    server.Send(R"({"T":"Resp","ID":3,"P":1})");
    ASSERT_TRUE(StepUntil([&] { return after.size() == 1; }));
    EXPECT_TRUE(after[0].Success());

    // Without anything to send, the reconnect waits its second.
    server.Drop();
    ASSERT_TRUE(StepUntil([&] { return closed_ == 2; }));
    // Three quarter-second frames stop short of the second, and Linger gives a premature
    // connection real time to show up. The fourth quarter completes it.
    StepSeconds(0.75, 0.25);
    Linger();
    EXPECT_EQ(server.Accepted(), 2);
    Step(0.25);
    ASSERT_TRUE(StepUntil([&] { return opened_ == 3; }));
    EXPECT_EQ(server.Accepted(), 3);
}

TEST_F(WsClientConnectionTest, AfterThirtyFailedTriesTheNextWaitsThirtySecondsAndAnOpenResetsTheCount) {
    FakeWsServer server;
    server.SetOpening(FakeWsServer::Opening::Refuse);
    WsClient& client = NewClient(server.Url());
    client.Connect();
    for (int attempt = 1; attempt <= WsClient::RECON_TRY; ++attempt) {
        ASSERT_TRUE(StepUntil([&] { return closed_ == attempt; })) << attempt;
        EXPECT_EQ(server.Accepted(), attempt);
        // The step is left out after the last failure, so that the long wait below is measured
        // from its very start: 29 seconds without a try, then one more.
        if (attempt < WsClient::RECON_TRY) Step(1);
    }
    StepSeconds(29);
    Linger();
    EXPECT_EQ(server.Accepted(), WsClient::RECON_TRY);

    // The server starts accepting before the thirtieth second is stepped, because that step sets
    // off the next try.
    server.SetOpening(FakeWsServer::Opening::Accept);
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected() && server.OpenNow() == 1; }));
    server.Drop();
    ASSERT_TRUE(StepUntil([&] { return closed_ == WsClient::RECON_TRY + 1; }));
    // One second is enough again. Had the opening not reset the count, the client would still be
    // in its thirty-second wait.
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return opened_ == 2; }));
}

TEST_F(WsClientConnectionTest, AnOpeningThatNeverEndsFailsAfterThirtySecondsAndTheClientTriesAgain) {
    FakeWsServer server;
    // The server takes the connection but leaves the opening unanswered, so there is neither an
    // error nor a close to react to and the client's own time limit has to end it.
    server.SetOpening(FakeWsServer::Opening::Silence);
    WsClient& client = NewClient(server.Url());
    client.Connect();
    ASSERT_TRUE(StepUntil([&] { return server.Accepted() == 1; }));
    StepSeconds(29);
    EXPECT_EQ(closed_, 0);
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return closed_ == 1; }));
    // Must come before the step, since the retry starts one second after the failure.
    server.SetOpening(FakeWsServer::Opening::Accept);
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return client.IsConnected(); }));
}

TEST_F(WsClientConnectionTest, ARequestWithoutAnswerTimesOutAfterThirtySecondsWhilePingsKeepTheConnection) {
    FakeWsServer server;
    server.AnswerPings(true);
    WsClient& client = Connected(server);
    // NewClient turns pings off; without them the silence limit and the request's time-out could
    // not be told apart here.
    client.AutoPing = true;
    std::vector<RPCResp> answers;
    client.Req("Slow.Call", nullptr, Keep(answers));
    Requests(server, 1);
    for (int second = 1; second < 30; ++second) {
        // The marker -1 is overwritten when a pong arrives, which makes every pong visible to the
        // wait below. The loop covers seconds 1 to 29, and the step after it is the thirtieth.
        client.Ping = -1;
        Step(1);
        // Wait for each pong, so that the connection never looks silent.
        ASSERT_TRUE(StepUntil([&] { return client.Ping != -1; }));
        if (second == 1) {
            EXPECT_EQ(server.Received().back(), R"({"T":"Ping","P":1000})");
        }
    }
    EXPECT_TRUE(answers.empty());
    Step(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Error, WsClient::ERR_TIMEOUT);
    EXPECT_TRUE(answers[0].IsNetErr);
    // The time-out is the request's alone; the connection stays up.
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(closed_, 0);
}

TEST_F(WsClientConnectionTest, SilenceAfterAFirstFrameClosesTheConnectionAfterThirtySeconds) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    StepSeconds(40);  // nothing received yet: no heartbeat to miss
    EXPECT_TRUE(client.IsConnected());
    bool pushed = false;
    // The handler tells the test when the first frame has been processed. From then on silence
    // counts, and with pings off and a quiet server nothing interrupts it.
    client.Router.Register("News.Flash", [&](const ZOdirid::RPC::RPCReqPtr&) { pushed = true; });
    server.Send(R"({"T":"Push","ID":1,"A":"News.Flash"})");
    ASSERT_TRUE(StepUntil([&] { return pushed; }));
    StepSeconds(29);
    EXPECT_TRUE(client.IsConnected());
    Step(1);
    // The client counts as disconnected within the frame that passes the limit, whereas OnClosed
    // may follow on a later frame, hence the wait for closed_ below.
    EXPECT_FALSE(client.IsConnected());
    EXPECT_TRUE(log_.Contains("[WS] 心跳超时，连接断开"));
    ASSERT_TRUE(StepUntil([&] { return closed_ == 1; }));
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return opened_ == 2; }));
}

TEST_F(WsClientConnectionTest, AKillRaisesItsReasonClosesAndReconnects) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    std::vector<std::string> reasons;
    client.OnServerKill.Add([&](std::string reason) { reasons.push_back(reason); });
    server.Send(R"({"T":"Kill","R":"maintenance"})");
    ASSERT_TRUE(StepUntil([&] { return closed_ == 1; }));
    EXPECT_EQ(reasons, std::vector<std::string>{"maintenance"});
    // A kill does not switch the client off: it reconnects after the same second as after a drop.
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return opened_ == 2; }));
}

TEST_F(WsClientConnectionTest, AFrameOverTheCapClosesTheConnectionAndTheClientReconnects) {
    FakeWsServer server;
    Connected(server);
    // The filler alone is 1,048,576 characters, and the JSON around it comes on top.
    server.Send(R"({"T":"Push","ID":1,"A":")" + std::string(1 << 20, 'x') + R"("})");
    ASSERT_TRUE(StepUntil([&] { return closed_ == 1; }));
    Step(1);
    ASSERT_TRUE(StepUntil([&] { return opened_ == 2; }));
}

TEST_F(WsClientConnectionTest, ClosingAndConnectingInOneFrameKeepsTheNewSocketAndIgnoresTheOldOne) {
    FakeWsServer server;
    WsClient& client = Connected(server);
    std::vector<std::string> reasons;
    client.OnServerKill.Add([&](std::string reason) { reasons.push_back(reason); });
    // The old connection's last frame is already queued when it is closed.
    server.Send(R"({"T":"Kill","R":"old"})");
    // Real time passes but no frame is stepped, so the kill message can arrive without being
    // handled.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    client.Close();
    // No frame runs between Close and Connect, so what is left of the old socket is handled when
    // the new one already exists.
    client.Connect();
    ASSERT_TRUE(StepUntil([&] { return opened_ == 2; }));
    Linger();
    // Exactly one closing, the old connection's. A late event of that socket must neither count
    // again nor take down the new one.
    EXPECT_EQ(closed_, 1);
    EXPECT_TRUE(reasons.empty());
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(WsClientConnectionTest, OnlyAddressesThatPassTheRuleOpen) {
    engine::io::TempDir trusted, stranger, otherName;
    // Separate directories keep the authorities apart. The unknown one is tried against the good
    // authority's file, so trust is what fails; the misnamed one is tried against its own file, so
    // the name is what fails.
    const testing_support::TestCertificate good(trusted.Path());
    const testing_support::TestCertificate unknown(stranger.Path());
    const testing_support::TestCertificate misnamed(otherName.Path(), "localhost");
    FakeWsServer secure(&good), unknownAuthority(&unknown), wrongName(&misnamed), plain;
    const std::string port = std::to_string(plain.Port());
    // NeverOpens means that the address is accepted, the connection fails and the client goes on
    // trying. Disabled means that the address itself is refused and no try is made.
    enum class Outcome { Opens, NeverOpens, Disabled };
    struct Case {
        std::string what;
        std::string url;
        std::string caFile;
        bool loopback;
        Outcome outcome;
        const FakeWsServer* opens = nullptr;  // the server that sees the opening
    };
    const std::vector<Case> cases = {
        {"wss with the fake's authority", secure.Url(), good.CertFile().string(), false, Outcome::Opens, &secure},
        {"wss from an unknown authority", unknownAuthority.Url(), good.CertFile().string(), false, Outcome::NeverOpens},
        {"wss with a certificate for another name", wrongName.Url(), misnamed.CertFile().string(), false, Outcome::NeverOpens},
        {"ws to loopback with the setting", plain.Url(), "", true, Outcome::Opens, &plain},
        {"ws to loopback without the setting", plain.Url(), "", false, Outcome::Disabled},
        {"ws to another host", "ws://localhost:" + port + "/", "", true, Outcome::Disabled},
        {"ws to a look-alike host", "ws://127.0.0.1.example.com:" + port + "/", "", true, Outcome::Disabled},
        {"http", "http://127.0.0.1:" + port + "/", "", true, Outcome::Disabled},
        {"the empty text", "", "", true, Outcome::Disabled},
        {"no address at all", "wss://", "", true, Outcome::Disabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written for every case, including the empty and false values, so
        // nothing carries over from the case before.
        Set(engine::io::kHttpCaFileSetting.Key(), c.caFile);
        Set(engine::io::kAllowLoopbackHttpSetting.Key(), c.loopback ? "true" : "false");
        opened_ = closed_ = 0;
        WsClient& client = NewClient(c.url);
        client.Connect();
        switch (c.outcome) {
            case Outcome::Opens:
                // The client may read the handshake's answer before the server's thread counts it.
                EXPECT_TRUE(StepUntil([&] { return opened_ == 1 && c.opens->Opened() == 1; }));
                break;
            case Outcome::NeverOpens:
                EXPECT_TRUE(StepUntil([&] { return closed_ == 1; }));
                EXPECT_EQ(opened_, 0);
                EXPECT_TRUE(client.Enabled());  // it keeps trying
                break;
            case Outcome::Disabled:
                EXPECT_EQ(log_.Count("[WS] URL错误:" + c.url), 1);
                EXPECT_FALSE(client.Enabled());
                // Two seconds are longer than the reconnect delay, so a client that was still
                // trying would have had its chance to fail and count a closing.
                StepSeconds(2);
                EXPECT_EQ(closed_, 0);
                EXPECT_FALSE(client.IsConnected());
                break;
        }
        // A client left alive would go on reconnecting and counting into the next case. The frame
        // after it lets the removal take effect.
        client.Owner().Destroy();
        Step();
    }
    EXPECT_EQ(secure.Opened(), 1);
    EXPECT_EQ(unknownAuthority.Opened() + wrongName.Opened(), 0);
    // Several rows use this server's port, but just the one with the loopback setting and the
    // server's own address may get through.
    EXPECT_EQ(plain.Opened(), 1);
}

}  // namespace
