/*
 * Drives the HTTP request queue frame by frame and checks when, in what order and with what error
 * text its callbacks run. The first fixture swaps in a transport whose requests finish only when a
 * test says so, and collects the callbacks as lines in one log, so order can be compared exactly.
 * The second fixture sends real requests to a loopback server through the engine's own client. In
 * both, callbacks arrive only while frames are stepped, so a test first settles its requests and
 * then runs the runner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/http/HttpManager.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/WebRequest.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {

using engine::io::WebRequest;
using testing::ElementsAre;
using ZOdirid::Http::HttpManager;
using ZOdirid::Http::OnHttpResponse;
using ZOdirid::Http::OnProgress;
using ZOdirid::Http::RequestPtr;

// Holds every request until the test finishes it.
class ManualTransport : public engine::io::WebTransport {
public:
    // Requests are kept in the order they were started, so started[0] belongs to the first network
    // Get of a test.
    void Start(const std::shared_ptr<WebRequest>& request) override { started.push_back(request); }
    // Does nothing, so no request completes by itself, however many frames pass.
    void Pump(double) override {}
    std::vector<std::shared_ptr<WebRequest>> started;
};

// Shows a missing error as "null", which keeps success distinct from an empty error text.
std::string Text(const std::optional<std::string>& error) { return error ? *error : "null"; }

class HttpManagerTest : public testing::Test {
protected:
    // The transport is set through a static call and so outlives the fixture unless cleared; the
    // destructor resets it to keep one test's requests out of the next.
    HttpManagerTest() { WebRequest::SetTransport(transport_); }
    ~HttpManagerTest() override { WebRequest::SetTransport(nullptr); }

    // Callbacks that write "<name> done <error>" and "<name> progress <p>" into the log.
    OnHttpResponse Done(std::string name) {
        return [this, name](const std::optional<std::string>& error, const RequestPtr&) {
            log_.push_back(name + " done " + Text(error));
        };
    }
    OnProgress Progress(std::string name) {
        // Progress is logged as a whole percentage with the fraction cut off, so 0.5 reads as 50.
        return [this, name](float p) { log_.push_back(name + " progress " + std::to_string(static_cast<int>(p * 100))); };
    }
    void Get(const std::string& name, float timeOut) {
        HttpManager::Get("https://game.example/" + name, Done(name), Progress(name), timeOut);
    }

    // Declared ahead of the engine and therefore destroyed after it, because the callbacks hold
    // this fixture and write here.
    std::vector<std::string> log_;
    std::shared_ptr<ManualTransport> transport_ = std::make_shared<ManualTransport>();
    engine::Engine engine_;
    // Half a second of engine time per frame, so 40 frames make the 20 s after which a default
    // request expires.
    engine::HeadlessRunner runner_{engine_, 0.5f};
};

TEST_F(HttpManagerTest, ARequestPastItsTimeOutIsDeliveredAsTimeOutInThatFrameAndGetsALastProgress) {
    Get("slow", HttpManager::DEFAUT_TIMEOUT);
    runner_.Frames(39);  // 19.5 s
    EXPECT_THAT(log_, testing::Each("slow progress 0"));
    // Drops the progress lines of the first 39 frames so that the next check sees frame 40 alone.
    log_.clear();
    runner_.Frames(1);  // 20 s
    EXPECT_THAT(log_, ElementsAre("slow done TimeOut", "slow progress 0"));
    EXPECT_EQ(HttpManager::Ins().PendingCount(), 0u);
    // What the network yields later is not wanted.
    EXPECT_EQ(transport_->started[0]->Error(), "The request was cancelled");
}

TEST_F(HttpManagerTest, ATimeOutOfZeroOrLessNeverExpires) {
    Get("zero", 0);
    Get("negative", -1);
    // 200 frames of 0.5 s are 100 s, five times the default time-out.
    runner_.Frames(200);
    EXPECT_EQ(HttpManager::Ins().PendingCount(), 2u);
    transport_->started[1]->Succeed("late");
    log_.clear();
    runner_.Frames(1);
    // The request still waiting gets progress only; the finished one gets its completion first and
    // then a last progress.
    EXPECT_THAT(log_, ElementsAre("zero progress 0", "negative done null", "negative progress 100"));
}

TEST_F(HttpManagerTest, FinishedRequestsAreDeliveredInQueueOrderWithTheirErrorTextOrNull) {
    Get("first", 20);
    Get("second", 20);
    Get("third", 20);
    // Finished in reverse, third before first, to show that delivery follows the queue and not the
    // order of completion. The second stays open and only reports progress.
    transport_->started[2]->Succeed("c");
    transport_->started[0]->Fail("Could not resolve host");
    EXPECT_TRUE(log_.empty()) << "nothing is called back outside the frame";
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("first done Could not resolve host", "first progress 0", "second progress 0",
                                  "third done null", "third progress 100"));
}

TEST_F(HttpManagerTest, ACallbackThatQueuesARequestLosesAndSkipsNothing) {
    std::string local = "file:///no/such/file";
    HttpManager::Get("https://game.example/a", [&](const std::optional<std::string>&, const RequestPtr&) {
        log_.push_back("a done");
        // A file request is done at once, so the same pass delivers it.
        HttpManager::Get(local, Done("queued"), {}, 20);
    }, {}, 20);
    // Queued before the callback of "a" runs, so it stands ahead of the file request which that
    // callback adds. Both must still be delivered in the single frame below.
    Get("b", 20);
    transport_->started[0]->Succeed("");
    transport_->started[1]->Succeed("");
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("a done", "b done null", "b progress 100",
                                  "queued done Cannot read \"/no/such/file\": No such file or directory"));
    EXPECT_EQ(HttpManager::Ins().PendingCount(), 0u);
}

TEST_F(HttpManagerTest, RequestsWithoutCallbacksLeaveSilentlyAndAFailingCallbackStopsNoOther) {
    testing_support::LogCapture capture;
    HttpManager::Get("https://game.example/quiet", {}, {}, 20);
    HttpManager::Get("https://game.example/throws", [](const std::optional<std::string>&, const RequestPtr&) {
        throw std::runtime_error("boom");
    }, {}, 20);
    Get("after", 20);
    // All three succeed before the frame, so the throwing callback runs in the same pass as
    // "after", which is queued behind it.
    for (auto& request : transport_->started) request->Succeed("");
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("after done null", "after progress 100"));
    EXPECT_EQ(HttpManager::Ins().PendingCount(), 0u);
    // The exception does not leave the frame; it shows up as one log line naming the address.
    EXPECT_EQ(capture.Count("The completion callback of \"https://game.example/throws\" failed: boom"), 1);
}

TEST_F(HttpManagerTest, TheManagerIsKeptAcrossSceneLoads) {
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    HttpManager* manager = &HttpManager::Ins();
    // A time-out of 0 keeps the request from expiring, so it must still be pending once the scene
    // has changed.
    Get("kept", 0);
    engine::SceneManager::LoadScene("Next");
    runner_.Frames(2);
    EXPECT_EQ(&HttpManager::Ins(), manager);
    EXPECT_EQ(manager->Owner().Name(), "HttpManager(Auto)");
    EXPECT_EQ(manager->PendingCount(), 1u);
}

// The queue over the engine's real client and a loopback server.
class HttpManagerNetworkTest : public testing::Test {
protected:
    // The members already exist when this body runs, so the client can be installed on the engine.
    // The server is declared first and so is still there while the engine is torn down.
    HttpManagerNetworkTest() {
        engine::io::HttpTransport::Install(engine_);
        server_.Server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("P"), "text/plain");
        });
        server_.Server().Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    }
    // Steps frames until the callback ran, at most a few seconds. Frames are 1/60 s of engine time
    // but follow each other faster, so each waits a little for the network: the requests' 20 s
    // time-out must stay longer than the wait.
    void RunUntil(const bool& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runner_.Frames(1);
        }
        ASSERT_TRUE(done);
    }

    testing_support::LoopbackServer server_;
    engine::Engine engine_;
    engine::HeadlessRunner runner_{engine_};
};

TEST_F(HttpManagerNetworkTest, SimplePostDeliversTheReply) {
    bool done = false;
    engine::io::WebForm form;
    form.AddField("P", "{\"version\":1}");
    HttpManager::SimplePost(server_.Url("/echo"), form, [&](const std::optional<std::string>& error, const RequestPtr& www) {
        EXPECT_EQ(Text(error), "null");
        EXPECT_EQ(www->Text(), "{\"version\":1}");
        done = true;
    });
    RunUntil(done);
}

TEST_F(HttpManagerNetworkTest, TransportFailuresReachTheCallbackWithTheirText) {
    // One address answers with status 500 and the other is expected to fail without a reply; both
    // must give an error that ends in the quoted address.
    for (const std::string& url : {server_.Url("/broken"), testing_support::LoopbackServer::RefusingUrl()}) {
        bool done = false;
        HttpManager::SimpleGet(url, [&](const std::optional<std::string>& error, const RequestPtr& www) {
            // Leaves the callback before the empty optional is read; done then stays false, so
            // RunUntil fails as well.
            ASSERT_TRUE(error);
            EXPECT_EQ(*error, www->Error());
            EXPECT_TRUE(error->ends_with("\"" + url + "\"")) << *error;
            done = true;
        });
        RunUntil(done);
    }
}

}  // namespace
