/*
 * Exercises two state machines and the game modules built around them. One machine keeps its
 * states as scene components, each with a table from transition to target state, and reports
 * misuse through the log rather than by throwing. The other belongs to GameStateCtrl and advances
 * only when its manager is updated. Most tests read two records: hook calls that probe states push
 * into the fixture's event log, and texts caught by the log capture. Injected input is followed by
 * a runner frame before the code that polls it is called.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "framework/FsmManager.h"
#include "app/GameCtrl.h"
#include "framework/GameStateCtrl.h"
#include "app/ModAudio.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"
#include "framework/KUtil/Control.h"
#include "framework/KUtil/GameOverState.h"
#include "framework/KUtil/Init.h"
#include "framework/KUtil/MenuState.h"
#include "framework/KUtil/PauseState.h"
#include "framework/KUtil/PlayState.h"
#include "support/Toasts.h"
#include "framework/Messenger.h"
#include "client/ModUpdate.h"
#include "data/localization/ModLocalization.h"
#include "support/LogCapture.h"

using engine::SceneObject;
using framework_test::EventLog;
using framework_test::FrameworkTest;
using KUtil::FsmSystem;
using StateID = FsmSystem::StateID;
using Transition = FsmSystem::Transition;

namespace {

// Adds a capture of engine log lines to the base fixture. Mind the two similar names: log_ holds
// the hook calls made by probe states, while log holds captured messages. As a derived member, log
// is built after the engine and destroyed before it.
class FsmSystemTest : public FrameworkTest {
protected:
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& entry : log.Entries()) texts.push_back(entry.message);
        return texts;
    }
    testing_support::LogCapture log;
};

// Records entering and leaving.
class ProbeState : public FsmSystem::FSMState {
public:
    // The id must be set here, because AddState files a state under its id and both hooks build
    // their text from it.
    ProbeState(EventLog& events, StateID id) : events_(events) { stateID = id; }
    void DoBeforeEntering() override { events_.push_back("enter " + FsmSystem::ToString(ID())); }
    void DoBeforeLeaving() override { events_.push_back("leave " + FsmSystem::ToString(ID())); }
    using FSMState::map;

private:
    EventLog& events_;
};

// A play state whose row pattern comes from the given rate; it records where bullets go.
FsmSystem::PlayState* MakePlayState(float bulletCountPerSecond, std::vector<float>& xs) {
    // The object stays inactive while its fields are filled in, so the component becomes active
    // with its rate, offset, gun port and callback already in place. The callback keeps a
    // reference to xs, so the vector must still exist whenever the state places a bullet.
    SceneObject* object = SceneObject::Create("play");
    object->SetActive(false);
    auto* play = object->AddComponent<FsmSystem::PlayState>();
    play->bulletCountPerSecond = bulletCountPerSecond;
    play->bulletOffset = 2;
    play->gunPort = SceneObject::Create("gun");
    play->placeBullet = [&xs](engine::Vec3 p) { xs.push_back(p.x); };
    object->SetActive(true);
    return play;
}

}  // namespace

// Valid calls are silent, so the eleven expected texts line up with the eleven bad calls, in call
// order. Five come from the state's own table and six from the machine. Errors are only logged,
// which is why one test can run straight through them.
TEST_F(FsmSystemTest, TransitionTableErrorsAreLoggedWithTheirTextsAndChangeNothing) {
    auto* state = SceneObject::Create("s")->AddComponent<ProbeState>(log_, StateID::Menu);
    state->AddTransition(Transition::MenuToPlay, StateID::Play);
    state->AddTransition(Transition::NullTransition, StateID::Play);
    state->AddTransition(Transition::MenuToPlay, StateID::NullStateID);
    state->AddTransition(Transition::MenuToPlay, StateID::Pause);
    state->DeleteTransition(Transition::NullTransition);
    // This removal succeeds without a message. The same call repeated below then fails, and the
    // table is left empty for the PerformTransition at the end.
    state->DeleteTransition(Transition::MenuToPlay);
    state->DeleteTransition(Transition::MenuToPlay);

    FsmSystem::FSMSystem fsm;
    fsm.AddState(nullptr);
    // The first state added becomes the current one without its entering hook being run, which is
    // why log_ is still empty at the end.
    fsm.AddState(state);
    // A different object with the same id is refused: states are told apart by id, not by address.
    fsm.AddState(SceneObject::Create("twin")->AddComponent<ProbeState>(log_, StateID::Menu));
    fsm.DeleteState(StateID::NullStateID);
    fsm.DeleteState(StateID::GameOver);
    fsm.PerformTransition(Transition::NullTransition);
    // The state is current, but its table no longer holds this transition, so the lookup yields no
    // target and the machine stays where it is.
    fsm.PerformTransition(Transition::MenuToPlay);

    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "FSMState ERROR: NullTransition is not allowed for a real transition",
                              "FSMState ERROR: NullStateID is not allowed for a real ID",
                              "FSMState ERROR: State Menu already has transition MenuToPlayImpossible to assign to another state",
                              "FSMState ERROR: NullTransition is not allowed",
                              "FSMState ERROR: Transition MenuToPlay passed to Menu was not on the state's transition list",
                              "FSM ERROR: Null reference is not allowed",
                              "FSM ERROR: Impossible to add state Menu because state has already been added",
                              "FSM ERROR: NullStateID is not allowed for a real state",
                              "FSM ERROR: Impossible to delete state GameOver. It was not on the list of states",
                              "FSM ERROR: NullTransition is not allowed for a real transition",
                              "FSM ERROR: State Menu does not have a target state  for transition MenuToPlay",
                          }));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, engine::LogLevel::Error);
    EXPECT_EQ(fsm.CurrentState(), state);
    EXPECT_TRUE(log_.empty()) << "no hook ran";
}

TEST_F(FsmSystemTest, DuplicateTransitionKeepsTheFirstTargetAndUnknownOneLeadsNowhere) {
    auto* state = SceneObject::Create("s")->AddComponent<ProbeState>(log_, StateID::Menu);
    state->AddTransition(Transition::MenuToPlay, StateID::Play);
    state->AddTransition(Transition::MenuToPlay, StateID::GameOver);
    EXPECT_EQ(state->GetOutputState(Transition::MenuToPlay), StateID::Play);
    // A transition that is not in the table gives NullStateID as the answer instead of an error.
    EXPECT_EQ(state->GetOutputState(Transition::NullTransition), StateID::NullStateID);
}

TEST_F(FsmSystemTest, TransitionLeavesThenEntersAndAMissingTargetOnlyChangesTheId) {
    FsmSystem::FSMSystem fsm;
    auto* menu = SceneObject::Create("menu")->AddComponent<ProbeState>(log_, StateID::Menu);
    auto* play = SceneObject::Create("play")->AddComponent<ProbeState>(log_, StateID::Play);
    menu->AddTransition(Transition::MenuToPlay, StateID::Play);
    // GameOver is a valid target for the table but is never added to the machine, which sets up
    // the second transition below.
    play->AddTransition(Transition::MenuToPlay, StateID::GameOver);
    fsm.AddState(menu);
    fsm.AddState(play);
    fsm.PerformTransition(Transition::MenuToPlay);
    EXPECT_EQ(fsm.CurrentState(), play);
    fsm.PerformTransition(Transition::MenuToPlay);
    // The id moves on to GameOver although no such state is found. The state pointer stays on play
    // and no hook runs, so after a missing target the id and the pointer disagree.
    EXPECT_EQ(fsm.CurrentStateID(), StateID::GameOver);
    EXPECT_EQ(fsm.CurrentState(), play);
    EXPECT_EQ(log_, (EventLog{"leave Menu", "enter Play"}));
}

TEST_F(FsmSystemTest, ControlBuildsTheDemoMachineAndAPointerPressLeavesTheMenu) {
    SceneObject* root = SceneObject::Create("control");
    auto* control = root->AddComponent<FsmSystem::Control>();
    SceneObject* child = SceneObject::Create("states", root);
    // PauseState is attached before MenuState on purpose: the machine must still start in the
    // menu, so the starting state does not follow from component order.
    child->AddComponent<FsmSystem::PauseState>();
    auto* menu = child->AddComponent<FsmSystem::MenuState>();
    menu->Control = control;
    std::vector<float> xs;
    FsmSystem::PlayState* play = MakePlayState(35, xs);
    // The play state sits on an object of its own, so it has to be hung below the control's tree
    // before MakeFsm gathers the states.
    play->Owner().SetParent(child);
    child->AddComponent<FsmSystem::GameOverState>();
    control->MakeFsm();
    EXPECT_EQ(control->Fsm()->CurrentState(), menu);
    EXPECT_EQ(control->Fsm()->CurrentStateID(), StateID::Menu);

    menu->Reason();
    EXPECT_EQ(control->Fsm()->CurrentState(), menu) << "no press";
    engine::Input::InjectPointerDown({0, 0});
    // The frame lets the injected press reach the input state that Reason polls.
    runner_.Frames(1);
    control->Fsm()->CurrentState()->Reason();
    EXPECT_EQ(control->Fsm()->CurrentState(), play);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Level MenuState..", "进到PlayState..."}));
    play->DoBeforeLeaving();
}

// A row is spread evenly around the gun port at a spacing of bulletOffset, here 2. With n bullets
// the first lies at -(n - 1): three give -2, 0, 2 and four give -3, -1, 1, 3. The counts fit a
// tenth of the rate, rounded down: 35 gives 3, 40 gives 4 and 9 gives 0, so nothing is placed.
TEST_F(FsmSystemTest, PlayStateRowsAreCentredOnTheGunPort) {
    struct Row {
        float rate;
        int perRow;
        std::vector<float> xs;
    };
    const Row rows[] = {
        {35, 3, {-2, 0, 2}},
        {40, 4, {-3, -1, 1, 3}},
        {9, 0, {}},
    };
    // One press serves all three rows, since the pointer counts as held until it is released.
    engine::Input::InjectPointerDown({0, 0});
    for (const Row& row : rows) {
        std::vector<float> xs;
        FsmSystem::PlayState* play = MakePlayState(row.rate, xs);
        EXPECT_EQ(play->BulletsPerRow(), row.perRow) << row.rate;
        // A quarter second has to pass first, or the new play state would not yet be due to fire
        // its wave.
        runner_.Frames(1);
        play->Act();
        EXPECT_EQ(xs, row.xs) << "rate " << row.rate;
    }
}

TEST_F(FsmSystemTest, PlayStateFiresOnlyWhileThePointerIsHeldOncePerWave) {
    std::vector<float> xs;
    FsmSystem::PlayState* play = MakePlayState(40, xs);
    // Ten waves a second means one is due after 0.1 seconds. The 0.25 second frame covers more
    // than two such intervals, yet a single Act still places one row of four.
    EXPECT_FLOAT_EQ(play->BulletWave(), 10);
    runner_.Frames(1);
    play->Act();
    EXPECT_TRUE(xs.empty());
    engine::Input::InjectPointerDown({0, 0});
    runner_.Frames(1);
    play->Act();
    EXPECT_EQ(xs.size(), 4u) << "a quarter second is longer than a tenth";
    EXPECT_EQ(play->MaxBulletNum(100), 0);
}

// The toast needs its tip stack in place first. No pointer is pressed, so the key alone triggers
// it.
TEST_F(FsmSystemTest, PlayStateShowsATestToastWhenWGoesDown) {
    testing_support::MakeTipStack();
    std::vector<float> xs;
    FsmSystem::PlayState* play = MakePlayState(40, xs);
    runner_.Frames(1);
    play->Act();
    EXPECT_EQ(testing_support::ShownToast(), "");
    engine::Input::InjectKeyDown(engine::KeyCode::W);
    runner_.Frames(1);
    play->Act();
    EXPECT_EQ(testing_support::ShownToast(), "test Text....");
}

TEST_F(FsmSystemTest, GameStateCtrlStartsInTheMenuAndAPressMovesToPlay) {
    Brakel::Fsm::FsmManager manager;
    GameStateCtrl module(&manager);
    SceneObject* host = SceneObject::Create("host");
    auto* owner = host->AddComponent<FsmSystem::Init>();
    int despawns = 0;
    Messenger::AddListener(MessageId::DesPawnBullet, Callback<>::FromCallable([&] { ++despawns; }));
    // The routine runs at once up to its first wait, so the menu state has been entered by the
    // time this call returns. The despawn broadcast comes one frame later.
    owner->StartRoutine(module.OnInit());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"GameMenuState...Enter..."}));
    EXPECT_EQ(despawns, 0) << "the broadcast waits for the next frame";
    runner_.Frames(1);
    EXPECT_EQ(despawns, 1);

    // The test updates the manager by hand, because the runner's frames advance the engine and its
    // input but not this local manager.
    manager.OnUpdate(0.25f, 0.25f);
    EXPECT_EQ(module.Fsm()->CurrentState(), module.Fsm()->GetState<GameStateCtrl::GameMenuState>());
    engine::Input::InjectPointerDown({0, 0});
    runner_.Frames(1);
    manager.OnUpdate(0.25f, 0.25f);
    EXPECT_EQ(module.Fsm()->CurrentState(), module.Fsm()->GetState<GameStateCtrl::GamePlayState>());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"GameMenuState...Enter...", "CubeLeftRightState...Enter"}));
}

TEST_F(FsmSystemTest, GameStateCtrlWithoutManagerFails) {
    EXPECT_THROW(GameStateCtrl module(nullptr), Brakel::BrakelException);
}

// The checks run without a single frame, so registration, keeping the object and adding the two
// modules must happen while the component is being added. Initialisation is still pending at that
// point.
TEST_F(FsmSystemTest, GameCtrlRegistersKeepsItsObjectAndMakesItsModules) {
    SceneObject* object = SceneObject::Create("GameCtrl");
    auto* ctrl = object->AddComponent<Game_::GameModule::GameCtrl>();
    EXPECT_EQ(Game_::GameModule::GameCtrl::Instance().Get(), ctrl);
    EXPECT_TRUE(object->IsKeptAcrossLoads());
    EXPECT_NE(object->GetComponent<ModLocalization>(), nullptr);
    EXPECT_NE(object->GetComponent<ModUpdate>(), nullptr);
    EXPECT_EQ(Game_::GameModule::GameCtrl::ModAd(), nullptr);
    EXPECT_FALSE(ctrl->IsInit());
}

TEST_F(FsmSystemTest, ModAudioMakesTheAudioManagerAndItsChannelsUnderTheAlternativeBoot) {
    SceneObject* object = SceneObject::Create("GameCtrl");
    object->AddComponent<Game_::GameModule::GameCtrl>();
    // The module is given no host, yet its audio manager has to turn up below the GameCtrl object,
    // so GameCtrl must exist before OnInit runs.
    ModAudio module;
    object->GetComponent<Game_::GameModule::GameCtrl>()->StartRoutine(module.OnInit());
    SceneObject* manager = object->Find("AudioManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->GetComponent<UI::AudioManager>(), nullptr);
    std::vector<std::string> channels;
    for (SceneObject* child : manager->Children()) {
        EXPECT_NE(child->GetComponent<UI::AudioPlayer>(), nullptr) << child->Name();
        channels.push_back(child->Name());
    }
    // The comparison covers the order of the channels as well as their names.
    EXPECT_EQ(channels, (std::vector<std::string>{"MusicPlayer", "SfxPlayer", "VoicePlayer"}));
    EXPECT_THROW(module.OnUpdate(0, 0), std::logic_error);
    EXPECT_THROW(module.Shutdown(), std::logic_error);
}
