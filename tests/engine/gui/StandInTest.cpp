/*
 * Checks the playback state of animators, clip animations, audio sources and particle systems, and
 * the lookup and copying of shaders and materials. The timed tests put a component on a scene
 * object, advance a known number of frames with runner_ and compare the state with the time
 * passed. Animators follow the time scale, audio sources do not.
 */
#include <memory>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "engine/core/Time.h"
#include "engine/gui/Animator.h"
#include "engine/gui/AudioSource.h"
#include "engine/gui/ClipAnimation.h"
#include "engine/gui/MeshRenderer.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/Shader.h"
#include "support/LogCapture.h"

using engine::SceneObject;
using engine::gui::AnimationClip;
using engine::gui::Animator;
using engine::gui::AudioClip;
using engine::gui::AudioSource;
using engine::gui::Material;
using engine::gui::ParticleSystem;
using engine::gui::Shader;

namespace {

using StandInTest = gui_test::GuiTest;  // 60 frames a second

TEST_F(StandInTest, AnimatorStatesRunInScaledTimeMeasuredInCyclesOfTheirClip) {
    testing_support::LogCapture log;
    auto* animator = SceneObject::Create("walker")->AddComponent<Animator>();
    animator->AddState("Walk", std::make_shared<AnimationClip>("walk", 2.0f, true));
    animator->AddState("Idle", std::make_shared<AnimationClip>("idle", 1.0f, false));
    animator->Play("Walk");
    // One second of a two-second clip is 0.5 cycles. The next 120 frames make it 3 seconds, or 1.5
    // cycles, since the time of a looping state does not wrap back to 0.
    runner_.Frames(60);
    EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
    runner_.Frames(120);
    EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 1.5f, 1e-3f) << "keeps counting cycles";
    EXPECT_EQ(animator->CurrentClip()->Name(), "walk");

    engine::Time::SetTimeScale(0);
    runner_.Frames(30);
    EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 1.5f, 1e-3f) << "stopped with the time scale";
    engine::Time::SetTimeScale(1);

    // The second argument picks the layer and the third the starting point in cycles. Layer 0 goes
    // on with Walk, as each layer has a state of its own.
    animator->Play("Idle", 1, 0.25f);
    EXPECT_TRUE(animator->IsInState("Idle", 1));
    EXPECT_TRUE(animator->IsInState("Walk", 0));
    EXPECT_FLOAT_EQ(animator->CurrentStateInfo(1).normalizedTime, 0.25f);
    // An unknown state is only logged, and the layer keeps what it was playing. Layer 2, which has
    // played nothing, reports a state with an empty name.
    animator->Play("Run");
    EXPECT_TRUE(log.Contains("The animator of \"walker\" has no state \"Run\""));
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_TRUE(animator->CurrentStateInfo(2).name.empty());
}

TEST_F(StandInTest, ClipsThatDoNotLoopStopAtTheirEnd) {
    auto* animation = SceneObject::Create("icon")->AddComponent<engine::gui::ClipAnimation>();
    animation->AddClip(std::make_shared<AnimationClip>("Correct", 0.5f, false));
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(animation->Play("Correct"));
    // The clip lasts 30 frames, so it is still running after 20 and over after 40.
    runner_.Frames(20);
    EXPECT_TRUE(animation->IsPlaying("Correct"));
    runner_.Frames(20);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(StandInTest, AudioSourcesPlayInRealTimeAndCollectOneShots) {
    SceneObject* object = SceneObject::Create("music");
    // The source starts its clip when it becomes enabled, so the object stays inactive until the
    // clip is set.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("bgm", 1.0f));
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1);
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying()) << "plays when enabled";
    engine::Time::SetTimeScale(0);
    // One frame more than the clip's 60, so that rounding in the summed frame times cannot leave
    // it just short of its end.
    runner_.Frames(61);
    EXPECT_FALSE(source->IsPlaying()) << "real time runs on while the game is paused";

    source->SetLoop(true);
    source->Play();
    // 90 frames are 1.5 seconds, so the one-second clip is halfway through its second round.
    runner_.Frames(90);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying()) << "switched off";

    // One-shots are collected even while the source is disabled, a null clip is dropped, and
    // taking them empties the list.
    source->PlayOneShot(std::make_shared<AudioClip>("click", 0.1f), 0.5f);
    source->PlayOneShot(nullptr);
    std::vector<AudioSource::OneShot> shots = source->TakeOneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip->Name(), "click");
    EXPECT_TRUE(source->TakeOneShots().empty());
}

TEST_F(StandInTest, ParticleSystemsPlayWithTheirChildren) {
    SceneObject* parent = SceneObject::Create("effect");
    auto* outer = parent->AddComponent<ParticleSystem>();
    auto* inner = SceneObject::Create("sparks", parent)->AddComponent<ParticleSystem>();
    // Stopping and playing the parent's system also stops and plays the child's. Looping and
    // duration stay separate: inner ends after 30 frames while outer goes on.
    outer->Stop();
    EXPECT_FALSE(inner->IsPlaying());
    inner->SetLoop(false);
    inner->SetDuration(0.5f);
    outer->Play();
    EXPECT_TRUE(inner->IsPlaying());
    runner_.Frames(31);
    EXPECT_FALSE(inner->IsPlaying()) << "a burst ends after its duration";
    EXPECT_TRUE(outer->IsPlaying()) << "a loop goes on";
    outer->Pause(false);
    EXPECT_TRUE(outer->IsPaused());
}

TEST_F(StandInTest, ShadersByNameMaterialsAndARenderersOwnCopy) {
    // This needs a process in which the name is not registered yet. The first registration creates
    // the shader, the second returns the same one.
    EXPECT_EQ(Shader::Find("UI/Grey"), nullptr);
    auto shader = Shader::Register("UI/Grey");
    EXPECT_EQ(Shader::Find("UI/Grey"), shader);
    EXPECT_EQ(Shader::Register("UI/Grey"), shader);

    auto shared = std::make_shared<Material>(shader);
    EXPECT_EQ(shared->Name(), "UI/Grey");
    shared->SetFloat("_Stencil", 2);
    EXPECT_TRUE(shared->HasProperty("_Stencil"));
    EXPECT_EQ(shared->GetFloat("_Missing"), 0);

    auto* renderer = SceneObject::Create("quad")->AddComponent<engine::gui::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    // The first call copies the shared material with its values, so _Stencil is 2 in the copy as
    // well, and the next call returns that same copy.
    std::shared_ptr<Material> own = renderer->OwnMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->OwnMaterial(), own) << "copied once";
    own->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), (engine::Vec2{0, 0})) << "the shared one is untouched";
    EXPECT_EQ(own->GetFloat("_Stencil"), 2);

    Shader::SetGlobalColor("_Wind", {0.1f, 0.2f, 0.3f, 0.5f});
    EXPECT_EQ(Shader::GlobalColor("_Wind").a, 0.5f);
}

}  // namespace
