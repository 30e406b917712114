#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "ResManagerFixture.h"
#include "data/resources/UResources.h"
#include "support/LogCapture.h"

namespace {

using engine::io::WebRequest;
using ZOdirid::Update::RequestPtr;
using ZOdirid::Update::ResManager;
using ZOdirid::Update::UResources;

// CacheFile spells this hash out as the file name, so the address and the number must change
// together.
constexpr const char* kUrl = "https://cdn.example.com/ad/banner_01.png";  // Hash -1244005339

class UrlCacheTest : public testing_support::ResManagerFixture {
protected:
    // The slash at the end belongs to the string handed to UResources, and the cached file is then
    // expected inside ADImages.
    std::string Dir() const { return (data_.Path() / "ADImages").string() + "/"; }
    std::filesystem::path CacheFile() const { return data_.Path() / "ADImages" / "-1244005339"; }
    // Builds a request that is already done and successful, so SaveAsset can be tested without a
    // transport.
    static RequestPtr Finished(std::string bytes) {
        auto request = std::make_shared<WebRequest>(kUrl);
        request->Succeed(std::move(bytes));
        return request;
    }
};

TEST_F(UrlCacheTest, SaveWritesTheBytesUnderTheHashAndNeverOverwrites) {
    EXPECT_TRUE(UResources::SaveAsset(Dir(), kUrl, Finished("picture")));
    EXPECT_EQ(WebRequest::Get("file://" + CacheFile().string())->Bytes(), "picture");
    // An existing file counts as success: the call returns true, yet the bytes "other" are dropped
    // and "picture" stays.
    EXPECT_TRUE(UResources::SaveAsset(Dir(), kUrl, Finished("other")));
    EXPECT_EQ(WebRequest::Get("file://" + CacheFile().string())->Bytes(), "picture");
    // Written through a temporary file and a rename: nothing else is left in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(CacheFile().parent_path()), {}), 1);
}

TEST_F(UrlCacheTest, AFailedOrUnfinishedRequestIsNotCached) {
    auto failed = std::make_shared<WebRequest>(kUrl);
    failed->Fail("HTTP 404");
    // Neither Succeed nor Fail is called on this one, so it stays unfinished.
    auto running = std::make_shared<WebRequest>(kUrl);
    testing_support::LogCapture log;
    EXPECT_FALSE(UResources::SaveAsset(Dir(), kUrl, failed));
    EXPECT_FALSE(UResources::SaveAsset(Dir(), kUrl, running));
    // A null request is refused with false, like a failed one.
    EXPECT_FALSE(UResources::SaveAsset(Dir(), kUrl, nullptr));
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
    EXPECT_TRUE(log.Contains("Not caching \"https://cdn.example.com/ad/banner_01.png\": HTTP 404"));
}

TEST_F(UrlCacheTest, AWriteThatFailsIsLoggedAndReturnsFalse) {
    // A plain file takes the place of the directory, so nothing can be created below it and the
    // write has to fail.
    Put(data_.Path() / "blocked", "a file where the directory should be");
    testing_support::LogCapture log;
    EXPECT_FALSE(UResources::SaveAsset((data_.Path() / "blocked").string() + "/", kUrl, Finished("picture")));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

TEST_F(UrlCacheTest, LoadReadsTheCachedFileInsteadOfTheAddress) {
    UResources::SaveAsset(Dir(), kUrl, Finished("picture"));
    RequestPtr request = UResources::LoadAsset(Dir(), kUrl);
    EXPECT_EQ(request->Url(), "file://" + CacheFile().string());
    EXPECT_EQ(request->Bytes(), "picture");
    RequestPtr async;
    UResources::LoadAssetAsync(Dir(), kUrl, [&](const RequestPtr& r) { async = r; });
    // The callback does not run inside the call itself; it comes with the next frame, even when
    // the file is already cached.
    EXPECT_FALSE(async);
    runner_->Frames(1);
    // Stops the test here if the callback has not run, because the next line dereferences the
    // pointer.
    ASSERT_TRUE(async);
    EXPECT_EQ(async->Bytes(), "picture");
}

TEST_F(UrlCacheTest, WithoutANetworkClientAnUncachedAddressFinishesWithAnError) {
    RequestPtr request = UResources::LoadAsset(Dir(), kUrl);
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Url(), kUrl);
    EXPECT_EQ(request->Error(), "No network client is available for \"https://cdn.example.com/ad/banner_01.png\"");
}

TEST_F(UrlCacheTest, RemoveDeletesTheCachedFile) {
    // Removing a file that was never cached is also a success.
    EXPECT_TRUE(UResources::RemoveAsset(Dir(), kUrl));
    UResources::SaveAsset(Dir(), kUrl, Finished("picture"));
    EXPECT_TRUE(UResources::RemoveAsset(Dir(), kUrl));
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

// A network that never answers.
class SilentTransport : public engine::io::WebTransport {
public:
    void Start(const std::shared_ptr<WebRequest>&) override {}
    // Sleeps for at most 10 ms of the time offered, so a caller that pumps in a loop spends real
    // time without spinning.
    void Pump(double maxSeconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(std::min(maxSeconds, 0.01))); }
};

class SlowNetworkTest : public UrlCacheTest {
protected:
    void SetUp() override {
        engine::Settings settings;
        settings.Set("resourceRequestSeconds", "0.05");
        Start(std::move(settings));
        WebRequest::SetTransport(std::make_shared<SilentTransport>());
    }
    // The transport is static and outlives the test; left in place, it would break the test that
    // expects no network client.
    void TearDown() override { WebRequest::SetTransport(nullptr); }
};

TEST_F(SlowNetworkTest, ABlockingLoadWaitsAtMostTheSetTime) {
    const auto start = std::chrono::steady_clock::now();
    RequestPtr request = UResources::LoadAsset(Dir(), kUrl);
    // The limit is 0.05 seconds; the bound of 2 seconds leaves room for a slow machine and still
    // catches a load that hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Timed out after 0.05 seconds: \"https://cdn.example.com/ad/banner_01.png\"");
    testing_support::LogCapture log;
    EXPECT_FALSE(UResources::SaveAsset(Dir(), kUrl, request));
}

TEST_F(SlowNetworkTest, AnAsyncLoadTimesOutInRealTime) {
    RequestPtr async;
    UResources::LoadAssetAsync(Dir(), kUrl, [&](const RequestPtr& r) { async = r; });
    runner_->Frames(2);
    EXPECT_FALSE(async);
    // Waits twice the limit of 0.05 seconds. The callback then receives a failed request, not a
    // null one.
    runner_->Seconds(0.1);
    ASSERT_TRUE(async);
    EXPECT_TRUE(async->Failed());
}

}  // namespace
