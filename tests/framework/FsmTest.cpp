/*
 * Tests the typed state machine and the manager that owns and updates it. Two logging states, one
 * empty and one cooking, write their hooks to the owner's log, and the tests compare that log to
 * prove the order of calls. Events drive the change from one state to the other, while callbacks
 * on the owner let a test destroy or create machines in the middle of an update or an event. The
 * later tests cover attached data, the text of each misuse error and machines that share a name
 * under different owner types.
 */
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/DecimalText.h"
#include "framework/FsmManager.h"
#include "framework/FsmState.h"
#include "engine/core/TypeNames.h"

using Brakel::BrakelException;
using Brakel::Type;
using Brakel::Fsm::FsmManager;
using Brakel::Fsm::FsmState;
using Brakel::Fsm::FsmStates;
using Brakel::Fsm::IFsm;
using testing::ElementsAre;

namespace {

// The owner of the machines: a station that records what its states do.
struct ComalStateControl {
    // Tests clear this after set-up, so that only the hooks under test remain to be compared.
    std::vector<std::string> log;
    std::function<void(IFsm<ComalStateControl>*)> onCook;   // run by the cooking state's event 2
    std::function<void(IFsm<ComalStateControl>*)> onUpdate;  // run by the empty state's update
};
// A second owner type with no content. It shows that a machine's key includes the type of its
// owner, and that a state written for one owner is refused by another's machine.
struct OtherOwner {};

// Only the empty state handles kCook and only the cooking state handles kServe, so a test can tell
// which state is current by which event gets an answer.
constexpr int kCook = 1;
constexpr int kServe = 2;

// Records its hooks as "<state> <hook>" in the owner's log.
template <class Self>
class LoggingState : public FsmState<ComalStateControl> {
public:
    using FsmState::ChangeState;
    using FsmState::SubscribeEvent;
    using FsmState::UnsubscribeEvent;

protected:
    // Self is the concrete state class, so this shared code writes the derived state's registered
    // name and not that of the template.
    void Log(IFsm<ComalStateControl>* fsm, const std::string& what) {
        fsm->Owner()->log.push_back(engine::TypeNames::Of<Self>() + " " + what);
    }
    void OnInit(IFsm<ComalStateControl>* fsm) override { Log(fsm, "init"); }
    // Logs before handing on to the base, which has its own work to do when a state is destroyed.
    void OnDestroy(IFsm<ComalStateControl>* fsm) override {
        Log(fsm, "destroy");
        FsmState::OnDestroy(fsm);
    }
    // The flag separates an ordinary change of state from the end of the machine, and the two give
    // different log entries.
    void OnLeave(IFsm<ComalStateControl>* fsm, bool isShutdown) override {
        Log(fsm, isShutdown ? "leave shutdown" : "leave");
    }
};

// Subscribes on entry and unsubscribes on leaving, so kCook has an effect only while this state is
// current.
class EmptyState : public LoggingState<EmptyState> {
protected:
    void OnEnter(IFsm<ComalStateControl>* fsm) override;
    void OnLeave(IFsm<ComalStateControl>* fsm, bool isShutdown) override {
        // The handler is matched by object and method, so this pair must equal the one given in
        // OnEnter. On a change to cooking this line runs while OnCookTapped is still on the call
        // stack, so the event dispatch has to cope with a handler that removes itself.
        UnsubscribeEvent(kCook, {this, &EmptyState::OnCookTapped});
        LoggingState::OnLeave(fsm, isShutdown);
    }
    void OnUpdate(IFsm<ComalStateControl>* fsm, float elapse, float real) override {
        // Times are logged as whole milliseconds: 0.25 scaled and 0.5 real seconds become "update
        // 250 500". The cast cuts off fractions, so tests should use times that binary floats hold
        // exactly.
        Log(fsm, "update " + DecimalText(static_cast<int>(elapse * 1000)) + " " +
                     DecimalText(static_cast<int>(real * 1000)));
        // This must stay the last step, since the callback may destroy the machine that is being
        // updated.
        if (fsm->Owner()->onUpdate) fsm->Owner()->onUpdate(fsm);
    }

private:
    void OnCookTapped(IFsm<ComalStateControl>* fsm, const std::any&, const std::any&);
};

class CookingState : public LoggingState<CookingState> {
protected:
    void OnEnter(IFsm<ComalStateControl>* fsm) override {
        Log(fsm, "enter");
        SubscribeEvent(kServe, {this, &CookingState::OnServe});
    }
    void OnLeave(IFsm<ComalStateControl>* fsm, bool isShutdown) override {
        UnsubscribeEvent(kServe, {this, &CookingState::OnServe});
        LoggingState::OnLeave(fsm, isShutdown);
    }

private:
    // The sender must hold a std::string and the user data an int; anything else makes any_cast
    // throw std::bad_any_cast. Tests that do reach this handler therefore pass both.
    void OnServe(IFsm<ComalStateControl>* fsm, const std::any& sender, const std::any& userData) {
        Log(fsm, "serve " + std::any_cast<std::string>(sender) + " " + DecimalText(std::any_cast<int>(userData)));
        if (fsm->Owner()->onCook) fsm->Owner()->onCook(fsm);
        // Log asks the machine for its owner again, after onCook may have destroyed it. The
        // machine therefore has to stay alive, with its owner still set, until the handler
        // returns.
        Log(fsm, "serve done");
    }
};

// Never put into a machine; it is a valid state type for this owner that lookups must fail to
// find.
class UnusedState : public LoggingState<UnusedState> {};

void EmptyState::OnEnter(IFsm<ComalStateControl>* fsm) {
    Log(fsm, "enter");
    SubscribeEvent(kCook, {this, &EmptyState::OnCookTapped});
}

// Defined down here because it names CookingState, which is declared after EmptyState.
void EmptyState::OnCookTapped(IFsm<ComalStateControl>* fsm, const std::any&, const std::any&) {
    Log(fsm, "cook tapped");
    // The change happens inside this call: this state's OnLeave and the next state's OnEnter have
    // both finished before the line below runs. From here on the code belongs to a state that is
    // no longer current.
    ChangeState<CookingState>(fsm);
    Log(fsm, "after change");
}

// Has the right shape but the wrong owner type, for the case that starts a machine with another
// owner's state.
class OtherState : public FsmState<OtherOwner> {};

using Machine = std::shared_ptr<IFsm<ComalStateControl>>;

class FsmTest : public testing::Test {
protected:
    // Returns a machine that is not yet running. Both OnInit hooks have already written to the
    // owner's log, and the manager keeps a reference of its own, so callers may drop the result.
    Machine Create(const std::string& name, ComalStateControl& owner) {
        return manager_.CreateFsm(name, &owner, FsmStates<ComalStateControl>(std::make_unique<EmptyState>(),
                                                                              std::make_unique<CookingState>()));
    }
    // Leaves three entries in a fresh log: two inits and the empty state's enter.
    Machine Start(const std::string& name, ComalStateControl& owner) {
        Machine fsm = Create(name, owner);
        fsm->Start<EmptyState>();
        return fsm;
    }

