/*
 * Checks loading a picture by address, storing it in a cache directory and getting it back from
 * there. A loopback server supplies the picture and a temporary directory holds the cache, so each
 * test starts with nothing stored. Loading does not store anything by itself: a test passes the
 * finished request to SaveAsset, and later loads of the same address then read the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "data/resources/UResources.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/io/HttpTransport.h"
#include "engine/io/TempDir.h"
#include "support/LoopbackServer.h"

namespace {

using ZOdirid::Update::RequestPtr;
using ZOdirid::Update::UResources;

// Pictures by address through the resource layer over the engine's HTTP client.
class ResourceDownloadTest : public testing::Test {
protected:
    ResourceDownloadTest() {
        server_.Server().Get("/ad/banner.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("png bytes", "image/png");
        });
        engine::EngineOptions options;
        options.dataDir = data_.Path();
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        engine::io::HttpTransport::Install(*engine_);
        runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    }
    std::string CacheDir() const { return (data_.Path() / "ADImages").string() + "/"; }
    // The request an async load hands back, stepping frames for a few real seconds at most.
    RequestPtr LoadAsync(const std::string& url, ZOdirid::Update::DownloadLimits limits) {
        // Stays null when the time runs out, so callers assert on the result before using it.
        RequestPtr fetched;
        UResources::LoadAssetAsync(CacheDir(), url, [&](const RequestPtr& r) { fetched = r; }, limits);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!fetched && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runner_->Frames(1);
        }
        return fetched;
    }

    // The server and the directory are declared before the engine, so they outlast it on
    // destruction.
    testing_support::LoopbackServer server_;
    engine::io::TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

TEST_F(ResourceDownloadTest, ABlockingLoadFetchesTheAddressThenTheCachedFile) {
    const std::string url = server_.Url("/ad/banner.png");
    // The blocking load returns a finished request without any frame being stepped.
    RequestPtr fetched = UResources::LoadAsset(CacheDir(), url);
    ASSERT_TRUE(fetched->IsDone());
    EXPECT_EQ(fetched->Error(), "");
    EXPECT_EQ(fetched->Bytes(), "png bytes");
    EXPECT_TRUE(UResources::SaveAsset(CacheDir(), url, fetched));
    RequestPtr cached = UResources::LoadAsset(CacheDir(), url);
    // The same address now resolves to the stored file, which the changed scheme proves.
    EXPECT_TRUE(cached->Url().starts_with("file://"));
    EXPECT_EQ(cached->Bytes(), "png bytes");
}

TEST_F(ResourceDownloadTest, AnAsyncLoadArrivesInALaterFrame) {
    RequestPtr fetched = LoadAsync(server_.Url("/ad/banner.png"), {});
    ASSERT_TRUE(fetched);
    EXPECT_EQ(fetched->Bytes(), "png bytes");
}

TEST_F(ResourceDownloadTest, TheLimitsHoldForTheDownloadButNotForTheCachedFile) {
    const std::string url = server_.Url("/ad/banner.png");
    // The picture is 9 bytes long, so a cap of 4 makes the download fail, and a failed request is
    // not saved.
    RequestPtr capped = LoadAsync(url, {.maxBytes = 4});
    ASSERT_TRUE(capped);
    EXPECT_TRUE(capped->Failed());
    EXPECT_FALSE(UResources::SaveAsset(CacheDir(), url, capped));

    std::ofstream(data_.Path() / "local.png") << "local bytes";
    const std::string local = "file://" + (data_.Path() / "local.png").string();
    // With secureOnly even an existing local file is refused when it is the requested address
    // itself.
    RequestPtr refused = LoadAsync(local, {.secureOnly = true});
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->Failed());

    // Fills the cache through a load without limits. The load after it carries both limits, yet
    // returns all 9 bytes because it reads the stored copy.
    UResources::SaveAsset(CacheDir(), url, UResources::LoadAsset(CacheDir(), url));
    RequestPtr cached = LoadAsync(url, {.maxBytes = 4, .secureOnly = true});
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->Error(), "");
    EXPECT_EQ(cached->Bytes(), "png bytes");
}

TEST_F(ResourceDownloadTest, AnErrorPageIsAFailedRequestAndIsNotCached) {
    // No handler is registered for this path, so the server answers 404.
    const std::string url = server_.Url("/ad/missing.png");
    RequestPtr missing = UResources::LoadAsset(CacheDir(), url);
    EXPECT_EQ(missing->Error(), "HTTP error 404: \"" + url + "\"");
    EXPECT_FALSE(UResources::SaveAsset(CacheDir(), url, missing));
    // The refused save must not even create the directory.
    EXPECT_FALSE(std::filesystem::exists(CacheDir()));
}

}  // namespace
