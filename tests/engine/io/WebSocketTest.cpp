#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/TempDir.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/WebSocket.h"
#include "engine/io/WebSocketUrl.h"
#include "support/FakeWsServer.h"
#include "support/LogCapture.h"
#include "support/TestCertificate.h"

namespace {

using engine::io::MainThreadQueue;
using engine::io::WebSocket;
using engine::io::WebSocketOptions;
using engine::io::WebSocketUrl;
using testing_support::FakeWsServer;

using namespace std::chrono_literals;

// Waits, on the test's thread, until the condition holds; false after a generous bound.
bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// What a socket reported, in order: "opened", "closed" or the text of a message.
class Events {
public:
    engine::io::WebSocketListener Listener() {
        return {[this] { Add("opened"); }, [this](std::string text) { Add("message:" + text); }, [this] { Add("closed"); }};
    }
    std::vector<std::string> Seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    bool Saw(const std::string& event) const {
        return Eventually([&] {
            for (const std::string& e : Seen())
                if (e == event) return true;
            return false;
        });
    }

private:
    void Add(std::string event) {
        std::lock_guard lock(mutex_);
        seen_.push_back(std::move(event));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> seen_;
};

// The socket reported its opening and the server has taken the connection, so it can send on it.
bool BothOpen(const Events& events, const FakeWsServer& server) { return events.Saw("opened") && Eventually([&] { return server.OpenNow() == 1; }); }

WebSocketUrl Url(const std::string& text) {
    std::optional<WebSocketUrl> url = WebSocketUrl::Parse(text);
    if (!url) throw std::invalid_argument("not a WebSocket address: " + text);
    return *url;
}

TEST(WebSocketUrl, SplitsWellFormedAddressesAndRefusesTheRest) {
    struct Case {
        const char* text;
        bool valid;
        bool secure = false;
        const char* host = "";
        const char* port = "";
        const char* target = "";
        const char* hostHeader = "";
    };
    const Case cases[] = {
        {"ws://127.0.0.1:8080/rpc?x=1", true, false, "127.0.0.1", "8080", "/rpc?x=1", "127.0.0.1:8080"},
        {"WSS://Example.com", true, true, "Example.com", "443", "/", "Example.com"},
        {"ws://example.com/a/b", true, false, "example.com", "80", "/a/b", "example.com"},
        {"wss://[::1]:9/", true, true, "::1", "9", "/", "[::1]:9"},
        {"", false},
        {"ws://", false},
        {"http://example.com/", false},
        {"example.com", false},
        {"wss://user:secret@example.com/", false},
        {"wss://example.com/#part", false},
        {"wss://exa mple.com/", false},
        {"wss://example.com:99999/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<WebSocketUrl> url = WebSocketUrl::Parse(c.text);
        ASSERT_EQ(url.has_value(), c.valid);
        if (!url) continue;
        EXPECT_EQ(url->secure, c.secure);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
        EXPECT_EQ(url->hostHeader, c.hostHeader);
    }
}

TEST(MainThreadQueue, RunsWhatWasQueuedBeforeTheDrainInOrderAndSurvivesAThrow) {
    testing_support::LogCapture log;
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] {
        ran.push_back(2);
        queue.Post([&] { ran.push_back(4); });
        throw std::runtime_error("broken");
    });
    queue.Post([&] { ran.push_back(3); });
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(log.Contains("Work handed over to the main thread failed: broken"));
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

TEST(WebSocket, SendsAndReceivesTextInOrderAndReportsADrop) {
    FakeWsServer server;
    Events events;
    WebSocket socket(Url(server.Url()));
    socket.Send("early");  // queued until the connection is open
    socket.Open(events.Listener());
    ASSERT_TRUE(BothOpen(events, server));
    socket.Send("second");
    ASSERT_TRUE(Eventually([&] { return server.Received().size() == 2; }));
    EXPECT_EQ(server.Received(), (std::vector<std::string>{"early", "second"}));

    server.Send("one");
    server.Send("two");
    ASSERT_TRUE(events.Saw("message:two"));
    server.Drop();
    ASSERT_TRUE(events.Saw("closed"));
    EXPECT_EQ(events.Seen(), (std::vector<std::string>{"opened", "message:one", "message:two", "closed"}));
}

TEST(WebSocket, ReportsAFailedOpenAsClosed) {
    FakeWsServer server;
    server.SetOpening(FakeWsServer::Opening::Refuse);
    Events events;
    WebSocket socket(Url(server.Url()));
    socket.Open(events.Listener());
    ASSERT_TRUE(events.Saw("closed"));
    EXPECT_EQ(events.Seen(), std::vector<std::string>{"closed"});
}

TEST(WebSocket, CloseSendsWhatIsQueuedThenEndsWithoutFurtherNotifications) {
    FakeWsServer server;
    Events events;
    WebSocket socket(Url(server.Url()));
    socket.Open(events.Listener());
    ASSERT_TRUE(events.Saw("opened"));
    socket.Send("last words");
    socket.Close();
    ASSERT_TRUE(Eventually([&] { return server.Opened() == 1 && server.OpenNow() == 0; }));
    EXPECT_EQ(server.Received(), std::vector<std::string>{"last words"});
    EXPECT_EQ(events.Seen(), std::vector<std::string>{"opened"});
}

TEST(WebSocket, AMessageOverTheCapClosesTheConnection) {
    FakeWsServer server;
    Events events;
    WebSocket socket(Url(server.Url()), WebSocketOptions{.maxMessageBytes = 16});
    socket.Open(events.Listener());
    ASSERT_TRUE(BothOpen(events, server));
    server.Send(std::string(16, 'a'));
    server.Send(std::string(17, 'b'));
    ASSERT_TRUE(events.Saw("closed"));
    EXPECT_EQ(events.Seen(), (std::vector<std::string>{"opened", "message:" + std::string(16, 'a'), "closed"}));
}

TEST(WebSocket, SecureConnectionsOpenOnlyToACertificateThatChecks) {
    engine::io::TempDir trusted, stranger, otherName;
    const testing_support::TestCertificate good(trusted.Path());
    const testing_support::TestCertificate unknown(stranger.Path());
    const testing_support::TestCertificate misnamed(otherName.Path(), "localhost");
    struct Case {
        const char* what;
        const testing_support::TestCertificate& presented;
        std::string caFile;
        bool opens;
    };
    const Case cases[] = {
        {"a certificate from the trusted file", good, good.CertFile().string(), true},
        {"a certificate from an unknown authority", unknown, good.CertFile().string(), false},
        {"a certificate made for another name", misnamed, misnamed.CertFile().string(), false},
        {"the system's authorities, which know no test certificate", good, "", false},
        {"a trusted file that does not exist", good, (trusted / "missing.pem").string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeWsServer server(&c.presented);
        Events events;
        WebSocket socket(Url(server.Url()), WebSocketOptions{.caFile = c.caFile});
        socket.Open(events.Listener());
        ASSERT_TRUE(Eventually([&] { return !events.Seen().empty(); }));
        EXPECT_EQ(events.Seen().front(), c.opens ? "opened" : "closed");
        if (c.opens) {
            ASSERT_TRUE(BothOpen(events, server));
            server.Send("secret");
            EXPECT_TRUE(events.Saw("message:secret"));
        }
        EXPECT_EQ(server.Opened(), c.opens ? 1 : 0);
    }
}

}  // namespace
