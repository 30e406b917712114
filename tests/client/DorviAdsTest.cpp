/*
 * Drives the house ads of a TV-mode client from fetch to reward against a fake HTTP service: the
 * request fields, the picture and its cache, the QR code, the claim, the timed back button and the
 * ways each step can fail. Run starts a game whose host reply supplies the app id, and the first
 * fetch follows by itself. The service object lives through several runs of one test, so its
 * request counts add up, and the tests wait for totals through FetchesDone. Closing an ad triggers
 * the next fetch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/GameClient/DorviAds.h"
#include "client/GameClient/NativeModule.h"
#include "data/http/HttpManager.h"
#include "client/UI/DorviAdDialog.h"
#include "engine/core/Time.h"
#include "client/AccountFixture.h"
#include "support/FakeHouseAdService.h"
#include "support/QRReader.h"

namespace {

using GameClient::Client;
using GameClient::DorviAdInfo;
using GameClient::DorviAdType;
using testing_support::FakeHouseAdService;

constexpr const char* kAppID = "fk-house-app";
constexpr const char* kAdUrl = "https://games.example/install?from=fourkitchens";

// A TV-mode client whose app id comes from the host's configuration, its house ads at the fake service.
class DorviAdsTest : public testing_support::AccountFixture {
protected:
    // A run of the game on the data directory of the last one, when there was one.
    bool Run(bool tvMode = true, std::vector<std::pair<std::string, std::string>> settings = {}) {
        // Read before Start replaces the engine, since the old data directory cannot be asked for
        // afterwards.
        const std::optional<std::filesystem::path> earlier =
            engine_ ? std::optional(engine_->DataDir()) : std::nullopt;
        // Put in front so that the caller's entries come later and win; one test uses this to
        // blank the service address.
        settings.insert(settings.begin(), {"houseAdServiceUrl", ads_.BaseUrl()});
        Start(settings);
        // Carries the picture cache over to the new run's directory, and does so before Init, so
        // that the client finds the files when it first needs a picture. Without a cache from the
        // earlier run there is nothing to copy.
        if (earlier && std::filesystem::exists(*earlier / "ADImages"))
            std::filesystem::copy(*earlier / "ADImages", engine_->DataDir() / "ADImages");
        // The reply has to be set before Init asks for it. The app id arrives in the host's
        // configuration, and the request fields are later compared with it.
        host_->initReply = std::string(R"({"Config":{"DorviAppID":")") + kAppID + R"("},"LoginData":{}})";
        client_->Config.TVMode = tvMode;
        client_->Init([] {});
        return StepUntil([] { return Client::IsInited(); });
    }

    GameClient::AdsModule& Ads() { return client_->Ads; }
    // Counts requests to one path over the whole life of the fake service, not just the current
    // run.
    std::size_t FormsTo(const char* path) const {
        std::size_t count = 0;
        for (const auto& form : ads_.Forms()) count += form.path == path;
        return count;
    }
    // Steps until the service has seen that many fetches and the client has handled the last one.
    bool FetchesDone(std::size_t count) {
        // The count alone says only that the request arrived; the reply may still be on its way.
        // Waiting for no pending request as well makes sure that the client has taken the answer
        // in. The count is a total: a second run in the same test waits for 2.
        return StepUntil([&] { return FormsTo(FakeHouseAdService::kGetAd) >= count; }) &&
               StepUntil([] { return ZOdirid::Http::HttpManager::Ins().PendingCount() == 0; });
    }

    // Null when another screen, or none, is on top, so it also serves to check that the dialog has
    // closed.
    UI::DorviAdDialog* Dialog() const { return TopScreen<UI::DorviAdDialog>(); }
    static engine::gui::Button& Button(UI::DorviAdDialog& dialog, const char* path) {
        return *dialog.Owner().Find(path)->GetComponent<engine::gui::Button>();
    }

    // Collects each answer instead of the last one, so that a callback called twice or not at all
    // can be seen. The callback keeps a pointer to this object, which therefore must outlive the
    // ad that was shown with it.
    struct Rewards {
        std::vector<bool> got;
        std::function<void(bool)> Callback() {
            return [this](bool rewarded) { got.push_back(rewarded); };
        }
    };

    // Shows the current ad and waits for its picture.
    UI::DorviAdDialog* ShowAndLoad(Rewards& rewards) {
        Ads().ShowDorviAd(rewards.Callback());
        UI::DorviAdDialog* dialog = nullptr;
        const bool loaded = StepUntil([&] {
            // The dialog is looked up anew on each step, since it may open only after a fetch, and
            // its picture arrives later still.
            dialog = Dialog();
            return dialog && dialog->img->GetTexture();
        });
        // Null tells the caller that the wait ran out, even if a dialog without a picture is open.
        return loaded ? dialog : nullptr;
    }

    FakeHouseAdService ads_;
};

TEST_F(DorviAdsTest, TheAdOfferedIsShownWithItsCachedPictureAndAQRCodeOfItsAddress) {
    // The picture's address and the ad must be in place before Run, because the start fetches at
    // once.
    const std::string img = ads_.ServePicture("/img/7.png", 64, 32);
    ads_.OfferAd(7, 1, kAdUrl, img);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(FetchesDone(1));
    const auto forms = ads_.Forms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0].contentType, "application/x-www-form-urlencoded");
    const std::vector<std::pair<std::string, std::string>> fields{{"app_id", kAppID}, {"udid", GameClient::NativeModule::GetDeviceID()}};
    EXPECT_EQ(forms[0].fields, fields);
    ASSERT_TRUE(Ads().DorviAdInfo());
    EXPECT_EQ(Ads().DorviAdInfo()->ToJson()->ToString(),
              std::string(R"({"id":7,"type":1,"url":")") + kAdUrl + R"(","img":")" + img + R"(","rewarded":false})");

    Rewards rewards;
    UI::DorviAdDialog* dialog = ShowAndLoad(rewards);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Info(), Ads().DorviAdInfo());
    EXPECT_EQ(dialog->img->GetTexture()->Width(), 64);
    // The ad's type chooses which part is shown: type 1 the install part, as here, and type 2 the
    // view part, as in the claim test.
    EXPECT_TRUE(dialog->goInstall->ActiveSelf());
    EXPECT_FALSE(dialog->goView->ActiveSelf());
    ASSERT_TRUE(dialog->QRCode->GetTexture());
    EXPECT_EQ(testing_support::DecodeQR(*dialog->QRCode->GetTexture()), kAdUrl);
    EXPECT_EQ(ads_.FileRequests("/img/7.png"), 1);
    const auto cached = engine_->DataDir() / "ADImages";
    ASSERT_TRUE(std::filesystem::exists(cached));
    // A single file: the picture is stored, while the QR code is not and has to be made again in
    // the next run.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cached), {}), 1);

    // The next run reads the cached picture and makes the code anew.
    ASSERT_TRUE(Run());
    ASSERT_TRUE(FetchesDone(2));
    dialog = ShowAndLoad(rewards);
    ASSERT_TRUE(dialog);
    // Still 1 although this is a second run, which proves that the picture came from the copied
    // cache.
    EXPECT_EQ(ads_.FileRequests("/img/7.png"), 1);
    ASSERT_TRUE(dialog->QRCode->GetTexture());
    EXPECT_EQ(testing_support::DecodeQR(*dialog->QRCode->GetTexture()), kAdUrl);
}

TEST_F(DorviAdsTest, AClaimIsMadeOnceAndTheDialogClosesOnAGrantedReward) {
    ads_.OfferAd(9, 2, kAdUrl, ads_.ServePicture("/img/9.png"));
    ads_.AnswerClaim(true);
    ASSERT_TRUE(Run());
    ASSERT_TRUE(FetchesDone(1));
    Rewards rewards;
    UI::DorviAdDialog* dialog = ShowAndLoad(rewards);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->goView->ActiveSelf());
    EXPECT_FALSE(dialog->goInstall->ActiveSelf());
    // Calls the button's handlers directly, so no position or layout is involved.
    Button(*dialog, "Content/BtnReward").Clicked()();
    ASSERT_TRUE(StepUntil([&] { return !rewards.got.empty(); }));
    EXPECT_EQ(rewards.got, std::vector<bool>{true});
    const auto forms = ads_.Forms();
    ASSERT_EQ(FormsTo(FakeHouseAdService::kGetReward), 1u);
    const std::vector<std::pair<std::string, std::string>> fields{
        {"app_id", kAppID}, {"udid", GameClient::NativeModule::GetDeviceID()}, {"adv_id", "9"}};
    // Entry 0 is the fetch made at the start, so the claim is entry 1. It adds the ad's id, sent
    // as the text "9", to the two fields of a fetch.
    EXPECT_EQ(forms[1].fields, fields);
    // Closing fetched the next ad.
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_TRUE(FetchesDone(2));
}

// A claim that ends without the reward keeps the dialog open and reports false; only a claim the
// service answered marks the ad claimed, and pressing again then asks nothing.
TEST_F(DorviAdsTest, AClaimWithoutTheRewardKeepsTheDialogOpen) {
    struct Case {
        const char* reply;
        bool claimed;
        std::string tip;
    };
    // In the first row the service answers the claim but refuses the reward, so the ad counts as
    // claimed and a second press only shows the tip. In the second row code 0 means that the claim
    // itself failed, so the ad stays unclaimed and the service's message is the tip.
    const Case cases[] = {
        {R"({"code":1,"msg":"","data":{"reward":false}})", true, std::string(UI::DorviAdDialog::CLAIMED_TIP)},
        {R"({"code":0,"msg":"活动已结束"})", false, "活动已结束"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ads_.OfferAd(3, 1, kAdUrl, ads_.ServePicture("/img/3.png"));
        ads_.SetReply(FakeHouseAdService::kGetReward, c.reply);
        // Taken before each run because the service keeps its counts from the row before; the wait
        // is then for one more than this.
        const std::size_t fetches = FormsTo(FakeHouseAdService::kGetAd);
        ASSERT_TRUE(Run());
        ASSERT_TRUE(FetchesDone(fetches + 1));
        const std::size_t claims = FormsTo(FakeHouseAdService::kGetReward);
        Rewards rewards;
        UI::DorviAdDialog* dialog = ShowAndLoad(rewards);
        ASSERT_TRUE(dialog);
        Button(*dialog, "Content/BtnReward").Clicked()();
        ASSERT_TRUE(StepUntil([&] { return !rewards.got.empty(); }));
        EXPECT_EQ(rewards.got, std::vector<bool>{false});
        // The same dialog is still on top: an answer of false must not close it, unlike a granted
        // reward.
        EXPECT_EQ(Dialog(), dialog);
        EXPECT_EQ(dialog->Info()->IsRewarded, c.claimed);
        Button(*dialog, "Content/BtnReward").Clicked()();
        // The second press gives no new event to wait for in the claimed case, so the test waits
        // until no request is left, which holds at once there and after the reply in the other.
        ASSERT_TRUE(StepUntil([&] { return ZOdirid::Http::HttpManager::Ins().PendingCount() == 0; }));
        EXPECT_EQ(testing_support::ShownToast(), c.tip);
        // Two presses make one request when the first one settled the claim, and two when it
        // failed.
        EXPECT_EQ(FormsTo(FakeHouseAdService::kGetReward), claims + (c.claimed ? 1 : 2));
    }
}

TEST_F(DorviAdsTest, TheBackButtonShowsAfterThreeSecondsOfGameTimeAndClosing) {
    ads_.OfferAd(5, 1, kAdUrl, ads_.ServePicture("/img/5.png"));
    ASSERT_TRUE(Run());
    ASSERT_TRUE(FetchesDone(1));
    Rewards rewards;
    Ads().ShowDorviAd(rewards.Callback());
    UI::DorviAdDialog* dialog = Dialog();
    ASSERT_TRUE(dialog);
    // The moment of showing, against which the game time below is measured.
    const double shown = engine::Time::TimeSinceStart();
    engine::SceneObject& back = dialog->btnBack->Owner();
    EXPECT_FALSE(back.ActiveSelf());
    // With the scale at 0, five seconds of frames must not bring the button out, so its delay
    // counts scaled time.
    engine::Time::SetTimeScale(0);
    runner_->Seconds(5);
    EXPECT_FALSE(back.ActiveSelf()) << "no game time passed";
    engine::Time::SetTimeScale(1);
    // Subtracts the game time already spent since the show, which brings the total to 2.75
    // seconds, just short of three. The half second after it makes 3.25, and the button must be
    // there.
    runner_->Seconds(2.75 - (engine::Time::TimeSinceStart() - shown));
    EXPECT_FALSE(back.ActiveSelf());
    runner_->Seconds(0.5);
    EXPECT_TRUE(back.ActiveSelf());
    Button(*dialog, "Content/BtnBack").Clicked()();
    EXPECT_EQ(Dialog(), nullptr);
    // Leaving by the back button calls the reward callback neither with true nor with false.
    EXPECT_TRUE(rewards.got.empty());
    ASSERT_TRUE(FetchesDone(2));
}

TEST_F(DorviAdsTest, AFailedFetchKeepsTheEarlierAd) {
    ads_.OfferAd(6, 1, kAdUrl, ads_.ServePicture("/img/6.png"));
    ASSERT_TRUE(Run());
    ASSERT_TRUE(FetchesDone(1));
    const std::shared_ptr<DorviAdInfo> first = Ads().DorviAdInfo();
    ASSERT_TRUE(first);
    ads_.SetReply(FakeHouseAdService::kGetAd, R"({"code":2,"msg":"no ad"})");
    // Closing is used here just to cause a second fetch, which then gets the failing reply.
    Ads().CloseDorviAd();
    ASSERT_TRUE(FetchesDone(2));
    // Compares the pointers, so the earlier ad object itself has to stay and not be replaced by an
    // equal one.
    EXPECT_EQ(Ads().DorviAdInfo(), first);
}

// Every failing reply of a fetch, with the error the requester hears.
TEST_F(DorviAdsTest, AFetchFailsWithTheReplysMessageOrTheErrorOfHandlingIt) {
    struct Case {
        const char* reply;
        const char* error;  // nullptr: any text the JSON model gives
    };
    // The rows fail at different depths: the service's own refusal, a body that is no JSON object,
    // a code that is no number, and data that is missing or lacks a usable field. A url of 3 fails
    // as well, so a number is not taken for a text here. Where the JSON model words the error, the
    // text is left open and only has to be non-empty and logged.
    const Case cases[] = {
        {R"({"code":0,"msg":"暂无广告"})", "暂无广告"},
        {"not json", "返回值为空"},
        {"[1,2]", "返回值为空"},
        {R"({"code":"one","msg":"x"})", nullptr},
        {R"({"code":1,"msg":"","data":{"type":1,"url":"u","img":"i"}})", nullptr},
        {R"({"code":1,"msg":"","data":{"id":"seven","type":1,"url":"u","img":"i"}})", nullptr},
        {R"({"code":1,"msg":"","data":{"id":7,"type":1,"url":3,"img":"i"}})", nullptr},
        {R"({"code":1,"msg":""})", nullptr},
    };
    ASSERT_TRUE(Run());
    // The start's own fetch must be over first, or its request could pick up a reply meant for a
    // row.
    ASSERT_TRUE(FetchesDone(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ads_.SetReply(FakeHouseAdService::kGetAd, c.reply);
        std::optional<std::string> error;
        // Asks the service object directly and not through a show or a close, so the error text
        // can be read. The callback writes into a local of this pass, which the wait below keeps
        // alive until it has run.
        Ads().DorviAds->GetAd([&](bool success, const std::shared_ptr<DorviAdInfo>& info, const std::string& text) {
            EXPECT_FALSE(success);
            EXPECT_FALSE(info);
            error = text;
        });
        ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
        if (c.error) {
            EXPECT_EQ(*error, c.error);
        } else {
            EXPECT_FALSE(error->empty());
            EXPECT_TRUE(log_.Contains(*error));
        }
        // GetAd's failure leaves the module's current ad unset, as it was before the loop.
        EXPECT_FALSE(Ads().DorviAdInfo());
    }
}

TEST_F(DorviAdsTest, OutsideTVModeNothingIsFetchedOrShown) {
    ads_.OfferAd(1, 1, kAdUrl, ads_.ServePicture("/img/1.png"));
    ASSERT_TRUE(Run(false));
    Rewards rewards;
    Ads().ShowDorviAd(rewards.Callback());
    Ads().CloseDorviAd();
    // Leaves time for a request that should not happen; an immediate check would miss one sent on
    // a later frame.
    runner_->Seconds(2);
    EXPECT_TRUE(ads_.Forms().empty());
    EXPECT_TRUE(rewards.got.empty());
    EXPECT_FALSE(Ads().DorviAds);
    EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(DorviAdsTest, WithoutAServiceAShowTellsTheErrorOnceItFailsAndNothingLoops) {
    // The empty address overrides the one Run puts in, so the client starts in TV mode with an app
    // id but no service.
    ASSERT_TRUE(Run(true, {{"houseAdServiceUrl", ""}}));
    runner_->Frames(3);
    Rewards rewards;
    Ads().ShowDorviAd(rewards.Callback());
    EXPECT_TRUE(UI::WaitTip::Ins()->Owner().ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !rewards.got.empty(); }));
    EXPECT_EQ(rewards.got, std::vector<bool>{false});
    EXPECT_FALSE(UI::WaitTip::Ins()->Owner().ActiveSelf());
    EXPECT_EQ(testing_support::ShownToast(), GameClient::DorviAds::NO_SERVICE);
    // Three more seconds would reveal a retry: a failed fetch that led to another would add an
    // answer, a second log line or a pending request.
    runner_->Seconds(3);
    EXPECT_EQ(rewards.got.size(), 1u);
    EXPECT_EQ(log_.Count("[DorviAds] No house-ad service is set (\"houseAdServiceUrl\"): there are no house ads"), 1);
    EXPECT_EQ(ZOdirid::Http::HttpManager::Ins().PendingCount(), 0u);
}

TEST_F(DorviAdsTest, ALocalFileIsNeverReadAndAnOversizePictureIsNotCached) {
    struct Case {
        std::string img;
        const char* error;
    };
    ASSERT_TRUE(Run(true, {{"houseAdPictureMaxBytes", "4096"}}));
    const std::filesystem::path secret = engine_->DataDir() / "secret.png";
    // A real picture is written, so the refusal of its file address cannot be due to a missing or
    // broken file.
    std::ofstream(secret, std::ios::binary) << FakeHouseAdService::Picture(8, 8);
    // The first two addresses are refused for their scheme. The other two are downloaded: one
    // picture is larger than the 4096 bytes set above, and one file is not a PNG despite its name.
    const Case cases[] = {
        {"file://" + secret.string(), "it is no https address"},
        {"http://games.example/ad.png", "it is no https address"},
        {ads_.ServePicture("/img/big.png", 64, 64), "The reply is larger than 4096 bytes"},
        {ads_.ServeFile("/img/text.png", "no picture"), "is not a PNG file"},
    };
    int id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.img);
        ads_.OfferAd(++id, 1, kAdUrl, c.img);
        Ads().CloseDorviAd();
        // The run made one fetch and each close adds one. The first row has id 21, so it waits for
        // 21 - 19 = 2 fetches, the next for 3, and so on.
        ASSERT_TRUE(FetchesDone(static_cast<std::size_t>(id - 19)));
        ASSERT_TRUE(Ads().DorviAdInfo());
        ASSERT_EQ(Ads().DorviAdInfo()->ID, id);
        bool done = false;
        // The callback tells only that loading has ended, not that it worked, so the textures are
        // checked separately.
        Ads().DorviAdInfo()->LoadADTextureAysnc([&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
        EXPECT_FALSE(Ads().DorviAdInfo()->ADTexture);
        EXPECT_FALSE(Ads().DorviAdInfo()->QRCodeTexture);
        EXPECT_TRUE(log_.Contains("Download Texture Fail! Error:"));
        EXPECT_TRUE(log_.Contains(c.error));
        // The directory is not even created, so nothing of a refused or failed download is left on
        // disk.
        EXPECT_FALSE(std::filesystem::exists(engine_->DataDir() / "ADImages"));
    }
}

TEST_F(DorviAdsTest, AReplyHeldPastTwentySecondsFailsAndHidesTheWaitTip) {
    ASSERT_TRUE(Run());
    ASSERT_TRUE(FetchesDone(1));
    // Offered only after the start's fetch, so the client holds no ad yet and the show has to
    // fetch one. Had the reply come in time, the dialog would open, which the last check rules
    // out.
    ads_.OfferAd(8, 1, kAdUrl, ads_.ServePicture("/img/8.png"));
    // The hold runs in real time while the limit counts game time, so 1.5 real seconds are plenty
    // to pass twenty seconds of frames.
    ads_.Hold(FakeHouseAdService::kGetAd, std::chrono::milliseconds(1500));
    Rewards rewards;
    Ads().ShowDorviAd(rewards.Callback());
    // Frames of a millisecond let the request reach the service while hardly any game time passes,
    // so the limit is still almost whole when the count of seconds begins.
    engine::HeadlessRunner shortFrames(*engine_, 0.001f);
    while (FormsTo(FakeHouseAdService::kGetAd) < 2) {
        shortFrames.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // After 19 seconds the request must still be waiting with the tip shown; the next 1.5 take it
    // to 20.5, past the limit of twenty.
    runner_->Seconds(19);
    EXPECT_TRUE(rewards.got.empty());
    EXPECT_TRUE(UI::WaitTip::Ins()->Owner().ActiveSelf());
    runner_->Seconds(1.5);
    ASSERT_EQ(rewards.got, std::vector<bool>{false});
    EXPECT_FALSE(UI::WaitTip::Ins()->Owner().ActiveSelf());
    EXPECT_EQ(testing_support::ShownToast(), ZOdirid::Http::HttpManager::TIMEOUT_ERROR);
    EXPECT_EQ(Dialog(), nullptr);
}

}  // namespace
