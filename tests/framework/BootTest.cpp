/*
 * Boots the game with recording modules and checks start-up, module loading and saving, message
 * delivery, the state machine manager and quitting. The Boot scene is built from its layout and
 * given ProbeMod objects under its controller; the first frame then loads the modules, creates the
 * manager and moves on to a stub lobby. Modules and machine states append to one shared log, which
 * the tests compare. Tests that need a running game call Boot() first, which also clears the log.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "app/GameComponents.h"
#include "client/ModMenu.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/layout/LayoutScenes.h"
#include "framework/DecimalText.h"
#include "framework/FsmState.h"
#include "framework/GameControl.h"
#include "framework/IMod.h"
#include "framework/Messenger.h"
#include "framework/MessengerHelper.h"
#include "framework/ModController.h"
#include "support/LogCapture.h"

using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;
using framework_test::EventLog;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// A data module that records its loads and saves as "<object> load" / "<object> save".
class ProbeMod : public engine::Behaviour, public UI::IMod {
public:
    ProbeMod(EventLog& log, bool failLoad = false) : log_(log), failLoad_(failLoad) {}
    void Load() override {
        // Logged before the throw, so a failing module still shows that its load was attempted.
        log_.push_back(Name() + " load");
        if (failLoad_) throw std::runtime_error("damaged save");
    }
    void Save() override { log_.push_back(Name() + " save"); }

private:
    EventLog& log_;
    bool failLoad_;
};

// Records the hooks of a machine run by the boot's manager.
struct Station {
    // The state keeps no log of its own and reaches this one through the machine's owner, so the
    // log must outlive the machine.
    EventLog* log;
};
class ProbeState : public Brakel::Fsm::FsmState<Station> {
protected:
    void OnUpdate(Brakel::Fsm::IFsm<Station>* fsm, float elapse, float real) override {
        // Seconds become whole milliseconds and the cast drops any fraction: 0.125 scaled and 0.25
        // real seconds read "update 125 250".
        fsm->Owner()->log->push_back("update " + DecimalText(static_cast<int>(elapse * 1000)) + " " +
                                     DecimalText(static_cast<int>(real * 1000)));
    }
    void OnLeave(Brakel::Fsm::IFsm<Station>* fsm, bool isShutdown) override {
        // Tells a leave caused by shutting down from an ordinary change of state.
        fsm->Owner()->log->push_back(isShutdown ? "leave shutdown" : "leave");
    }
    void OnDestroy(Brakel::Fsm::IFsm<Station>* fsm) override { fsm->Owner()->log->push_back("destroy"); }
};

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* o : objects) names.push_back(o->Name());
    return names;
}

// The boot scene with modules under the controller:
//   ModController (module "ModController")
//     first  (module)
//       nested (module)
//     hidden (module, inactive)
//     second (module; with failSecond its Load throws)
//     last   (module)
class BootTest : public framework_test::FrameworkTest {
protected:
    explicit BootTest(bool failSecond = false) {
        fourkitchens::RegisterGameComponents();
        // Only stores the builder; it runs when a test loads "Boot". It captures this, so the
        // fixture must still exist at that moment.
        SceneManager::Register("Boot", [this, failSecond](Scene& scene) {
            // The layout is built first because the search below needs its ModController root to
            // exist.
            engine::layout::LayoutScenes::Load("Boot")->Build();
            SceneObject* controller = nullptr;
            for (SceneObject* root : scene.RootObjects())
                if (root->Name() == "ModController") controller = root;
            controller->AddComponent<ProbeMod>(log_);
            SceneObject* first = AddModule("first", controller);
            AddModule("nested", first);
            // The module is attached before its object is switched off. No expected log mentions
            // "hidden", so an inactive module must be neither loaded nor saved.
            AddModule("hidden", controller)->SetActive(false);
            AddModule("second", controller, failSecond);
            AddModule("last", controller);
        });
        // Stands in for the real lobby with a single object, which keeps the lobby's own
        // components out of these tests.
        SceneManager::Register("Lobby", [](Scene&) { SceneObject::Create("lobby"); });
    }

    SceneObject* AddModule(const char* name, SceneObject* parent, bool failLoad = false) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<ProbeMod>(log_, failLoad);
        return object;
    }

    // The one frame takes the game past loading its modules and into the lobby. Clearing the log
    // afterwards leaves only what the test itself causes.
    void Boot() {
        engine_.LoadSceneNow("Boot");
        runner_.Frames(1);
        log_.clear();
    }

    // Needs Boot() beforehand, as there is no manager until the first frame. The machine takes
    // over the state, while station_ stays with the fixture and is passed by address.
    std::shared_ptr<Brakel::Fsm::IFsm<Station>> StartMachine() {
        auto fsm = GameControl::FsmManager()->CreateFsm(
            "1", &station_, Brakel::Fsm::FsmStates<Station>(std::make_unique<ProbeState>()));
        fsm->Start<ProbeState>();
        return fsm;
    }

    int Count(const std::string& entry) const { return static_cast<int>(std::count(log_.begin(), log_.end(), entry)); }

    // log_ belongs to the base fixture, so it already exists when its address is taken here.
    Station station_{&log_};
};

// TEST_F needs a fixture that can be built without arguments, so the failing variant gets a class
// of its own.
class FailingBootTest : public BootTest {
protected:
    FailingBootTest() : BootTest(true) {}
};

// One full round of saves, parent before child and siblings in the order they were added: "nested"
// comes before "second", and "hidden" is left out.
const std::vector<std::string> kSaves = {"ModController save", "first save", "nested save", "second save", "last save"};

}  // namespace

FK_TYPE_NAME(Station, "Station")

TEST_F(BootTest, FirstFrameStartsClientMakesManagerAndLoadsLobbyKeepingBootObjects) {
    testing_support::LogCapture capture;
    engine_.LoadSceneNow("Boot");
    // Loading the scene is not enough: manager and instance appear only with the first frame.
    EXPECT_EQ(GameControl::FsmManager(), nullptr);
    EXPECT_FALSE(GameControl::Instance());

    runner_.Frames(1);
    ASSERT_NE(GameControl::FsmManager(), nullptr);
    ASSERT_TRUE(GameControl::Instance());
    EXPECT_NE(SceneManager::FindLoadedScene("Lobby"), nullptr);
    EXPECT_EQ(SceneManager::FindLoadedScene("Boot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Lobby");
    // Nine of these come from the boot layout; "Client" and the two "(AUTO)" objects are added
    // while running. The order is left open.
    EXPECT_THAT(Names(SceneManager::KeptScene().RootObjects()),
                UnorderedElementsAre("GameControl", "DataController", "GlobalData", "ModController", "ModMenu",
                                     "ModLocalization", "ModTip", "Overlays", "AudioManager", "Client", "ResManager(AUTO)", "UpdateManager(AUTO)"));
    // The bus's own pump went with the boot scene.
    EXPECT_THAT(Names(SceneManager::ActiveScene().RootObjects()), ElementsAre("lobby"));
    EXPECT_EQ(GameControl::Instance()->ModMenu_->InitCount(), 1);
    EXPECT_TRUE(UI::ModController::Ins());

    // Three more frames must neither replace the manager nor load the modules a second time, hence
    // the same pointer and a count still at 1.
    Brakel::Fsm::IFsmManager* manager = GameControl::FsmManager();
    runner_.Frames(3);
    EXPECT_EQ(GameControl::FsmManager(), manager);
    EXPECT_EQ(capture.Count("ModLoadFinsh"), 1);
    for (const auto& entry : capture.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(BootTest, BootPumpDeliversMessagesInLobbyOncePerFrame) {
    Boot();
    int received = 0;
    Messenger::AddListener(MessageId::FindFoodSucceed, Callback<int>::FromCallable([&received](int) { ++received; }));
    // Broadcast is delivered by the frame that follows. The frame is run in the lobby, so the pump
    // must have outlived the boot scene.
    Messenger::Broadcast(MessageId::FindFoodSucceed, 3);
    runner_.Frames(1);
    EXPECT_EQ(received, 1);
    GameControl::Instance()->MessengerHelper_->CleanMessenger();
    // Sent synchronously, so a listener that was still registered would raise the count to 2 at
    // once.
    Messenger::BroadcastSync(MessageId::FindFoodSucceed, 4);
    EXPECT_EQ(received, 1);
}

TEST_F(BootTest, ModulesLoadAndSaveInHierarchyOrderSkippingInactiveOnes) {
    testing_support::LogCapture capture;
    engine_.LoadSceneNow("Boot");
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("ModController load", "first load", "nested load", "second load", "last load"));
    EXPECT_EQ(capture.Count("ModLoadFinsh"), 1);

    log_.clear();
    UI::ModController::Ins()->SaveAllMod();
    EXPECT_EQ(log_, kSaves);
}

TEST_F(BootTest, PeriodicSaveRunsEvery120ScaledSecondsAndStopsAtTimeScaleZero) {
    Boot();
    // 121 seconds pass the 120-second mark once, so exactly one round of saves is expected.
    runner_.Seconds(121);
    EXPECT_EQ(log_, kSaves);

    log_.clear();
    engine::Time::SetTimeScale(0);
    // At scale 0 a thousand real seconds add no scaled time, so the timer stands still.
    runner_.Seconds(1000);
    EXPECT_THAT(log_, IsEmpty());

    engine::Time::SetTimeScale(1);
    // Scaled time goes on from 121 to 241 seconds and passes 240, which gives the second round.
    runner_.Seconds(120);
    EXPECT_EQ(log_, kSaves);
}

TEST_F(BootTest, PauseSavesOnceAndResumeSavesNothing) {
    engine_.LoadSceneNow("Boot");
    engine_.SetPaused(true);  // before the modules are loaded: nothing to save
    engine_.SetPaused(false);
    EXPECT_THAT(log_, IsEmpty());

    runner_.Frames(1);
    log_.clear();
    engine_.SetPaused(true);
    EXPECT_EQ(log_, kSaves);
    log_.clear();
    engine_.SetPaused(false);
    EXPECT_THAT(log_, IsEmpty());
}

TEST_F(BootTest, PauseThenQuitSavesTwiceAndShutsManagerDownOnce) {
    Boot();
    auto fsm = StartMachine();
    // Pausing and quitting each save, so every module counts two saves, while the machine is left
    // and destroyed just once.
    engine_.SetPaused(true);
    engine_.Quit();
    EXPECT_EQ(Count("last save"), 2);
    EXPECT_EQ(Count("ModController save"), 2);
    EXPECT_EQ(Count("leave shutdown"), 1);
    EXPECT_EQ(Count("destroy"), 1);
    // The shared pointer held here keeps the machine alive, so it can still be asked after the
    // manager has dropped it.
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_EQ(GameControl::FsmManager()->Count(), 0);
}

TEST_F(BootTest, ManagerIsUpdatedEveryFrameWithScaledAndUnscaledSeconds) {
    Boot();
    auto fsm = StartMachine();
    engine::Time::SetTimeScale(0.5f);
    runner_.Frames(2);
    // A frame lasts 0.25 seconds. At scale 0.5 that is 125 ms scaled and 250 ms real, and the
    // state's own time adds up the scaled part: 2 x 0.125 = 0.25.
    EXPECT_THAT(log_, ElementsAre("update 125 250", "update 125 250"));
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.25f);
}

TEST_F(BootTest, QuitBeforeFirstFrameIsSafe) {
    testing_support::LogCapture capture;
    engine_.LoadSceneNow("Boot");
    engine_.Quit();
    // No module has been loaded yet, so quitting must not save, which could overwrite good data
    // with empty state.
    EXPECT_THAT(log_, IsEmpty());
    EXPECT_EQ(GameControl::FsmManager(), nullptr);
    for (const auto& entry : capture.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(FailingBootTest, ModuleThatFailsToLoadStopsLoadingAndNothingIsEverSaved) {
    testing_support::LogCapture capture;
    engine_.LoadSceneNow("Boot");
    runner_.Frames(1);
    // The exception from "second" ends the round: "last" is not tried, the finish line is not
    // logged, and the exception's text reaches the log.
    EXPECT_THAT(log_, ElementsAre("ModController load", "first load", "nested load", "second load"));
    EXPECT_EQ(capture.Count("ModLoadFinsh"), 0);
    EXPECT_TRUE(capture.Contains("damaged save"));

    log_.clear();
    // Goes through all three triggers that save in a healthy game: the timer, a pause and
    // quitting. After a failed load none of them may write.
    runner_.Seconds(121);
    engine_.SetPaused(true);
    engine_.Quit();
    EXPECT_THAT(log_, IsEmpty());
}

// Uses TEST without the fixture because it builds its own engines, one after the other. The inner
// block destroys the first before the second is made.
TEST(BootReset, NextEngineStartsWithoutBootState) {
    {
        engine::Engine first(testing_support::FakeClockOptions());
        fourkitchens::RegisterGameComponents();
        engine::layout::LayoutScenes::Register("Boot");
        SceneManager::Register("Lobby", [](Scene&) {});
        first.LoadSceneNow("Boot");
        first.Step(0.25f);
        // Makes sure there was state to reset; otherwise the checks on the second engine would
        // pass without proving anything.
        ASSERT_NE(GameControl::FsmManager(), nullptr);
    }
    engine::Engine second(testing_support::FakeClockOptions());
    EXPECT_EQ(GameControl::FsmManager(), nullptr);
    EXPECT_FALSE(GameControl::Instance());
    EXPECT_FALSE(UI::ModController::Ins());
}