    FsmManager manager_;
    ComalStateControl station_;
};

}  // namespace

// These names are what the logs and error texts contain. OtherState is not registered, so the case
// that uses it asks TypeNames for the text instead of spelling it out.
FK_TYPE_NAME(ComalStateControl, "ComalStateControl")
FK_TYPE_NAME(EmptyState, "ComalStateControl.EmptyState")
FK_TYPE_NAME(CookingState, "ComalStateControl.CookingState")
FK_TYPE_NAME(UnusedState, "ComalStateControl.UnusedState")

TEST_F(FsmTest, CreationRunsEveryOnInitAndRegistersUnderOwnerAndName) {
    Machine fsm = Create("3", station_);
    EXPECT_THAT(station_.log, ElementsAre("ComalStateControl.EmptyState init", "ComalStateControl.CookingState init"));
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_EQ(fsm->FsmStateCount(), 2);
    EXPECT_EQ(fsm->Owner(), &station_);
    EXPECT_TRUE(manager_.HasFsm<ComalStateControl>("3"));
    EXPECT_TRUE(manager_.HasFsm(Type::Of<ComalStateControl>(), "3"));
    EXPECT_EQ(manager_.GetFsm<ComalStateControl>("3"), fsm);
    EXPECT_EQ(manager_.GetFsm(Type::Of<ComalStateControl>(), "3")->Name(), "3");
    // One machine is registered under "3", but a lookup without a name does not fall back to it.
    // The unnamed machine made below is a second entry.
    EXPECT_FALSE(manager_.HasFsm<ComalStateControl>());

    Machine unnamed = manager_.CreateFsm(&station_, FsmStates<ComalStateControl>(std::make_unique<EmptyState>()));
    EXPECT_EQ(manager_.GetFsm<ComalStateControl>(), unnamed);
    EXPECT_EQ(manager_.Count(), 2);
    EXPECT_EQ(Brakel::Utility::Text::GetFullName<ComalStateControl>(""), "ComalStateControl");
}

