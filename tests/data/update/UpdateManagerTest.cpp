/*
 * Drives UpdateManager through whole update checks against the loopback service and compares the
 * listener's calls, the requests made and the files left on disk. An answer of type 0 leads to
 * verification of the applied patches, type 1 offers a full package and type 2 offers patches,
 * which the listener applies at once unless told not to. After a patch run the manager checks
 * again, so a successful update ends with verification and a pass. The remaining tests feed it bad
 * replies, names, addresses, sizes and indexes, and one tests PatchIndex alone.
 */
#include <gmock/gmock.h>

#include "UpdateFixture.h"
#include "data/resources/UResources.h"
#include "data/update/PatchIndex.h"
#include "engine/io/Browser.h"
#include "engine/res/TextAsset.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/ZipWriter.h"

namespace update_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ZOdirid::Update::Patch;
using ZOdirid::Update::PatchIndex;
using ZOdirid::Update::PatchMap;

std::string TextOf(const ZOdirid::Update::AssetPtr& asset) {
    // The cast gives null both for a missing asset and for one that is not text, and either reads
    // as "<null>".
    auto text = std::dynamic_pointer_cast<const engine::res::TextAsset>(asset);
    return text ? text->Text() : "<null>";
}

using UpdateManagerTest = UpdateFixture;

TEST_F(UpdateManagerTest, WithoutIndexAnEmptyNoUpdateAnswerPasses) {
    // -1 means that Init has not run yet; after Init without an index the version is 0, which is
    // also what the check reports.
    EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), -1);
    ReplyAlways(Answer(0, 0, {}));
    UpdateManager::Ins().Init(5);
    EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 0);
    auto custom = std::make_shared<JObject>();
    custom->Set("appId", ZOdirid::Data::Json::JToken::Create("0123"));
    custom->Set("version", ZOdirid::Data::Json::JToken::Create("custom"));
    custom->Set("udid", ZOdirid::Data::Json::JToken::Create("dev-1"));
    UpdateManager::Ins().CheckUpdate(CheckUrl(), custom, listener_.Get());
    RunUntilEnded();
    EXPECT_THAT(listener_->calls, ElementsAre("OnVerifyStart", "OnVerifySuccess", "OnPassUpdate"));
    // A custom member of the same name replaces the earlier one in its place.
    EXPECT_THAT(Checks(), ElementsAre("{\"version\":\"custom\",\"patchVersion\":0,\"appId\":\"0123\",\"udid\":\"dev-1\"}"));
    EXPECT_FALSE(std::filesystem::exists(IndexFile())) << "no index is written without patches";
}

TEST_F(UpdateManagerTest, PublishedPatchesAreDownloadedIndexedAndServedInPlaceOfTheBuiltInAsset) {
    EXPECT_EQ(TextOf(ZOdirid::Update::UResources::Load("UI/Title")), "built-in");
    // The patch for a resource is a zip holding the asset, and its name has _!_ where the resource
    // path has a slash: UI_!_Title stands in for UI/Title.
    const std::string bundle = testing_support::ZipWriter::Bytes({{"Title.txt", "patched"}}, assets_ / "scratch.zip");
    Publish(3, {{"UI_!_Title", 7, bundle}, {"config", 2, "{}"}});
    Check();
    // The announced size is the sum over all patches: the bundle plus the 2 bytes of "{}".
    EXPECT_THAT(listener_->calls,
                ElementsAre("OnFindPatchUpdate notice " + std::to_string(bundle.size() + 2), "OnPatchDownloadFinish",
                            "OnVerifyStart", "OnVerifySuccess", "OnPassUpdate"));
    // The name goes into the address percent-encoded.
    EXPECT_THAT(Downloads(), ElementsAre("/PatchDownload/UI_%21_Title-7", "/PatchDownload/config-2"));
    // Only the name is compared, 10 characters and a space, because the first percentage depends
    // on how the data arrives.
    EXPECT_EQ(listener_->progress.front().substr(0, 11), "UI_!_Title ");
    EXPECT_EQ(listener_->progress.back(), "config 100 2/2");
    // The list is complete, so neither an unpacked asset nor a temporary file may stay beside the
    // patches.
    EXPECT_THAT(DownloadedNames(), ElementsAre(".patchIndex", "UI_!_Title", "config"));
    EXPECT_EQ(IndexText(), "{\"Version\":5,\"PatchVersion\":3,\"PatchBaseURL\":\"https://patch.invalid/PatchDownload/{0}-{1}\","
                           "\"Patches\":{\"UI_!_Title\":{\"Version\":7,\"Size\":" +
                               std::to_string(bundle.size()) + ".0,\"MD5\":\"" + Md5(bundle) +
                               "\"},\"config\":{\"Version\":2,\"Size\":2.0,\"MD5\":\"" + Md5("{}") + "\"}}}");
    EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 3);
    // The same path gave the built-in text before the update, so the patch takes over without a
    // restart.
    EXPECT_EQ(TextOf(ZOdirid::Update::UResources::Load("UI/Title")), "patched");
}

