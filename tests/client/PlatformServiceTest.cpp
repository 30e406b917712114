/*
 * Tests the requests that VantorCenter posts to the platform service and how the replies reach the
 * caller. An action name becomes a path, the parameters are wrapped in an envelope, and the
 * callback gets a network error, a refusal or a result in a later frame. Request hides the
 * waiting: it posts, steps frames until the callback ran and returns what it was given. The
 * remaining tests cover the red point and the addresses built from the same base, which depend on
 * the account that was set before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/VantorFixture.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::FakePlatformService;
using ZOdirid::VantorCenter::PlatformService;

// What a callback received. netErr stands for a failed transport and err for a refusal or a
// malformed reply; with both unset, ret holds the result. calls reveals a callback that ran twice.
struct Outcome {
    int calls = 0;
    std::optional<std::string> netErr;
    std::optional<std::string> err;
    ZOdirid::Data::Json::JTokenPtr ret;
};

class PlatformServiceTest : public testing_support::VantorFixture {
protected:
    // Posts the action and steps until its callback ran.
    Outcome Request(std::string_view action = "Report.Upload") {
        // Shared with the callback, so a reply that comes after the wait was given up still writes
        // to live memory.
        auto outcome = std::make_shared<Outcome>();
        auto parameters = std::make_shared<JObject>();
        parameters->Set("sessionId", JToken::Create("s1"));
        VantorCenter::RequestAPI(action, parameters, [outcome](const auto& netErr, const auto& err, const auto& ret) {
            ++outcome->calls;
            outcome->netErr = netErr;
            outcome->err = err;
            outcome->ret = ret;
        });
        // Thirty seconds leave room for a request that ends in the twenty second timeout.
        EXPECT_TRUE(StepUntil([&] { return outcome->calls > 0; }, std::chrono::seconds(30)));
        // Two further frames give a wrong second callback the chance to be counted.
        runner_->Frames(2);
        return *outcome;
    }
};

TEST_F(PlatformServiceTest, PostsTheParametersAsRawDeflateOfAnEnvelopeWithBothHeaders) {
    Request("Report.Upload");
    Request("report.alive");
    Request("Feedback.RedPoint");
    const std::vector<FakePlatformService::Received> requests = service_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // The action name is lowercased and its dot becomes a slash, so "Report.Upload" ends in
    // "report/upload".
    EXPECT_EQ(requests[0].target, "/api/report/upload");
    EXPECT_EQ(requests[1].target, "/api/report/alive");
    EXPECT_EQ(requests[2].target, "/api/feedback/redpoint");
    for (const FakePlatformService::Received& request : requests) {
        EXPECT_TRUE(request.inflated);
        EXPECT_TRUE(request.knownLength);
        EXPECT_EQ(request.contentType, "application/json");
        EXPECT_EQ(request.contentEncoding, "deflate");
        // The parameters travel under "P", the same member in which a reply carries its result.
        EXPECT_EQ(request.body, "{\"P\":{\"sessionId\":\"s1\"}}");
    }
}

TEST_F(PlatformServiceTest, EveryReplyGivesItsOneOutcome) {
    struct Case {
        FakePlatformService::Reply reply;
        bool netErr;
        std::optional<std::string> err;
        std::string ret;  // the result written as JSON; "none" for the missing-member token
        const char* why;
    };
    // An empty ret stands for a null token. A reply without "P" differs from that: its token is
    // not null but answers IsNone. In {"E":5,"P":1} the 5 is no text, so the call succeeds with 1.
    const Case cases[] = {
        {{.body = "{}"}, false, std::nullopt, "none", "no P: the missing-member token"},
        {{.body = "{\"P\":{\"hbTime\":60}}"}, false, std::nullopt, "{\"hbTime\":60}", "an object result"},
        {{.body = "{\"P\":[true]}"}, false, std::nullopt, "[true]", "an array result"},
        {{.body = "{\"E\":5,\"P\":1}"}, false, std::nullopt, "1", "an E that is no text counts as absent"},
        {{.body = "{\"E\":\"x\"}"}, false, "x", "", "a refusal"},
        {{.body = "[]"}, false, "Response format error!", "", "a root that is no object"},
        {{.body = "<html><body>Sign in to the network</body></html>"}, false, "Response format error!", "",
         "a portal's page with status 200"},
        {{.body = "{}", .status = 500}, true, std::nullopt, "", "an error status"},
        {{.body = "{\"P\":\"" + std::string(300, 'x') + "\"}"}, true, std::nullopt, "", "a reply over the cap"},
    };
    // With a cap of 200 bytes the last reply, 308 bytes long, is cut off as a network error, while
    // the others fit.
    Start({{"serviceReplyMaxBytes", "200"}});
    for (const Case& c : cases) {
        service_.ReplyAlways(c.reply);
        const Outcome outcome = Request();
        EXPECT_EQ(outcome.calls, 1) << c.why;
        EXPECT_EQ(outcome.netErr.has_value(), c.netErr) << c.why;
        EXPECT_EQ(outcome.err, c.err) << c.why;
        if (c.ret.empty()) {
            EXPECT_EQ(outcome.ret, nullptr) << c.why;
        } else {
            ASSERT_NE(outcome.ret, nullptr) << c.why;
            EXPECT_EQ(outcome.ret->IsNone() ? "none" : outcome.ret->ToString(), c.ret) << c.why;
        }
    }
}

TEST_F(PlatformServiceTest, AReplyHeldPastTwentySecondsIsANetworkError) {
    service_.ReplyAlways({.delay = std::chrono::seconds(30)});
    const Outcome outcome = Request();
    // A timeout belongs to the transport, so it arrives in netErr, and err stays unset.
    EXPECT_EQ(outcome.netErr, "TimeOut");
    EXPECT_EQ(outcome.err, std::nullopt);
}

TEST_F(PlatformServiceTest, ARefusedPortIsANetworkError) {
    std::string refusing = testing_support::LoopbackServer::RefusingUrl();
    refusing.pop_back();
    Start({{"platformServiceUrl", refusing}});
    const Outcome outcome = Request();
    EXPECT_TRUE(outcome.netErr.has_value());
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(PlatformServiceTest, WithoutAUsableBaseNothingIsSentAndTheCallFailsNextFrame) {
    // An empty base and this plain http address are both refused, and the addresses built from
    // them come out empty too.
    for (const char* base : {"", "http://service.example"}) {
        Start({{"platformServiceUrl", base}});
        // Opened after Start, so the single line counted below stems from the two requests and not
        // from the start.
        testing_support::LogCapture log;
        const Outcome first = Request();
        const Outcome second = Request();
        EXPECT_EQ(first.netErr, "No platform service is set") << base;
        EXPECT_EQ(second.calls, 1) << base;
        EXPECT_EQ(log.Entries().size(), 1u) << base << ": the missing service is told once";
        EXPECT_EQ(VantorCenter::CheckUpdateURL(), "") << base;
        EXPECT_EQ(VantorCenter::FeedBackURL(), "") << base;
    }
    EXPECT_THAT(service_.Requests(), IsEmpty());
}

TEST_F(PlatformServiceTest, AThrowingCallbackIsLoggedAndCalledOnce) {
    int calls = 0;
    // The exception does not leave the frame loop: it ends up in the log, and the request counts
    // as answered.
    VantorCenter::RequestAPI("Report.Alive", std::make_shared<JObject>(), [&](const auto&, const auto&, const auto&) {
        ++calls;
        throw std::runtime_error("broken handler");
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // If the throw led to a second call, these frames would bring it.
    runner_->Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log_.Contains("broken handler"));
}

TEST_F(PlatformServiceTest, TheRedPointIsOnlyForABooleanTrue) {
    Init();
    VantorCenter::SetAccount("u 1", "none");
    // The text "true" in quotes is no boolean, so it shows no red point; a refusal and an absent
    // result count as false as well.
    for (const auto& [body, expected] : {std::pair{"{\"P\":true}", true}, std::pair{"{\"P\":\"true\"}", false},
                                         std::pair{"{\"P\":false}", false}, std::pair{"{}", false},
                                         std::pair{"{\"E\":\"no\"}", false}}) {
        service_.ReplyAlways({.body = body});
        // Empty until the callback runs, which keeps "no answer yet" apart from the answer false.
        std::optional<bool> shown;
        VantorCenter::CheckFeedbackRedPoint("ignored", [&](bool red) { shown = red; });
        ASSERT_TRUE(StepUntil([&] { return shown.has_value(); })) << body;
        EXPECT_EQ(*shown, expected) << body;
    }
    // The uid in the body comes from SetAccount; the first argument of CheckFeedbackRedPoint does
    // not show up in it.
    EXPECT_EQ(service_.RequestsTo("/api/feedback/redpoint").back().body,
              "{\"P\":{\"appId\":\"0123456789ABCDEF0123456789ABCDEF\",\"udid\":\"device-1\",\"uid\":\"u 1\"}}");
}

TEST_F(PlatformServiceTest, TheServiceAddressesEscapeTheirValues) {
    const std::string base = service_.BaseUrl();
    EXPECT_EQ(VantorCenter::CheckUpdateURL(), base + "/api/update/check");
    // Before Init the address holds just an empty uid; appId and udid join it afterwards.
    EXPECT_EQ(VantorCenter::FeedBackURL(), base + "/feedback?uid=");
    SetReachable(false);
    Init();
    // Unescaped, the & would begin a new parameter, the # would cut off the rest and the + could
    // be read as a space. Escaped they become %26, %23 and %2B.
    VantorCenter::SetAccount("a&b#c+d", "none");
    EXPECT_EQ(VantorCenter::FeedBackURL(),
              base + "/feedback?appId=0123456789ABCDEF0123456789ABCDEF&udid=device-1&uid=a%26b%23c%2Bd");
}

// Needs no fixture, since ActionPath works on the name alone.
TEST(PlatformServiceActions, MixedAndLowerCaseNamesShareTheirPath) {
    EXPECT_EQ(PlatformService::ActionPath("Report.Upload"), "report/upload");
    EXPECT_EQ(PlatformService::ActionPath("report.upload"), "report/upload");
    EXPECT_EQ(PlatformService::ActionPath("Feedback.RedPoint"), "feedback/redpoint");
}

}  // namespace
