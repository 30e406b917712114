/*
 * Checks when component hooks run as objects are created, activated, reparented, disabled and
 * destroyed, and when the application pauses or quits. Probes write each hook to the shared log,
 * and some of them change the world from inside a hook to test what happens in mid-frame. Creation
 * and enabling take effect at once unless a batch holds them back, starting waits for a frame, and
 * destruction waits for the frame's end. Many tests clear the log after the setup so that only the
 * later hooks are compared.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/CreationBatch.h"
#include "support/LogCapture.h"

using engine::Handle;
using engine::SceneObject;
using engine_test::EngineTest;
using engine_test::HookLog;
using engine_test::Probe;
using testing::ElementsAre;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, HookOrderForTreeWithActiveAndInactiveChild) {
    SceneObject* sleeper;
    {
        // The batch holds back the create hooks until its scope ends and then runs them parent
        // first, although root got its component last.
        engine::CreationBatch batch;
        SceneObject* root = SceneObject::Create("root");
        SceneObject* awake = SceneObject::Create("awake", root);
        sleeper = SceneObject::Create("sleeper", root);
        // Inactive before the batch ends, so sleeper gets no create hook until it is first
        // activated.
        sleeper->SetActive(false);
        sleeper->AddComponent<Probe>(log_);
        awake->AddComponent<Probe>(log_);
        root->AddComponent<Probe>(log_);
        EXPECT_TRUE(log_.empty());
    }
    EXPECT_THAT(log_, ElementsAre("root:create", "root:enabled", "awake:create", "awake:enabled"));
    log_.clear();

    runner_.Frames(1);
    // Starts follow creation (hierarchy order); per-frame hooks follow the order components were added.
    EXPECT_THAT(log_, ElementsAre("root:start", "awake:start", "awake:update", "root:update", "awake:afterUpdate",
                                  "root:afterUpdate"));
    log_.clear();

    sleeper->SetActive(true);
    EXPECT_THAT(log_, ElementsAre("sleeper:create", "sleeper:enabled"));
    runner_.Frames(1);
    EXPECT_THAT(Of("sleeper"), ElementsAre("sleeper:create", "sleeper:enabled", "sleeper:start", "sleeper:update",
                                           "sleeper:afterUpdate"));

    log_.clear();
    // The parent is root. Its deactivation reaches the whole tree, parent before children.
    sleeper->Parent()->SetActive(false);
    EXPECT_THAT(log_, ElementsAre("root:disabled", "awake:disabled", "sleeper:disabled"));
}

TEST_F(Lifecycle, ActivationDuringUpdateCreatesAtOnceAndStartsNextFrame) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* late = SceneObject::Create("late", root);
    late->SetActive(false);
    late->AddComponent<Probe>(log_);
    bool activated = false;
    root->AddComponent<Probe>(log_, Probe::Actions{{"update", [&](Probe&) {
                                                         // The assignment sets the flag and passes true, so
                                                         // late is activated in the first frame only. It is
                                                         // created inside this call but has to wait a frame
                                                         // for start and update. From then on it updates
                                                         // before root, because its component was added
                                                         // first.
                                                         if (!activated) late->SetActive(activated = true);
                                                     }}});
    log_.clear();

    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("root:start", "root:update", "late:create", "late:enabled", "root:afterUpdate"));
    log_.clear();
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("late:start", "late:update", "root:update", "late:afterUpdate", "root:afterUpdate"));
}

TEST_F(Lifecycle, DestructionDuringUpdateRunsCallbacksAtEndOfFrameThenFrees) {
    SceneObject* victim = SceneObject::Create("victim");
    // There is no batch here, so child is created before victim and also starts first, although it
    // is lower in the tree.
    SceneObject::Create("child", victim)->AddComponent<Probe>(log_);
    victim->AddComponent<Probe>(log_);
    Handle<SceneObject> victimHandle = victim;
    Handle<Probe> childProbe = victim->Child(0)->GetComponent<Probe>();
    SceneObject* killer = SceneObject::Create("killer");
    killer->AddComponent<Probe>(log_, Probe::Actions{{"update", [&](Probe& self) {
                                                           if (victimHandle) victimHandle->Destroy();
                                                           self.Owner().Destroy();  // itself too
                                                           // The handle stays valid after Destroy() until the
                                                           // frame ends, so other hooks can still reach the
                                                           // object.
                                                           EXPECT_TRUE(victimHandle);
                                                       }}});
    log_.clear();
    runner_.Frames(1);
    // Destroyed objects get no further per-frame hooks; their callbacks come after the frame's passes.
    EXPECT_THAT(log_, ElementsAre("child:start", "victim:start", "killer:start", "child:update", "victim:update",
                                  "killer:update", "victim:disabled", "child:disabled", "victim:destroyed",
                                  "child:destroyed", "killer:disabled",
                                  "killer:destroyed"));
    EXPECT_FALSE(victimHandle);
    EXPECT_EQ(childProbe.Get(), nullptr);
    // Get() on a stale handle gives null, while access through the arrow throws.
    EXPECT_THROW(childProbe->Name(), engine::NullHandleError);
    EXPECT_TRUE(engine::SceneManager::ActiveScene().RootObjects().empty());
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNotStartedUntilEnabled) {
    SceneObject* object = SceneObject::Create("object");
    Probe* probe = object->AddComponent<Probe>(log_);
    probe->SetEnabled(false);
    // Two frames pass without a start. Enabling later runs the enabled hook again, and the start
    // comes in the next frame, without a second create.
    runner_.Frames(2);
    EXPECT_THAT(log_, ElementsAre("object:create", "object:enabled", "object:disabled"));
    log_.clear();
    probe->SetEnabled(true);
    runner_.Frames(1);
    EXPECT_THAT(log_, ElementsAre("object:enabled", "object:start", "object:update", "object:afterUpdate"));
}

TEST_F(Lifecycle, ExceptionInHookIsLoggedWithObjectNameAndFrameGoesOn) {
    testing_support::LogCapture capture;
    SceneObject::Create("faulty")->AddComponent<Probe>(
        log_, Probe::Actions{{"update", [](Probe&) { throw std::runtime_error("boom"); }}});
    SceneObject::Create("healthy")->AddComponent<Probe>(log_);
    runner_.Frames(2);
    // One error for each of the two frames: a throwing hook doesn't stop the component from being
    // updated again.
    EXPECT_EQ(capture.Count("Error in OnUpdate of \"faulty\": boom"), 2);
    // Create and enabled make 2, start 1, and two frames with update and afterUpdate 4, so 7 in
    // all.
    EXPECT_EQ(Of("healthy").size(), 2u + 1u + 2u * 2u);
}

TEST_F(Lifecycle, PauseAndQuitReachEveryCreatedComponentOnce) {
    SceneObject::Create("live")->AddComponent<Probe>(log_);
    SceneObject* asleep = SceneObject::Create("asleep");
    asleep->AddComponent<Probe>(log_);
    asleep->SetActive(false);  // created, then deactivated: still hears pause and quit
    SceneObject* never = SceneObject::Create("never");
    never->SetActive(false);
    // Added while its object is inactive, so this probe is never created and hears neither pause
    // nor quit.
    never->AddComponent<Probe>(log_);
    log_.clear();

    engine_.SetPaused(true);
    engine_.SetPaused(false);
    engine_.Quit();
    // The second call must add nothing to the log.
    engine_.Quit();
    EXPECT_THAT(log_, ElementsAre("live:pause", "asleep:pause", "live:resume", "asleep:resume", "live:quit",
                                  "asleep:quit"));
    EXPECT_TRUE(engine_.HasQuit());
}

TEST_F(Lifecycle, QuitDuringFrameIsDeliveredAtEndOfFrame) {
    SceneObject::Create("a")->AddComponent<Probe>(log_, Probe::Actions{{"update", [&](Probe&) { engine_.Quit(); }}});
    runner_.Frames(1);
    // The quit hook comes after afterUpdate, so the frame that asked for it is completed first.
    EXPECT_THAT(Of("a"), ElementsAre("a:create", "a:enabled", "a:start", "a:update", "a:afterUpdate", "a:quit"));
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisablesAndBack) {
    SceneObject* inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    SceneObject* mover = SceneObject::Create("mover");
    mover->AddComponent<Probe>(log_);
    mover->SetParent(inactive);
    EXPECT_FALSE(mover->ActiveInHierarchy());
    // The object becomes a root again and is enabled without a second create, since its own active
    // flag was never changed.
    mover->SetParent(nullptr);
    EXPECT_THAT(log_, ElementsAre("mover:create", "mover:enabled", "mover:disabled", "mover:enabled"));
    EXPECT_THROW(inactive->SetParent(inactive), std::invalid_argument);
}

TEST_F(Lifecycle, ComponentDestroyedAloneLeavesItsObject) {
    SceneObject* object = SceneObject::Create("object");
    Probe* probe = object->AddComponent<Probe>(log_);
    object->AddComponent<Probe>(log_);
    probe->Destroy();
    runner_.Frames(1);
    EXPECT_EQ(object->Components().size(), 1u);
    // The doomed one gets no per-frame hooks while it waits for the end of the frame.
    EXPECT_THAT(log_, ElementsAre("object:create", "object:enabled", "object:create", "object:enabled",
                                  "object:start", "object:update", "object:afterUpdate", "object:disabled",
                                  "object:destroyed"));
}