TEST_F(UpdateManagerTest, AFailedCheckReachesOnErrorAlone) {
    struct Case {
        std::string url;
        std::string reply;
        std::string error;  // the start of the error text
    };
    const std::string broken = service_.Url("/status/500");
    const std::string refused = testing_support::LoopbackServer::RefusingUrl();
    // The last address is plain HTTP to a host that is not loopback, which the loopback setting
    // does not cover, so it is turned down with a message of its own.
    for (const Case& c : {Case{broken, "", "OnError HTTP error 500: \"" + broken + "\""},
                          Case{refused, "", "OnError "},
                          Case{CheckUrl(), "<html>maintenance</html>", "OnError The update check's reply is no JSON object"},
                          Case{CheckUrl(), "[1]", "OnError The update check's reply is no JSON object"},
                          Case{CheckUrl(), "{\"E\":\"版本不存在\"}", "OnError 版本不存在"},
                          Case{"http://192.0.2.1/api/update/check", "", "OnError Not checking for updates at"}}) {
        // RunUntilEnded looks at the last recorded call, so a call left from the previous case
        // would end the wait before this check has finished.
        listener_->calls.clear();
        ReplyAlways(c.reply);
        UpdateManager::Ins().CheckUpdate(c.url, nullptr, listener_.Get());
        RunUntilEnded();
        ASSERT_EQ(listener_->calls.size(), 1u) << c.url;
        EXPECT_TRUE(listener_->calls[0].starts_with(c.error)) << listener_->calls[0];
    }
}

TEST_F(UpdateManagerTest, AnAnswerOfAnUnknownTypeCallsNothing) {
    ReplyAlways("{\"P\":{\"Type\":3}}");
    UpdateManager::Ins().Init(5);
    UpdateManager::Ins().CheckUpdate(CheckUrl(), nullptr, listener_.Get());
    runner_->Frames(1);
    // No listener call will come, so RunUntilEnded would time out; this loop waits until no
    // request is pending instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Idle() && std::chrono::steady_clock::now() < deadline) runner_->Frames(1);
    // Proves that the check did reach the service, so the silence below is the manager's response
    // to the answer.
    EXPECT_THAT(Checks(), testing::SizeIs(1));
    EXPECT_THAT(listener_->calls, IsEmpty());
}

TEST_F(UpdateManagerTest, ADownloadWithTheWrongMd5ReplacesNothing) {
    const std::string old = "old config";
    WriteBytes(DownloadDir() / "config", old);
    WriteIndex("{\"Version\":5,\"PatchVersion\":1,\"Patches\":{\"config\":{\"Version\":1,\"Size\":10,\"MD5\":\"" + Md5(old) + "\"}}}");
    const std::string indexBefore = ReadBytes(IndexFile());
    // "tampered" and "expected" are both 8 bytes long, so the size check passes and only the MD5
    // can tell them apart.
    Serve("config", 2, "tampered");
    ReplyAlways(Answer(2, 2, {{"config", 2, "expected"}}));
    Check();
    ASSERT_EQ(listener_->calls.size(), 2u);
    EXPECT_EQ(listener_->calls[1], "OnPatchDownloadFail The download of the patch \"config\" has the MD5 " + Md5("tampered") +
                                       ", not " + Md5("expected"));
    EXPECT_EQ(ReadBytes(DownloadDir() / "config"), old);
    // The enciphered file is compared byte for byte, so even rewriting the index with the same
    // content could show up here.
    EXPECT_EQ(ReadBytes(IndexFile()), indexBefore);
    EXPECT_THAT(DownloadedNames(), ElementsAre(".patchIndex", "config"));
}

