/*
 * Checks web requests end to end over real connections, against loopback servers that run inside
 * the test process. A test registers handlers on a server, sends a request through the installed
 * transport and drives it with Wait or Pump; the last test leaves that to the engine's frames.
 * WebRequest holds the transport as static state, so the fixtures take it away again after each
 * test. The cases range from plain replies and uploads to failures, size limits, downloads to
 * files and certificates.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/WebForm.h"
#include "engine/io/WebRequest.h"
#include "support/LoopbackServer.h"
#include "support/TestCertificate.h"

namespace {

using engine::io::HttpMethod;
using engine::io::HttpTransport;
using engine::io::WebForm;
using engine::io::WebRequest;
using engine::io::WebRequestOptions;
using testing_support::LoopbackServer;

// Opened as binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, which the caller's size check then catches.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A transport on its own, pumped by the requests' blocking waits.
class HttpRequestTest : public testing::Test {
protected:
    void SetUp() override {
        // The fixture keeps the transport as well as handing it to WebRequest, so that tests can
        // pump it and count its running transfers.
        transport_ = std::make_shared<HttpTransport>();
        WebRequest::SetTransport(transport_);
        server_.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi", "text/plain");
        });
    }
    // WebRequest would otherwise keep the transport alive beyond the fixture and its server, and
    // pass it on to the next test.
    void TearDown() override { WebRequest::SetTransport(nullptr); }

    // The transport, and with it its open connections, goes before the server.
    LoopbackServer server_;
    std::shared_ptr<HttpTransport> transport_;
};

TEST_F(HttpRequestTest, GetDeliversTheReplyWithFullProgress) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    // Sending does not block: the request is unfinished until Wait drives the transport, here for
    // 5 seconds at most.
    EXPECT_FALSE(request->IsDone());
    request->Wait(5);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "hi");
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(transport_->RunningCount(), 0u);
}

TEST_F(HttpRequestTest, RedirectsAreFollowed) {
    // The handler for /hello comes from SetUp, so its text shows that the second address was
    // really fetched.
    server_.Server().Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    auto request = WebRequest::Get(server_.Url("/old"));
    request->Wait(5);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "hi");
}

TEST_F(HttpRequestTest, FormPostSendsTheFieldsFormEncoded) {
    // Echoes the raw body as well as the decoded fields, so the test sees both the encoding and
    // what a server makes of it.
    server_.Server().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body + "|" + req.get_param_value("P") + "|" +
                            req.get_param_value("a b"),
                        "text/plain");
    });
    WebForm form;
    form.AddField("P", "{\"version\":3,\"udid\":\"x&y=z\"}");
    // The space in the name has to arrive as %20 and the plus as %2B, since a bare + stands for a
    // space in form data. The ü is sent as its two UTF-8 bytes, %C3%BC.
    form.AddField("a b", "ü+%");
    auto request = WebRequest::Post(server_.Url("/form"), form);
    request->Wait(5);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(),
              "application/x-www-form-urlencoded|"
              "P=%7B%22version%22%3A3%2C%22udid%22%3A%22x%26y%3Dz%22%7D&a%20b=%C3%BC%2B%25|"
              "{\"version\":3,\"udid\":\"x&y=z\"}|ü+%");
}

TEST_F(HttpRequestTest, RawPostCarriesItsBodyAndHeaders) {
    server_.Server().Post("/raw", [](const httplib::Request& req, httplib::Response& res) {
        // The length 4 is given because the body starts with a zero byte, where a plain C string
        // would end. The comparison runs on the server, so the reply itself can stay readable
        // text.
        res.set_content(req.get_header_value("Content-Type") + "|" + req.get_header_value("X-Game") + "|" +
                            std::to_string(req.body.size()) + "|" + (req.body == std::string("\0\x01\xFFz", 4) ? "same" : "changed"),
                        "text/plain");
    });
    auto request = WebRequest::Send({.url = server_.Url("/raw"),
                                     .method = HttpMethod::Post,
                                     .body = std::string("\0\x01\xFFz", 4),
                                     .headers = {"Content-Type: application/octet-stream", "X-Game: fourkitchens"}});
    request->Wait(5);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "application/octet-stream|fourkitchens|4|same");
}

TEST_F(HttpRequestTest, RepliesOutsideTwoHundredsFailWithoutTheirBody) {
    server_.Server().Get("/status", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.get_param_value("code"));
        res.set_content("<html>error page</html>", "text/html");
    });
    // 304 is no error in HTTP, yet it counts as a failure here because it lies outside 200 to 299.
    // The page sent with a failing status must not show up as the request's bytes.
    for (int status : {404, 500, 304}) {
        const std::string url = server_.Url("/status?code=" + std::to_string(status));
        auto request = WebRequest::Get(url);
        request->Wait(5);
        EXPECT_EQ(request->Error(), "HTTP error " + std::to_string(status) + ": \"" + url + "\"");
        EXPECT_EQ(request->Bytes(), "");
    }
}

TEST_F(HttpRequestTest, ARefusedConnectionFailsWithTheTransportsText) {
    const std::string url = LoopbackServer::RefusingUrl();
    auto request = WebRequest::Get(url);
    request->Wait(5);
    EXPECT_TRUE(request->Failed());
    // Leaving out the first letter lets both "Connect" and "connect" match. The exact wording is
    // left open; only the address at the end is fixed.
    EXPECT_NE(request->Error().find("onnect"), std::string::npos) << request->Error();
    EXPECT_TRUE(request->Error().ends_with(": \"" + url + "\""));
}

TEST_F(HttpRequestTest, ATransferPastItsTimeOutFails) {
    server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        // Holds the reply far beyond the request's 0.2 seconds so that it cannot arrive first. The
        // bound of 3 seconds below then tells the time-out apart from the server's delay and from
        // Wait's own limit, both 5 seconds.
        server_.Hold(std::chrono::seconds(5));
        res.set_content("late", "text/plain");
    });
    const auto start = std::chrono::steady_clock::now();
    auto request = WebRequest::Send({.url = server_.Url("/slow"), .timeoutSeconds = 0.2});
    request->Wait(5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST_F(HttpRequestTest, CancellingDropsTheTransfer) {
    // Atomic because the handler sets it on a server thread while the test thread reads it.
    std::atomic<bool> reached = false;
    server_.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        reached = true;
        server_.Hold(std::chrono::seconds(5));
        res.set_content("late", "text/plain");
    });
    auto request = WebRequest::Get(server_.Url("/slow"));
    // Pumps up to 200 times for 0.01 seconds, about 2 seconds in all, until the handler has been
    // entered. The cancellation then hits a transfer that is under way and not one that has yet to
    // start.
    for (int i = 0; i < 200 && !reached; ++i) transport_->Pump(0.01);
    ASSERT_TRUE(reached);
    request->Cancel();
    // The error stands right after Cancel, before the transport is pumped again. The count after
    // the next pump shows that the transport has let go of the transfer too.
    EXPECT_EQ(request->Error(), "The request was cancelled");
    transport_->Pump(0);
    EXPECT_EQ(transport_->RunningCount(), 0u);
}

// 16 pieces of 64 KiB, a little apart, with the length announced.
void ServeSlowly(LoopbackServer& server, std::string path) {
    server.Server().Get(path, [&server](const httplib::Request&, httplib::Response& res) {
        constexpr std::size_t kPiece = 64 * 1024;
        res.set_content_provider(16 * kPiece, "application/octet-stream",
                                 [&server](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // The pause spreads the pieces out, so the client can see
                                     // several stages of progress and not one burst.
                                     server.Hold(std::chrono::milliseconds(10));
                                     // Each piece has its own letter, from 'a' at offset 0 to 'a'
                                     // + 15 = 'p' in the last one, so the first and last bytes of
                                     // the file show whether both ends arrived in place.
                                     std::string piece(kPiece, static_cast<char>('a' + offset / kPiece));
                                     sink.write(piece.data(), piece.size());
                                     return true;
                                 });
    });
}

TEST_F(HttpRequestTest, ADownloadToAFileReportsProgressAndKeepsNothingInMemory) {
    ServeSlowly(server_, "/big");
    engine::io::TempDir dir;
    auto request = WebRequest::Send({.url = server_.Url("/big"), .file = dir / "big.bin"});
    std::vector<float> progress;
    for (int i = 0; i < 1000 && !request->IsDone(); ++i) {
        transport_->Pump(0.01);
        // A value is kept only when it differs from the last one, so the length of the list counts
        // steps of progress and not pumps.
        if (progress.empty() || progress.back() != request->Progress()) progress.push_back(request->Progress());
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Bytes(), "");
    const std::string bytes = ReadFile(dir / "big.bin");
    ASSERT_EQ(bytes.size(), 16u * 64 * 1024);
    EXPECT_EQ(bytes.front(), 'a');
    EXPECT_EQ(bytes.back(), 'p');
    EXPECT_GT(progress.size(), 3u) << "progress moved in steps";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(HttpRequestTest, AFailedDownloadLeavesNoFile) {
    ServeSlowly(server_, "/big");
    server_.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    engine::io::TempDir dir;
    struct Case {
        std::string path;
        std::uint64_t maxBytes;
        std::string error;
    };
    // The first case fails by its status, the second by its size: 16 * 65536 = 1048576 bytes
    // against a limit of 100000. In both the error must name the reason, and nothing may remain
    // under the target name.
    for (const Case& c : {Case{"/missing", 0, "HTTP error 404"}, Case{"/big", 100000, "The reply is larger than 100000 bytes"}}) {
        auto request = WebRequest::Send({.url = server_.Url(c.path), .file = dir / "out.bin", .maxBytes = c.maxBytes});
        request->Wait(5);
        EXPECT_EQ(request->Error(), c.error + ": \"" + server_.Url(c.path) + "\"");
        EXPECT_FALSE(std::filesystem::exists(dir / "out.bin")) << c.path;
    }
}

TEST_F(HttpRequestTest, AReplyOverItsLimitFailsInMemoryToo) {
    server_.Server().Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // Without a length up front, the limit must hold while the bytes arrive.
        res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            std::string piece(4096, 'x');
            // Eight pieces of 4096 make 32768 bytes. The limit of 10000 is passed within the third
            // piece, at 12288.
            for (int i = 0; i < 8; ++i) sink.write(piece.data(), piece.size());
            sink.done();
            return true;
        });
    });
    auto request = WebRequest::Send({.url = server_.Url("/chunked"), .maxBytes = 10000});
    request->Wait(5);
    EXPECT_EQ(request->Error(), "The reply is larger than 10000 bytes: \"" + server_.Url("/chunked") + "\"");
    EXPECT_EQ(request->Bytes(), "");
}

TEST_F(HttpRequestTest, ASecureOnlyRequestRefusesPlainHttp) {
    // The server does answer this address for an ordinary request, so the failure comes from the
    // option alone.
    auto request = WebRequest::Send({.url = server_.Url("/hello"), .secureOnly = true});
    request->Wait(5);
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(request->Bytes(), "");
}

TEST_F(HttpRequestTest, DestroyingTheTransportFailsWhatIsStillRunning) {
    server_.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server_.Hold(std::chrono::seconds(5));
        res.set_content("late", "text/plain");
    });
    auto request = WebRequest::Get(server_.Url("/slow"));
    // Gives the transfer time to start, so that it is running when the transport goes.
    transport_->Pump(0.05);
    // WebRequest and the fixture each hold the transport, so both must let go before it is
    // destroyed. The request outlives it and has its error without another Wait.
    WebRequest::SetTransport(nullptr);
    transport_.reset();
    EXPECT_EQ(request->Error(), "The network client was shut down: \"" + server_.Url("/slow") + "\"");
}

// A loopback https server with a certificate of its own, and a plain one beside it.
class HttpsTest : public testing::Test {
protected:
    void SetUp() override {
        // The plain server needs the same reply, as it is the target of the redirect below.
        for (LoopbackServer* server : {&https_, &plain_})
            server->Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
        https_.Server().Get("/to-plain", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(plain_.Url("/hello"));
        });
    }
    void TearDown() override { WebRequest::SetTransport(nullptr); }

    // Installs a new transport for each call, so trust in a certificate file cannot carry over
    // from an earlier fetch. It returns once the request is done or 5 seconds have passed.
    std::shared_ptr<WebRequest> Fetch(std::string caFile, WebRequestOptions options) {
        WebRequest::SetTransport(std::make_shared<HttpTransport>(std::move(caFile)));
        auto request = WebRequest::Send(std::move(options));
        request->Wait(5);
        return request;
    }

    // The order of the first three members matters: the certificate is made in the directory, and
    // the https server is given the certificate's files when it is built. Destruction runs the
    // other way, so the directory goes last.
    engine::io::TempDir dir_;
    testing_support::TestCertificate certificate_{dir_.Path()};
    LoopbackServer https_{std::make_unique<httplib::SSLServer>(certificate_.CertFile().c_str(), certificate_.KeyFile().c_str())};
    LoopbackServer plain_;
};

TEST_F(HttpsTest, TheCertificateIsTrustedOnlyThroughTheCaFile) {
    EXPECT_EQ(Fetch(certificate_.CertFile(), {.url = https_.Url("/hello"), .secureOnly = true})->Text(), "hi");
    // The address is the same as before, so the failure shows that the first fetch succeeded
    // because of the certificate file.
    auto untrusted = Fetch("", {.url = https_.Url("/hello")});
    EXPECT_NE(untrusted->Error().find("certificate"), std::string::npos) << untrusted->Error();
    EXPECT_EQ(untrusted->Bytes(), "");
}

TEST_F(HttpsTest, ASecureOnlyRequestFollowsNoRedirectToPlainHttp) {
    // Without the option the redirect is followed and delivers its text. That rules out a broken
    // redirect or certificate as the reason for the failure below.
    EXPECT_EQ(Fetch(certificate_.CertFile(), {.url = https_.Url("/to-plain")})->Text(), "hi");
    auto secure = Fetch(certificate_.CertFile(), {.url = https_.Url("/to-plain"), .secureOnly = true});
    EXPECT_TRUE(secure->Failed());
    EXPECT_EQ(secure->Bytes(), "");
}

TEST(HttpTransport, AnInstalledTransportMovesRequestsAlongEveryFrame) {
    LoopbackServer server;
    server.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    std::shared_ptr<WebRequest> request;
    {
        engine::Engine engine;
        // Ties the transport to the engine, so that running frames is enough to move the request
        // along and the test needs no Wait or Pump.
        HttpTransport::Install(engine);
        engine::HeadlessRunner runner(engine);
        request = WebRequest::Get(server.Url("/hello"));
        // The reply takes real time, so the loop is bounded by the clock and not by a number of
        // frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) runner.Frames(1);
        EXPECT_EQ(request->Text(), "hi");
    }
    // The engine's teardown takes its client away.
    EXPECT_EQ(WebRequest::Get(server.Url("/hello"))->Error(),
              "No network client is available for \"" + server.Url("/hello") + "\"");
}

}  // namespace
