/*
 * Checks how LResources looks a path up: first with the current language's folder in front, then
 * plain. The fixture starts each test in English, and the tests place assets at one of the two
 * paths, at both or at neither. The same rule is followed through direct and asynchronous loads,
 * typed and untyped, and through streaming assets; for downloaded files only the plain name is
 * tried out. Asynchronous results arrive while the runner advances frames, so those tests run
 * frames before they look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/localization/LResources.h"
#include "data/resources/ResManagerFixture.h"

using ZOdirid::Localization::LanguageEnum;
using ZOdirid::Localization::Localization;
using ZOdirid::Localization::LResources;
using ZOdirid::Update::AssetPtr;
using ZOdirid::Update::RequestPtr;

namespace {

class LResourcesTest : public testing_support::ResManagerFixture {
protected:
    // The language is set after the base set-up and gives the prefix "en/" that the asset paths
    // below rely on.
    void SetUp() override {
        ResManagerFixture::SetUp();
        Localization::SetLanguage(LanguageEnum::en);
    }
};

}  // namespace

TEST_F(LResourcesTest, LoadPrefersTheLanguageFolderAndFallsBackToThePlainPath) {
    PutAsset("UI/MainBoard.txt", "plain");
    PutAsset("en/UI/MainBoard.txt", "english");
    // Having no copy under "en/", this asset can only be found by the second try.
    PutAsset("UI/Only.txt", "plain only");
    EXPECT_EQ(TextOf(LResources::Load("UI/MainBoard")), "english");
    EXPECT_EQ(TextOf(LResources::Load("UI/Only")), "plain only");
    EXPECT_EQ(LResources::Load("UI/Nowhere"), nullptr);

    auto typed = LResources::Load<engine::res::TextAsset>("UI/MainBoard");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->Text(), "english");
    EXPECT_EQ(LResources::Load<engine::res::TextAsset>("UI/Only")->Text(), "plain only");
    // A miss in both places gives an empty reference here, as it gives null in the untyped call.
    EXPECT_FALSE(LResources::Load<engine::res::TextAsset>("UI/Nowhere"));
}

TEST_F(LResourcesTest, WithTheLanguageUnknownOnlyThePlainPathIsUsed) {
    PutAsset("UI/MainBoard.txt", "plain");
    // The folder bears the enum value's own name. Were the prefix built from that name, this asset
    // would be found first and the test would fail.
    PutAsset("unkonwn/UI/MainBoard.txt", "never");
    Localization::SetLanguage(LanguageEnum::unkonwn);
    EXPECT_EQ(TextOf(LResources::Load("UI/MainBoard")), "plain");
}

TEST_F(LResourcesTest, LoadAsyncCallsBackOnceWithTheFirstTryThatFindsSomething) {
    PutAsset("UI/MainBoard.txt", "plain");
    PutAsset("en/UI/MainBoard.txt", "english");
    PutAsset("UI/Only.txt", "plain only");
    std::vector<std::string> got;
    // A missing asset is recorded too, as "<null>", so a load that finds nothing must still call
    // back.
    auto record = [&got](const AssetPtr& asset) { got.push_back(TextOf(asset)); };
    LResources::LoadAsync("UI/MainBoard", record);
    LResources::LoadAsync("UI/Only", record);
    LResources::LoadAsync("UI/Nowhere", record);
    LResources::LoadAsync<engine::res::TextAsset>(
        "UI/Only", std::function<void(engine::res::AssetRef<engine::res::TextAsset>)>(
                       [&got](engine::res::AssetRef<engine::res::TextAsset> asset) { got.push_back("typed " + asset->Text()); }));
    runner_->Frames(4);
    // Four loads must give four entries, so a failed first try may not report on its own. The
    // order in which the loads finish is left open.
    EXPECT_THAT(got, testing::UnorderedElementsAre("english", "plain only", "<null>", "typed plain only"));
}

TEST_F(LResourcesTest, ReqFileFallsBackToThePlainFileName) {
    // The download exists under the plain name only, so the name found must come back without a
    // language prefix.
    PutDownload("ScriptText", "y");
    std::optional<ZOdirid::Update::DownloadedFile> file = LResources::ReqFile("ScriptText");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Name, "ScriptText");
    EXPECT_FALSE(LResources::ReqFile("Nothing"));
}

TEST_F(LResourcesTest, StreamingAssetOnlyWithoutPrefixIsDeliveredAfterOneFailedTry) {
    PutAsset("streaming/language.txt", "zh");
    RequestPtr request = LResources::LoadStreamingAsset("language.txt");
    EXPECT_TRUE(request->Error().empty()) << request->Error();
    EXPECT_EQ(request->Text(), "zh");

    RequestPtr async;
    int calls = 0;
    // Counting the calls shows that the failed try under "en/" stays hidden from the caller, who
    // hears once, with the final request.
    LResources::LoadStreamingAssetAsync("language.txt", [&](const RequestPtr& r) {
        async = r;
        ++calls;
    });
    runner_->Frames(4);
    ASSERT_TRUE(async);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(async->Text(), "zh");
}

TEST_F(LResourcesTest, StreamingAssetOfTheLanguageFolderWins) {
    PutAsset("streaming/language.txt", "plain");
    PutAsset("streaming/en/language.txt", "english");
    EXPECT_EQ(LResources::LoadStreamingAsset("language.txt")->Text(), "english");
}

TEST_F(LResourcesTest, MissingStreamingAssetGivesThePlainPathsFailedRequest) {
    RequestPtr request = LResources::LoadStreamingAsset("nothing.txt");
    // Even when both tries fail there is a request to ask for the error. Its address is the plain
    // path's, which the missing "en/" proves.
    EXPECT_TRUE(request->Failed());
    EXPECT_NE(request->Url().find("nothing.txt"), std::string::npos);
    EXPECT_EQ(request->Url().find("en/"), std::string::npos) << request->Url();
}