TEST_F(FsmTest, StartEntersFirstStateWithTimeZeroAndStateTimeFollowsScaledSeconds) {
    Machine fsm = Start("3", station_);
    EXPECT_TRUE(fsm->IsRunning());
    EXPECT_EQ(fsm->CurrentState(), fsm->GetState<EmptyState>());
    // The name of the current state is read through FsmBase, so the typed handle is cast first.
    EXPECT_EQ(std::dynamic_pointer_cast<Brakel::Fsm::FsmBase>(fsm)->CurrentStateName(), "ComalStateControl.EmptyState");

    // Only the first argument, the scaled time, counts towards the state time: 0.5 + 0.0 gives
    // 0.5, although two real seconds go by. The second update still reaches the state, which logs
    // "update 0 1000".
    manager_.OnUpdate(0.5f, 1.0f);
    manager_.OnUpdate(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.5f);
    EXPECT_EQ(station_.log.back(), "ComalStateControl.EmptyState update 0 1000");

    // The event moves the machine to the cooking state, which starts its time at zero again. The
    // next update adds the scaled 0.25, not the real 0.5.
    fsm->FireEvent(std::string("board"), kCook);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
    manager_.OnUpdate(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.25f);
}

TEST_F(FsmTest, ChangeStateInsideHandlerLeavesAndEntersBeforeHandlerContinues) {
    Machine fsm = Start("3", station_);
    station_.log.clear();

    fsm->FireEvent(std::string("board"), kCook);
    // The last entry carries the old state's name after the new state has entered, which shows
    // that the change is carried out at once and not queued until the handler ends.
    EXPECT_THAT(station_.log, ElementsAre("ComalStateControl.EmptyState cook tapped", "ComalStateControl.EmptyState leave",
                                          "ComalStateControl.CookingState enter",
                                          "ComalStateControl.EmptyState after change"));

    // The empty state unsubscribed when it left: its event is ignored now; the new state's runs.
    station_.log.clear();
    fsm->FireEvent(std::string("board"), kCook);
    fsm->FireEvent(std::string("plate"), kServe, 7);
    EXPECT_THAT(station_.log, ElementsAre("ComalStateControl.CookingState serve plate 7",
                                          "ComalStateControl.CookingState serve done"));
}

TEST_F(FsmTest, ShutdownLeavesOnceAndDestroysEveryState) {
    Machine fsm = Start("3", station_);
    station_.log.clear();

    EXPECT_TRUE(manager_.DestroyFsm(fsm));
    // Only the current state is left, with the shutdown flag set, but both are destroyed, in the
    // order they were given.
    EXPECT_THAT(station_.log, ElementsAre("ComalStateControl.EmptyState leave shutdown",
                                          "ComalStateControl.EmptyState destroy",
                                          "ComalStateControl.CookingState destroy"));
    // The test's own reference keeps the object alive after the manager lets go. It can still be
    // asked about its status, while firing or starting throws, and destroying it again just
    // returns false.
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_EQ(fsm->FsmStateCount(), 0);
    EXPECT_FALSE(manager_.DestroyFsm(fsm));
    EXPECT_FALSE(manager_.HasFsm<ComalStateControl>("3"));
    EXPECT_THROW(fsm->FireEvent(std::any(), kCook), BrakelException);
    EXPECT_THROW(fsm->Start<EmptyState>(), BrakelException);
}