TEST_F(UpdateManagerTest, HostilePatchNamesWriteAndDeleteNothing) {
    // This is where ../evil leads from the download directory, so a name used unchecked would
    // overwrite or delete this file.
    const std::filesystem::path outside = data_.Path() / "evil";
    WriteBytes(outside, "keep me");
    WriteBytes(DownloadDir() / "kept", "kept");
    WriteIndex("{\"Version\":5,\"PatchVersion\":1,\"Patches\":{\"kept\":{\"Version\":1,\"Size\":4,\"MD5\":\"" + Md5("kept") + "\"}}}");
    const std::string indexBefore = ReadBytes(IndexFile());
    for (const std::string& name : std::vector<std::string>{"../evil", "a/b", "a\\\\b", ".patchIndex", "..", ".hidden", "a\\u0000b", ""}) {
        // An empty MD5 makes the patch a deletion and the other one a download, so each name is
        // tried on both paths.
        for (const std::string& md5 : {std::string(), Md5("x")}) {
            SCOPED_TRACE(name + " " + md5);
            listener_->calls.clear();
            ReplyAlways("{\"P\":{\"Type\":2,\"PatchVersion\":2,\"URL\":\"" + BaseUrl() + "\",\"Patches\":{\"" + name +
                        "\":{\"Version\":2,\"Size\":1,\"MD5\":\"" + md5 + "\"}}}}");
            Check();
            // The name is refused before the patches are offered: there is no OnFindPatchUpdate,
            // and nothing is requested below.
            ASSERT_EQ(listener_->calls.size(), 1u);
            EXPECT_TRUE(listener_->calls[0].starts_with("OnError The patch name ")) << listener_->calls[0];
            EXPECT_EQ(ReadBytes(outside), "keep me");
            EXPECT_THAT(DownloadedNames(), ElementsAre(".patchIndex", "kept"));
            EXPECT_EQ(ReadBytes(IndexFile()), indexBefore);
        }
    }
    EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(UpdateManagerTest, AnIndexWithAHostileNameOrThatDoesNotDecipherCountsAsNone) {
    // The first round writes text that cannot be deciphered. The second, chosen by the empty
    // string, writes a properly enciphered index with a patch name that points outside the
    // directory.
    for (const std::string& index : {std::string("not base64 at all"), std::string()}) {
        SCOPED_TRACE(index);
        // Written anew in each round, because Init empties the directory when it rejects the
        // index.
        WriteBytes(DownloadDir() / "kept", "kept");
        if (index.empty()) {
            WriteIndex("{\"Version\":5,\"Patches\":{\"../evil\":{\"Version\":1,\"Size\":1,\"MD5\":\"\"}}}");
        } else {
            WriteBytes(IndexFile(), index);
        }
        testing_support::LogCapture capture;
        UpdateManager::Ins().Init(5);
        EXPECT_TRUE(capture.Contains("[UPDATER_LOG] The patch index")) << "the damage is logged";
        EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 0);
        // Without a usable index nothing vouches for the files, so they go together with the index
        // itself.
        EXPECT_THAT(DownloadedNames(), IsEmpty());
    }
}

TEST_F(UpdateManagerTest, AnIndexOfAnotherVersionCodeEmptiesTheDownloadDirectory) {
    WriteBytes(DownloadDir() / "config", "x");
    WriteIndex("{\"Version\":5,\"PatchVersion\":4,\"Patches\":{\"config\":{\"Version\":1,\"Size\":1,\"MD5\":\"" + Md5("x") + "\"}}}");
    UpdateManager::Ins().Init(5);
    // The index belongs to version code 5, so this Init keeps it and its files; Init with 6 below
    // throws both away, as the patches were made for another build.
    EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 4);
    EXPECT_THAT(DownloadedNames(), ElementsAre(".patchIndex", "config"));
    UpdateManager::Ins().Init(6);
    EXPECT_EQ(UpdateManager::Ins().PatchVersionCode(), 0);
    EXPECT_THAT(DownloadedNames(), IsEmpty());
}

