/*
 * Checks when ModUpdate asks the platform service for an update: on resume or at the end of its
 * start, and only if a client is initialised and the last passed check is more than 10800 seconds
 * old. The test sets the fake clock, runs frames until the traffic settles and counts the requests
 * received.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "client/GameClient/Client.h"
#include "client/ModUpdate.h"
#include "support/LogCapture.h"
#include "data/update/UpdateFixture.h"
#include "engine/core/SceneObject.h"

namespace {

using testing::SizeIs;
using ZOdirid::Update::UpdateManager;

class ModUpdateTest : public update_test::UpdateFixture {
protected:
    ModUpdateTest() {
        Start({{"platformServiceUrl", PlatformBase()}});
        WriteClientConfig("{\"VersionCode\":5}");
        module_ = engine::SceneObject::Create("GameCtrl")->AddComponent<ModUpdate>();
        ReplyAlways(Answer(0, 0, {}));
    }
    // The cast requires the fixture's engine to run on a FakeClock.
    engine::FakeClock& Clock() { return static_cast<engine::FakeClock&>(engine_->GetClock()); }
    // Frames until the update traffic is over, at most a few seconds.
    void Settle() {
        // The limit is in real time, not the engine's fake time, and passing it ends the wait
        // without an error.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            runner_->Frames(1);
        } while ((!Idle() || (GameClient::Client::Ins() && !GameClient::Client::IsInited())) &&
                 std::chrono::steady_clock::now() < deadline);
        runner_->Frames(1);
    }
    void Resume() {
        module_->CheckUpdateWhenPause(false);
        Settle();
    }

    ModUpdate* module_ = nullptr;
};

}  // namespace

TEST_F(ModUpdateTest, ResumeChecksOnlyAfterAPassOnceTheClientIsReadyAndThe10800SecondsAreOver) {
    Clock().Set(50000);
    Resume();
    EXPECT_THAT(Checks(), SizeIs(0)) << "no check has passed yet";

    module_->OnPassUpdate();
    const std::int64_t passed = ModUpdate::PassUpdateTime();
    EXPECT_EQ(passed, 50000);
    // The pass is now 10801 seconds old, so the missing client is the one thing holding the check
    // back.
    Clock().Set(static_cast<double>(passed + 10801));
    Resume();
    EXPECT_THAT(Checks(), SizeIs(0)) << "no client is initialised";

    // Its start makes the client, whose start ends in a check under the same rule.
    testing_support::LogCapture log;
    module_->StartRoutine(module_->OnInit());
    Settle();
    EXPECT_TRUE(GameClient::Client::IsInited());
    EXPECT_EQ(log.Count("ModUpdate And Client Init Finish"), 1);
    ASSERT_THAT(Checks(), SizeIs(1));
    // The version 5 comes from the client config written in the fixture; the udid is matched by
    // its form only.
    EXPECT_THAT(Checks()[0],
              testing::MatchesRegex("\\{\"version\":5,\"patchVersion\":0,\"appId\":\"5E0C3A71D94B28F6A1C7E30B9D5F4862\","
                                    "\"pkgType\":\"desktop\",\"udid\":\"[0-9a-f-]{36}\"\\}"));

    const std::int64_t second = ModUpdate::PassUpdateTime();
    EXPECT_EQ(second, passed + 10801) << "the passed check is recorded";
    module_->CheckUpdateWhenPause(true);
    Clock().Set(static_cast<double>(second + 10801));
    // Time alone starts no check: the age is now past the limit, but no resume has followed the
    // pause.
    Settle();
    EXPECT_THAT(Checks(), SizeIs(1)) << "nothing on pause";
    // Ages 10800 and -1 both hold the check back; 10801 is the first to allow it.
    Clock().Set(static_cast<double>(second + 10800));
    Resume();
    Clock().Set(static_cast<double>(second - 1));
    Resume();
    EXPECT_THAT(Checks(), SizeIs(1)) << "a pass at most 10800 seconds old or in the future holds";
    Clock().Set(static_cast<double>(second + 10801));
    Resume();
    EXPECT_THAT(Checks(), SizeIs(2));
}