TEST_F(FsmTest, ManagerShutdownEndsEveryMachineInCreationOrder) {
    ComalStateControl second;
    Machine a = Start("1", station_);
    // Created but not started, so it has no current state to leave. Its log must show the two
    // destroys and no leave entry.
    Machine b = Create("2", second);
    second.log.clear();
    station_.log.clear();

    manager_.Shutdown();
    EXPECT_EQ(manager_.Count(), 0);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_THAT(station_.log, ElementsAre("ComalStateControl.EmptyState leave shutdown",
                                          "ComalStateControl.EmptyState destroy",
                                          "ComalStateControl.CookingState destroy"));
    EXPECT_THAT(second.log, ElementsAre("ComalStateControl.EmptyState destroy", "ComalStateControl.CookingState destroy"));
}

TEST_F(FsmTest, EventWithoutHandlerIsIgnored) {
    Machine fsm = Start("3", station_);
    station_.log.clear();
    // kServe is a real event, but the state that handles it is not current. The empty sender would
    // make that handler's any_cast throw, so a silent return shows it did not run. No state here
    // subscribes to 15.
    fsm->FireEvent(std::any(), kServe);
    fsm->FireEvent(std::any(), 15, 1);
    EXPECT_TRUE(station_.log.empty());
}

TEST_F(FsmTest, MachineDestroyedByAnotherDuringUpdatePassIsSkipped) {
    ComalStateControl victim;
    Machine first = Start("1", station_);
    Machine second = Start("2", victim);
    // Runs while machine "1" is updated, with "2" still waiting for its turn in the same pass. The
    // new machine shares this owner, so if it were updated in this pass too it would run this
    // callback again and fail on the name "4", already taken.
    station_.onUpdate = [this](IFsm<ComalStateControl>*) {
        manager_.DestroyFsm<ComalStateControl>("2");
        Start("4", station_);  // created during the pass: first updated next frame
    };
    victim.log.clear();

    manager_.OnUpdate(0.25f, 0.25f);
    // There is no update entry: the pass reached "2" after it had been destroyed and passed over
    // it.
    EXPECT_THAT(victim.log, ElementsAre("ComalStateControl.EmptyState leave shutdown",
                                        "ComalStateControl.EmptyState destroy",
                                        "ComalStateControl.CookingState destroy"));
    // Must be cleared before the second pass, or "1" would try to create "4" again and throw. The
    // two equal entries below then come from "1" and "4".
    station_.onUpdate = nullptr;
    station_.log.clear();
    manager_.OnUpdate(0.25f, 0.25f);
    EXPECT_THAT(station_.log, ElementsAre("ComalStateControl.EmptyState update 250 250",
                                          "ComalStateControl.EmptyState update 250 250"));
}

TEST_F(FsmTest, MachineDestroyedFromItsOwnHandlerIsSafe) {
    Machine fsm = Start("3", station_);
    // Moves the machine to the cooking state, whose kServe handler runs onCook.
    fsm->FireEvent(std::any(), kCook);
    // The handler destroys the machine and drops the owner's last reference to it.
    station_.onCook = [this, &fsm](IFsm<ComalStateControl>* self) {
        EXPECT_TRUE(manager_.DestroyFsm<ComalStateControl>(self->Name()));
        fsm.reset();
    };
    station_.log.clear();

    // The call goes through a raw pointer because the handler resets fsm halfway through. By then
    // the manager has dropped its reference as well, so only the machine's own dispatch can keep
    // it alive until the handler returns.
    IFsm<ComalStateControl>* raw = fsm.get();
    raw->FireEvent(std::string("plate"), kServe, 1);
    EXPECT_EQ(fsm, nullptr);
    EXPECT_EQ(manager_.Count(), 0);
    // The destroy entries come before "serve done", so teardown runs in full inside the handler
    // and the handler then finishes normally.
    EXPECT_THAT(station_.log, ElementsAre("ComalStateControl.CookingState serve plate 1",
                                          "ComalStateControl.CookingState leave shutdown",
                                          "ComalStateControl.EmptyState destroy",
                                          "ComalStateControl.CookingState destroy",
                                          "ComalStateControl.CookingState serve done"));
}