TEST_F(UpdateManagerTest, AMissingFileFailsTheVerificationAndIsDownloadedAgain) {
    // The index lists config, but no such file is written, which is the damage that verification
    // has to find.
    WriteIndex("{\"Version\":5,\"PatchVersion\":2,\"Patches\":{\"config\":{\"Version\":2,\"Size\":2,\"MD5\":\"" + Md5("{}") + "\"}}}");
    Serve("config", 2, "{}");
    ReplyAlways(Answer(0, 2, {}));
    // Keeps the listener from starting the repair inside OnFindPatchUpdate, so that the failed
    // verification can be seen by itself.
    listener_->applyPatches = false;
    Check();
    EXPECT_THAT(listener_->calls, ElementsAre("OnVerifyStart", "OnFindPatchUpdate notice 2", "OnVerifyFail"));
    listener_->calls.clear();
    // The repair found by the verification is still on offer, so it can be started later without a
    // new check.
    UpdateManager::Ins().GotoPatchUpdate();
    RunUntilEnded();
    EXPECT_THAT(listener_->calls, ElementsAre("OnPatchDownloadFinish", "OnVerifyStart", "OnVerifySuccess", "OnPassUpdate"));
    EXPECT_THAT(Downloads(), ElementsAre("/PatchDownload/config-2"));
    EXPECT_EQ(ReadBytes(DownloadDir() / "config"), "{}");
}

TEST_F(UpdateManagerTest, ADeletedPatchRemovesItsFileAndAReappearingFileFailsTheVerification) {
    WriteBytes(DownloadDir() / "old", "old");
    WriteIndex("{\"Version\":5,\"PatchVersion\":1,\"Patches\":{\"old\":{\"Version\":1,\"Size\":3,\"MD5\":\"" + Md5("old") + "\"}}}");
    // Empty bytes publish a deletion: size 0 and an empty MD5. It counts as one finished patch in
    // the progress but requests nothing.
    Publish(2, {{"old", 2, ""}});
    Check();
    EXPECT_THAT(listener_->calls,
                ElementsAre("OnFindPatchUpdate notice 0", "OnPatchDownloadFinish", "OnVerifyStart", "OnVerifySuccess", "OnPassUpdate"));
    EXPECT_THAT(listener_->progress, ElementsAre("old 100 1/1"));
    EXPECT_THAT(DownloadedNames(), ElementsAre(".patchIndex"));
    // The deletion stays in the index as a record of its own; this is how the file written below
    // is recognised as one that should not exist.
    EXPECT_NE(IndexText().find("\"old\":{\"Version\":2,\"Size\":0.0,\"MD5\":\"\"}"), std::string::npos) << IndexText();

    WriteBytes(DownloadDir() / "old", "old");
    listener_->calls.clear();
    listener_->applyPatches = false;
    UpdateManager::Ins().CheckUpdate(CheckUrl(), nullptr, listener_.Get());
    RunUntilEnded();
    // The service now answers that there is no update, so the offer comes from the verification;
    // its size is 0 because the repair is only a deletion.
    EXPECT_THAT(listener_->calls, ElementsAre("OnVerifyStart", "OnFindPatchUpdate notice 0", "OnVerifyFail"));
}

TEST(PatchIndex, FilterTakesNewDeletedLocallyAndNewerPatchesInTheServersOrder) {
    PatchIndex local;
    PatchMap applied;
    applied.Set("same", Patch{3, 1, "a"});
    applied.Set("older", Patch{2, 1, "a"});
    applied.Set("deleted", Patch{5, 0, ""});
    applied.Set("newer", Patch{4, 1, "a"});
    local.SetNewPatches(applied);
    PatchIndex server;
    PatchMap published;
    // The server has all five at version 3. Locally older is at 2 and fresh is absent, so both are
    // taken; same at 3 and newer at 4 are not. The local deletion is taken although its version 5
    // is higher, because its file is gone.
    for (const char* name : {"older", "fresh", "same", "deleted", "newer"}) published.Set(name, Patch{3, 1, "b"});
    server.SetNewPatches(published);
    std::vector<std::string> names;
    for (const auto& [name, patch] : PatchIndex::FilterUpdatePatch(local, server)) names.push_back(name);
    EXPECT_THAT(names, ElementsAre("older", "fresh", "deleted"));
    // Five patches of size 1 each.
    EXPECT_EQ(server.TotalPatchSize(), 5);
}

