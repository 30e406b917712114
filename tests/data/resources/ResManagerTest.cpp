/*
 * Checks how resources, streaming assets and scenes are found when a download directory can
 * replace what is built in. Requests go through UResources, with ResManager holding the directory
 * listing and the cache behind them. A downloaded bundle wins over the built-in file, loaded
 * assets stay cached by path until shortly after a scene change, and asynchronous results that
 * aren't at hand arrive when the runner advances a frame. Files are put in place before the first
 * request, or ReadDownloadDir is called after a change.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ResManagerFixture.h"
#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/res/ResourcePath.h"
#include "support/LogCapture.h"

namespace {

using testing_support::ZipWriter;
using ZOdirid::Update::AssetPtr;
using ZOdirid::Update::ResManager;
using ZOdirid::Update::UResources;

class ResManagerTest : public testing_support::ResManagerFixture {};

TEST_F(ResManagerTest, IsMadeOnFirstUseAndKeptAcrossSceneLoads) {
    ResManager& first = ResManager::Ins();
    EXPECT_EQ(first.Name(), "ResManager(AUTO)");
    EXPECT_TRUE(first.Owner().IsKeptAcrossLoads());
    engine_->LoadSceneNow("Next");
    runner_->Frames(2);
    EXPECT_EQ(&ResManager::Ins(), &first);
}

TEST_F(ResManagerTest, AMissingDownloadDirectoryIsCreatedAndListsNothing) {
    // Holds because the fixture names this directory without creating it; the ReqFile call below
    // is what makes it.
    ASSERT_FALSE(std::filesystem::exists(DownloadDir()));
    EXPECT_FALSE(UResources::ReqFile(".patchIndex"));
    EXPECT_TRUE(std::filesystem::is_directory(DownloadDir()));
    EXPECT_EQ(ResManager::FullDownloadDir(), data_.Path().string() + "/Update/");
}

TEST_F(ResManagerTest, ReqFileFindsDownloadedFilesByFileNameOnly) {
    PutDownload(".patchIndex", "index");
    PutBundle("UI_!_A", {{"A.txt", "patched"}});
    auto index = UResources::ReqFile(".patchIndex");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Name, ".patchIndex");
    EXPECT_EQ(index->FullName, DownloadDir() / ".patchIndex");
    EXPECT_EQ(index->Length, 5u);
    EXPECT_TRUE(UResources::ReqFile("UI_!_A"));
    // ReqFile takes the file name as it stands and doesn't turn UI/A into UI_!_A, as Load does.
    EXPECT_FALSE(UResources::ReqFile("UI/A"));
    std::filesystem::remove(DownloadDir() / ".patchIndex");
    ResManager::Ins().ReadDownloadDir();
    EXPECT_FALSE(UResources::ReqFile(".patchIndex"));
}

TEST_F(ResManagerTest, ADownloadedBundleStandsInUntilTheNextSceneLoadPlusOneFrame) {
    PutAsset("UI/A.txt", "built-in");
    PutBundle("UI_!_A", {{"A.txt", "patched"}});
    // The slash in the path becomes _!_ in the file name, so UI/A is served from the bundle
    // UI_!_A, ahead of the built-in file.
    AssetPtr first = UResources::Load("UI/A");
    EXPECT_EQ(TextOf(first), "patched");
    // Cached by path: the file is not read again.
    PutBundle("UI_!_A", {{"A.txt", "patched again"}});
    EXPECT_EQ(UResources::Load("UI/A"), first);
    // The scene load alone doesn't empty the cache. The next Load still returns the old object,
    // and only after one more frame is the new bundle read.
    engine_->LoadSceneNow("Next");
    EXPECT_EQ(UResources::Load("UI/A"), first);
    runner_->Frames(1);
    EXPECT_EQ(TextOf(UResources::Load("UI/A")), "patched again");
}

TEST_F(ResManagerTest, BuiltInResourcesServeWhatNoDownloadReplaces) {
    PutAsset("UI/B.txt", "built-in");
    PutAsset("UI/C.txt", "built-in");
    PutBundle("UI_!_C", {{"Other.txt", "x"}});
    EXPECT_EQ(TextOf(UResources::Load("UI/B")), "built-in");
    EXPECT_EQ(UResources::Load("UI/B"), UResources::Load("UI/B"));
    // A bundle that lacks the asset gives nothing; the built-in one is not tried.
    EXPECT_EQ(UResources::Load("UI/C"), nullptr);
    EXPECT_EQ(UResources::Load("UI/Nothing"), nullptr);
}

TEST_F(ResManagerTest, ADamagedDownloadGivesNothingAndAWarning) {
    PutAsset("UI/A.txt", "built-in");
    // Starts with a zip entry's signature and then breaks off. The space also ends the escape:
    // without it the c of "cut" would be taken as another hex digit.
    PutDownload("UI_!_A", "PK\x03\x04 cut short");
    testing_support::LogCapture log;
    EXPECT_EQ(UResources::Load("UI/A"), nullptr);
    EXPECT_TRUE(log.Contains("The bundle \"UI_!_A\" is damaged"));
    EXPECT_EQ(log.Entries().at(0).level, engine::LogLevel::Warning);
}

TEST_F(ResManagerTest, PathsThatWouldLeaveTheirDirectoryAreRefused) {
    // A parent step, an absolute path and a backslash. The asynchronous call throws as well, at
    // the call itself rather than through its callback.
    for (const char* path : {"../secret", "/etc/passwd", "UI\\A"}) {
        EXPECT_THROW(UResources::Load(path), engine::res::ResourcePathError) << path;
        EXPECT_THROW(UResources::LoadAsync(path, nullptr), engine::res::ResourcePathError) << path;
        EXPECT_THROW(UResources::LoadStreamingAsset(path), engine::res::ResourcePathError) << path;
    }
}

TEST_F(ResManagerTest, TwoAsyncLoadsOfOnePathShareOneLoadAndCallBackInOrder) {
    PutBundle("UI_!_A", {{"A.txt", "patched"}});
    std::vector<std::pair<int, AssetPtr>> calls;
    UResources::LoadAsync("UI/A", [&](const AssetPtr& a) { calls.emplace_back(1, a); });
    UResources::LoadAsync("UI/A", [&](const AssetPtr& a) { calls.emplace_back(2, a); });
    EXPECT_TRUE(calls.empty());
    runner_->Frames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, 1);
    EXPECT_EQ(calls[1].first, 2);
    EXPECT_EQ(TextOf(calls[0].second), "patched");
    // One load: one object, and the one now cached.
    EXPECT_EQ(calls[0].second, calls[1].second);
    EXPECT_EQ(UResources::Load("UI/A"), calls[0].second);
}

TEST_F(ResManagerTest, AnAsyncLoadOfACachedPathCallsBackBeforeReturning) {
    PutBundle("UI_!_A", {{"A.txt", "patched"}});
    AssetPtr cached = UResources::Load("UI/A");
    AssetPtr got;
    // With the result already cached the callback runs inside LoadAsync, so whatever it uses must
    // be ready before the call.
    UResources::LoadAsync("UI/A", [&](const AssetPtr& a) { got = a; });
    EXPECT_EQ(got, cached);
}

TEST_F(ResManagerTest, AsyncLoadsOfMissingOrBuiltInPathsCallBackInALaterFrame) {
    PutAsset("UI/B.txt", "built-in");
    std::vector<std::string> got;
    UResources::LoadAsync("UI/B", [&](const AssetPtr& a) { got.push_back(TextOf(a)); });
    UResources::LoadAsync("UI/Nothing", [&](const AssetPtr& a) { got.push_back(TextOf(a)); });
    // A null callback is allowed, even for a missing asset, and adds no entry to got.
    UResources::LoadAsync("UI/Nothing", nullptr);
    EXPECT_TRUE(got.empty());
    runner_->Frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"built-in", "<null>"}));
}

TEST_F(ResManagerTest, ReadingTheDownloadDirectoryKeepsTheCallersOfPendingLoads) {
    PutBundle("UI_!_A", {{"A.txt", "patched"}});
    int calls = 0;
    // Success counts 1 and a null asset 100, so a total of 2 means that both callers got the
    // asset. A lost caller would leave 1, and one null would give 101.
    UResources::LoadAsync("UI/A", [&](const AssetPtr& a) { calls += a ? 1 : 100; });
    ResManager::Ins().ReadDownloadDir();
    UResources::LoadAsync("UI/A", [&](const AssetPtr& a) { calls += a ? 1 : 100; });
    runner_->Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(ResManagerTest, AFailingCallbackDoesNotKeepTheOthersFromTheirResult) {
    PutAsset("UI/B.txt", "b");
    int later = 0;
    // Registered first, so it throws before the second callback has its turn; the error goes to
    // the log and doesn't leave Frames.
    UResources::LoadAsync("UI/B", [](const AssetPtr&) { throw std::runtime_error("boom"); });
    UResources::LoadAsync("UI/B", [&](const AssetPtr&) { ++later; });
    testing_support::LogCapture log;
    runner_->Frames(1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(ResManagerTest, ADownloadedFileOfTheSameBaseNameStandsInForAStreamingAsset) {
    PutAsset("streaming/language.txt", "en");
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt")->Text(), "en");
    EXPECT_EQ(ResManager::Ins().GetUpdatedStreamingAssetPath("language.txt"),
              "file://" + (assets_.Path() / "streaming/language.txt").string());
    // Matched without the extension: language stands in for language.txt. ReadDownloadDir follows
    // because the file arrives when the manager is already in use.
    PutDownload("language", "ja");
    ResManager::Ins().ReadDownloadDir();
    EXPECT_EQ(ResManager::Ins().GetUpdatedStreamingAssetPath("language.txt"), "file://" + (DownloadDir() / "language").string());
    auto request = UResources::LoadStreamingAsset("language.txt");
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Text(), "ja");
}

TEST_F(ResManagerTest, AMissingStreamingAssetFinishesWithAnError) {
    auto request = UResources::LoadStreamingAsset("language.txt");
    EXPECT_TRUE(request->IsDone());
    EXPECT_NE(request->Error().find("No such file or directory"), std::string::npos) << request->Error();
    ZOdirid::Update::RequestPtr async;
    UResources::LoadStreamingAssetAsync("language.txt", [&](const ZOdirid::Update::RequestPtr& r) { async = r; });
    // A failed load also calls back in a later frame, not within the call.
    EXPECT_FALSE(async);
    runner_->Frames(1);
    ASSERT_TRUE(async);
    EXPECT_TRUE(async->Failed());
}

TEST_F(ResManagerTest, HashTakesTheUtf16CodeUnitsInTurns) {
    // The hash runs over UTF-16 code units, not over the bytes of the text: U+00E9 takes two bytes
    // in UTF-8 but is one unit, and U+1F600 takes four bytes but is two units. Results are signed
    // 32-bit numbers, so a negative one is valid.
    const struct {
        const char* text;
        std::int32_t hash;
    } cases[] = {
        {"abc", 1099313834},
        {"", 371857150},
        {"a", 372029373},
        {"https://cdn.example.com/ad/banner_01.png", -1244005339},
        {"\u00E9", 372029253},                  // one unit outside ASCII
        {"\u4E2D\u6587\u56FE\u7247", 14540303},  // CJK
        {"\U0001F600", 1126268081},              // a surrogate pair: two units
        {"ab\U0001F600", 990844252},
    };
    for (const auto& c : cases) EXPECT_EQ(ResManager::Hash(c.text), c.hash) << c.text;
}

}  // namespace

namespace {

class SceneBundleTest : public testing_support::ResManagerFixture {};

TEST_F(SceneBundleTest, ASceneRequestOpensTheDownloadedBundleAndAnswersWhetherTheSceneLoads) {
    PutBundle("Bonus", {{"Scenes/Bonus.json", "{}"}});
    PutBundle("Broken", {{"Other.json", "{}"}});
    // Neither downloaded bundle is enough by itself, as no scene named Bonus or Broken is
    // registered yet. Next needs no download, since the fixture registers it. Once Bonus is
    // registered too, the same request answers yes.
    EXPECT_FALSE(UResources::ReqScene("Bonus"));
    EXPECT_FALSE(UResources::ReqScene("Broken"));
    EXPECT_TRUE(UResources::ReqScene("Next"));
    engine::SceneManager::Register("Bonus", [](engine::Scene&) {});
    EXPECT_TRUE(UResources::ReqScene("Bonus"));
}

TEST_F(SceneBundleTest, AsyncSceneRequestsOfOneNameShareOneOpeningAndCallBackInOrder) {
    PutBundle("Bonus", {{"Scenes/Bonus.json", "{}"}});
    std::vector<std::string> calls;
    UResources::ReqSceneAsync("Bonus", [&](bool ok) { calls.push_back(ok ? "1:yes" : "1:no"); });
    UResources::ReqSceneAsync("Bonus", [&](bool ok) { calls.push_back(ok ? "2:yes" : "2:no"); });
    // Without a downloaded file the answer comes at once.
    UResources::ReqSceneAsync("Next", [&](bool ok) { calls.push_back(ok ? "next:yes" : "next:no"); });
    // Next was asked last but has already answered, while both Bonus callers wait for the frame.
    // Their answer is no because this test registers no scene of that name.
    EXPECT_EQ(calls, (std::vector<std::string>{"next:yes"}));
    runner_->Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"next:yes", "1:no", "2:no"}));
}

}  // namespace