TEST_F(FsmTest, MachineDestroyedFromItsOwnUpdateOrWhileManagerShutsDownIsSafe) {
    Machine fsm = Start("3", station_);
    station_.onUpdate = [this](IFsm<ComalStateControl>*) { manager_.Shutdown(); };
    // Drops the test's reference, so the manager holds the only one when its shutdown runs in the
    // middle of its own update pass.
    fsm.reset();
    manager_.OnUpdate(0.25f, 0.25f);
    EXPECT_EQ(manager_.Count(), 0);
    EXPECT_EQ(station_.log.back(), "ComalStateControl.CookingState destroy");
}

TEST_F(FsmTest, MachineDestroyedWhileLeavingStateDoesNotEnterNextState) {
    // Destroys its machine from within OnLeave. That destruction leaves the same state a second
    // time with isShutdown set, and the check on the flag keeps the second call from destroying
    // again.
    struct LeavingDestroys : public FsmState<ComalStateControl> {
        FsmManager* manager = nullptr;
        void OnLeave(IFsm<ComalStateControl>* fsm, bool isShutdown) override {
            fsm->Owner()->log.push_back(isShutdown ? "leave shutdown" : "leave");
            if (!isShutdown) manager->DestroyFsm<ComalStateControl>(fsm->Name());
        }
    };
    auto leaving = std::make_unique<LeavingDestroys>();
    leaving->manager = &manager_;
    Machine fsm = manager_.CreateFsm("3", &station_,
                                     FsmStates<ComalStateControl>(std::move(leaving), std::make_unique<CookingState>()));
    fsm->Start<LeavingDestroys>();
    station_.log.clear();

    std::dynamic_pointer_cast<Brakel::Fsm::Fsm<ComalStateControl>>(fsm)->ChangeState<CookingState>();
    // The nested shutdown is logged inside the ordinary leave. No "enter" of the cooking state
    // follows: once OnLeave returns, the change must notice that the machine is gone and stop.
    EXPECT_THAT(station_.log, ElementsAre("leave", "leave shutdown", "ComalStateControl.CookingState destroy"));
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_TRUE(fsm->IsDestroyed());
}

TEST_F(FsmTest, ErrorInStateCodeReachesCallerAndEndsUpdatePass) {
    ComalStateControl later;
    Machine first = Start("1", station_);
    Machine second = Start("2", later);
    // The manager does not swallow the exception: it reaches the caller of OnUpdate, and machine
    // "2", which comes later in the pass, gets no update. The empty log of its owner shows this.
    station_.onUpdate = [](IFsm<ComalStateControl>*) { throw std::runtime_error("station failed"); };
    later.log.clear();
    EXPECT_THROW(manager_.OnUpdate(0.25f, 0.25f), std::runtime_error);
    EXPECT_TRUE(later.log.empty());
}

