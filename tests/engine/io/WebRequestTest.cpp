#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/io/TempDir.h"
#include "engine/io/WebRequest.h"

namespace {

using engine::io::WebRequest;
using engine::io::WebTransport;

TEST(WebRequest, FileAddressesAreReadAtOnce) {
    engine::io::TempDir dir;
    std::ofstream(dir / "language.txt", std::ios::binary) << "\xEF\xBB\xBF" "en";
    auto request = WebRequest::Get("file://" + (dir / "language.txt").string());
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Bytes(), "\xEF\xBB\xBF" "en");
    EXPECT_EQ(request->Text(), "en");
    EXPECT_EQ(request->Progress(), 1.0f);
}

TEST(WebRequest, AMissingFileFailsWithItsPathAndReason) {
    auto request = WebRequest::Get("file:///no/such/file.txt");
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Cannot read \"/no/such/file.txt\": No such file or directory");
    EXPECT_EQ(request->Bytes(), "");
}

TEST(WebRequest, NetworkAddressesFailWhileThereIsNoTransport) {
    for (const char* url : {"https://example.com/a.png", "http://127.0.0.1/a"}) {
        auto request = WebRequest::Get(url);
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), "No network client is available for \"" + std::string(url) + "\"");
    }
}

// Finishes its requests after a number of pumps; with none, never.
class FakeTransport : public WebTransport {
public:
    explicit FakeTransport(int pumpsToFinish) : pumpsToFinish_(pumpsToFinish) {}
    void Start(const std::shared_ptr<WebRequest>& request) override { running_.push_back(request); }
    void Pump(double maxSeconds) override {
        ++pumps;
        if (pumpsToFinish_ > 0 && pumps >= pumpsToFinish_) {
            for (auto& request : running_) request->Succeed("done");
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(std::min(maxSeconds, 0.01)));
        }
    }
    int pumps = 0;

private:
    int pumpsToFinish_;
    std::vector<std::shared_ptr<WebRequest>> running_;
};

class WithTransport : public testing::Test {
protected:
    void TearDown() override { WebRequest::SetTransport(nullptr); }
};

TEST_F(WithTransport, WaitPumpsTheTransportUntilTheRequestIsDone) {
    auto transport = std::make_shared<FakeTransport>(3);
    WebRequest::SetTransport(transport);
    auto request = WebRequest::Get("https://example.com/a");
    EXPECT_FALSE(request->IsDone());
    request->Wait(5);
    EXPECT_EQ(transport->pumps, 3);
    EXPECT_EQ(request->Bytes(), "done");
    EXPECT_FALSE(request->Failed());
}

TEST_F(WithTransport, WaitGivesUpAtItsBoundWithATimeOutError) {
    WebRequest::SetTransport(std::make_shared<FakeTransport>(0));
    auto request = WebRequest::Get("https://example.com/slow");
    const auto start = std::chrono::steady_clock::now();
    request->Wait(0.05);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Timed out after 0.05 seconds: \"https://example.com/slow\"");
    // What the transport delivers later is ignored.
    request->Succeed("late");
    EXPECT_EQ(request->Bytes(), "");
}

}  // namespace