TEST_F(UpdateManagerTest, ABadAddressFormatOrAPlainHttpAddressFailsTheDownload) {
    struct Case {
        std::string format;
        std::string error;
    };
    // The format has two arguments, 0 for the name and 1 for the version, so {2} is out of range
    // and {0 is never closed. In the last case doubled braces stand for single ones: {{{0}}}-{1}
    // becomes {ui}-7, a valid format that then fails for not being https.
    for (const Case& c : {Case{service_.Url("/PatchDownload/{2}"), "The patch download address \"" + service_.Url("/PatchDownload/{2}") + "\" is no valid format"},
                          Case{service_.Url("/PatchDownload/{0"), "The patch download address \"" + service_.Url("/PatchDownload/{0") + "\" is no valid format"},
                          Case{"", "The patch download address \"\" is no valid format"},
                          Case{"http://192.0.2.1/{{{0}}}-{1}", "Not downloading \"http://192.0.2.1/{ui}-7\": it is no https address"}}) {
        listener_->calls.clear();
        ReplyAlways(Answer(2, 1, {{"ui", 7, "bytes"}}, c.format));
        Check();
        EXPECT_THAT(listener_->calls, ElementsAre("OnFindPatchUpdate notice 5", "OnPatchDownloadFail " + c.error));
    }
    EXPECT_THAT(Downloads(), IsEmpty());
}

TEST_F(UpdateManagerTest, AReplyLargerThanTheStatedSizeFails) {
    Serve("ui", 1, "twelve bytes");
    // The MD5 fits the 12 bytes served, so only the stated size of 5 can make this download fail.
    ReplyAlways("{\"P\":{\"Type\":2,\"PatchVersion\":1,\"URL\":\"" + BaseUrl() +
                "\",\"Patches\":{\"ui\":{\"Version\":1,\"Size\":5,\"MD5\":\"" + Md5("twelve bytes") + "\"}}}}");
    Check();
    ASSERT_EQ(listener_->calls.size(), 2u);
    EXPECT_TRUE(listener_->calls[1].starts_with("OnPatchDownloadFail The reply is larger than 5 bytes")) << listener_->calls[1];
    EXPECT_THAT(DownloadedNames(), IsEmpty());
}

TEST_F(UpdateManagerTest, AServiceThatKeepsOfferingPatchesIsStoppedAfterThreeRuns) {
    Serve("ui", 1, "ui");
    // Unlike Publish, this answer ignores the patch version reported by the client, so the same
    // offer returns after each run.
    ReplyAlways(Answer(2, 9, {{"ui", 1, "ui"}}));
    Check();
    // The later runs fetch nothing, yet the offer still says 2: the size is that of the whole
    // offer, not of what is left to download.
    EXPECT_THAT(listener_->calls,
                ElementsAre("OnFindPatchUpdate notice 2", "OnPatchDownloadFinish", "OnFindPatchUpdate notice 2",
                            "OnPatchDownloadFinish", "OnFindPatchUpdate notice 2", "OnPatchDownloadFinish",
                            "OnError The update service keeps offering patches: stopped after 3 runs"));
    EXPECT_THAT(Downloads(), ElementsAre("/PatchDownload/ui-1")) << "applied patches are not fetched again";
}

TEST_F(UpdateManagerTest, AFullPackageOfferOpensOnlyAnHttpsAddress) {
    std::vector<std::string> opened;
    // Puts a recorder in place of the real browser, so the test can see which addresses would be
    // opened.
    engine::io::Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"https://store.example/fourkitchens.apk", "http://store.example/fourkitchens.apk"}) {
        listener_->calls.clear();
        ReplyAlways(std::string("{\"P\":{\"Type\":1,\"Version\":6,\"URL\":\"") + url + "\",\"Info\":\"新版本\"}}");
        Check();
        EXPECT_THAT(listener_->calls, ElementsAre("OnFindMainUpdate 新版本"));
        // The listener only records the offer, so the test accepts it here. Both offers are
        // announced alike; the plain HTTP address is held back at this step.
        UpdateManager::Ins().GoToMainUpdate();
    }
    EXPECT_THAT(opened, ElementsAre("https://store.example/fourkitchens.apk"));
}

}  // namespace
}  // namespace update_test