TEST_F(FsmTest, MachineData) {
    Machine fsm = Create("3", station_);
    auto count = std::make_shared<Brakel::Variable<int>>(4);
    // The machine stores the variable itself and not a copy of its value, so the 9 set through the
    // machine below shows up in count.
    fsm->SetData("count", count);
    EXPECT_TRUE(fsm->HasData("count"));
    EXPECT_EQ(fsm->GetData<Brakel::Variable<int>>("count")->Value(), 4);
    // Asking for the wrong variable type throws, whereas an unknown name gives null.
    EXPECT_THROW(fsm->GetData<Brakel::Variable<float>>("count"), std::bad_cast);
    EXPECT_EQ(fsm->GetData("missing"), nullptr);
    fsm->GetData("count")->SetValue(std::any(9));
    EXPECT_EQ(count->ToString(), "9");
    // 9.0 is a double, and an int variable takes only an int: there is no conversion.
    EXPECT_THROW(count->SetValue(std::any(9.0)), engine::AnyTypeError);
    EXPECT_TRUE(fsm->RemoveData("count"));
    EXPECT_FALSE(fsm->RemoveData("count"));

    // A variable holding a shared pointer prints what it points to, or "<Null>" when it is empty.
    EXPECT_EQ(Brakel::Variable<std::shared_ptr<int>>().ToString(), "<Null>");
    EXPECT_EQ(Brakel::Variable<std::shared_ptr<int>>(std::make_shared<int>(3)).ToString(), "3");
    EXPECT_EQ(Brakel::Variable<std::string>("text").ToString(), "text");
    EXPECT_EQ(Brakel::Variable<bool>(true).ToString(), "True");
    Brakel::Variable<int> reset(5);
    // Goes back to the type's default value, 0, not to the 5 it was constructed with.
    reset.Reset();
    EXPECT_EQ(reset.Value(), 0);
    EXPECT_EQ(reset.Type(), Type::Of<int>());
}

TEST_F(FsmTest, EveryMisuseTextOfTheFramework) {
    Machine running = Start("3", station_);
    Machine idle = Create("idle", station_);
    // This state belongs to the running machine, but ChangeState acts on the machine passed to it.
    // Handing it the idle one therefore fails for lack of a current state there.
    auto* empty = running->GetState<EmptyState>();
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string text;
    };
    // Building the table runs none of the actions; they are called one by one in the loop below,
    // against the same two machines. A case must therefore throw before it changes anything, or it
    // would disturb the cases after it.
    const std::vector<Case> cases = {
        {"a second machine under one name", [this] { Create("3", station_); }, "Already exist FSM 'ComalStateControl.3'."},
        {"a null owner",
         [this] { manager_.CreateFsm<ComalStateControl>("x", nullptr, FsmStates<ComalStateControl>(std::make_unique<EmptyState>())); },
         "FSM owner is invalid."},
        {"no states", [this] { manager_.CreateFsm("x", &station_, FsmStates<ComalStateControl>()); }, "FSM states is invalid."},
        {"a null state",
         [this] { manager_.CreateFsm("x", &station_, FsmStates<ComalStateControl>(std::unique_ptr<EmptyState>())); },
         "FSM states is invalid."},
        {"two states of one class",
         [this] {
             // The clash shows only once both states are looked at, so this creation fails later
             // than those with missing arguments. It must still leave nothing registered under
             // "x".
             manager_.CreateFsm("x", &station_,
                                FsmStates<ComalStateControl>(std::make_unique<EmptyState>(), std::make_unique<EmptyState>()));
         },
         "FSM 'ComalStateControl.x' state 'ComalStateControl.EmptyState' is already exist."},
        {"starting a running machine", [&] { running->Start<CookingState>(); }, "FSM is running, can not start again."},
        {"starting with a null type", [&] { idle->Start(Type()); }, "State type is invalid."},
        {"starting with a type that is no state", [&] { idle->Start(Type::Of<int>()); }, "State type 'Int32' is invalid."},
        {"starting with another owner's state",
         [&] { idle->Start(Type::Of<OtherState>()); },
         "State type '" + engine::TypeNames::Of<OtherState>() + "' is invalid."},
        {"starting a state the machine lacks",
         [&] { idle->Start<UnusedState>(); },
         "FSM 'ComalStateControl.idle' can not start state 'ComalStateControl.UnusedState' which is not exist."},
        {"starting a state the machine lacks by type",
         [&] { idle->Start(Type::Of<UnusedState>()); },
         "FSM 'ComalStateControl.idle' can not start state 'ComalStateControl.UnusedState' which is not exist."},
        {"looking a null type up", [&] { running->HasState(Type()); }, "State type is invalid."},
        {"looking a non-state up", [&] { running->GetState(Type::Of<int>()); }, "State type 'Int32' is invalid."},
        {"firing at a machine never started", [&] { idle->FireEvent(std::any(), kCook); }, "Current state is invalid."},
        {"changing state of a machine never started",
         [&] { empty->ChangeState<CookingState>(idle.get()); },
         "Current state is invalid."},
        {"changing to a state the machine lacks",
         [&] { empty->ChangeState<UnusedState>(running.get()); },
         "FSM 'ComalStateControl.3' can not change state to 'ComalStateControl.UnusedState' which is not exist."},
        {"changing without a machine", [&] { empty->ChangeState<CookingState>(nullptr); }, "FSM is invalid."},
        {"changing by type without a machine", [&] { empty->ChangeState(nullptr, Type::Of<CookingState>()); }, "FSM is invalid."},
        {"changing to a null type", [&] { empty->ChangeState(running.get(), Type()); }, "State type is invalid."},
        {"changing to a non-state", [&] { empty->ChangeState(running.get(), Type::Of<int>()); }, "State type 'Int32' is invalid."},
        {"subscribing an empty handler", [&] { empty->SubscribeEvent(kCook, {}); }, "Event handler is invalid."},
        {"unsubscribing an empty handler", [&] { empty->UnsubscribeEvent(kCook, {}); }, "Event handler is invalid."},
        {"data with an empty name", [&] { running->HasData(""); }, "Data name is invalid."},
        {"getting data with an empty name", [&] { running->GetData(""); }, "Data name is invalid."},
        {"setting data with an empty name", [&] { running->SetData("", nullptr); }, "Data name is invalid."},
        {"removing data with an empty name", [&] { running->RemoveData(""); }, "Data name is invalid."},
        {"destroying a null machine", [this] { manager_.DestroyFsm(Machine()); }, "FSM is invalid."},
        {"destroying a null base machine",
         [this] { manager_.DestroyFsm(std::shared_ptr<Brakel::Fsm::FsmBase>()); },
         "FSM is invalid."},
        {"asking for a null owner type", [this] { manager_.HasFsm(Type()); }, "Owner type is invalid."},
        {"getting by a null owner type", [this] { manager_.GetFsm(Type(), "3"); }, "Owner type is invalid."},
        {"destroying by a null owner type", [this] { manager_.DestroyFsm(Type()); }, "Owner type is invalid."},
        {"a full name of a null type", [] { Brakel::Utility::Text::GetFullName(Type(), "3"); }, "Type is invalid."},
    };
    for (const Case& c : cases) {
        // Names the failing case in the test output, as all of them share the same assertion.
        SCOPED_TRACE(c.what);
        try {
            c.act();
            // Reached only if the action returned normally; a different kind of exception would
            // leave the loop and fail the test.
            ADD_FAILURE() << "no exception";
        } catch (const BrakelException& error) {
            EXPECT_EQ(error.what(), c.text);
        }
    }
    // After all the failed calls only the two original machines are registered, and the running
    // one is still in its first state.
    EXPECT_EQ(manager_.Count(), 2);
    EXPECT_EQ(running->CurrentState(), empty);
}

TEST_F(FsmTest, SameNameUnderAnotherOwnerTypeIsAllowed) {
    OtherOwner other;
    Create("3", station_);
    auto fsm = manager_.CreateFsm("3", &other, FsmStates<OtherOwner>(std::make_unique<OtherState>()));
    EXPECT_EQ(manager_.Count(), 2);
    EXPECT_EQ(manager_.GetFsm<OtherOwner>("3"), fsm);
    // Removes only the entry with this owner type; the machine named "3" under the other type
    // stays.
    EXPECT_TRUE(manager_.DestroyFsm(Type::Of<OtherOwner>(), "3"));
    EXPECT_TRUE(manager_.HasFsm<ComalStateControl>("3"));
}
