/*
 * Checks how many particles a system holds as frames pass, that equal seeds give equal effects,
 * which clock drives it, and what its renderer draws. Each test sets up a system, advances the
 * engine in steps of 0.1 seconds and counts the particles or reads pixels. Emission and ageing
 * happen during those steps, so the expected counts follow from the number of frames run.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Camera.h"
#include "engine/gui/ParticleRenderer.h"
#include "engine/gui/ParticleSystem.h"
#include "engine/gui/Screen.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SceneRenderer.h"
#include "support/FakeClockOptions.h"

namespace {

using engine::gui::ParticleSystem;

// A fresh engine stepped at 10 frames a second, so emission counts stay whole.
class ParticleSystemTest : public testing::Test {
protected:
    // The members are built before this body runs, so the engine exists by the time the screen
    // size is set.
    ParticleSystemTest() { engine::gui::Screen::SetSize(100, 100); }

    ParticleSystem& MakeSystem() {
        auto* object = engine::SceneObject::Create("Sparks");
        auto* system = object->AddComponent<ParticleSystem>();
        // A fixed seed, the same for every system, makes runs repeatable and lets two systems be
        // compared.
        system->SetSeed(7);
        return *system;
    }

    engine::Engine engine_{testing_support::FakeClockOptions()};
    // Declared after the engine because it is built from it and must be destroyed first.
    engine::HeadlessRunner runner_{engine_, 0.1f};
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateAndKeepsEachForItsLifetime) {
    ParticleSystem& system = MakeSystem();
    system.SetRate(10);
    system.SetBurst(5);
    // Lies between two steps, so rounding of the summed time can't decide whether a particle is
    // still alive.
    system.SetLifetime(0.55f);
    struct Case {
        int frames;  // further frames
        int alive;
        const char* what;
    };
    // The frames add up to 1, 5 and 11. After 5 there are 5 from the burst and 5 from the rate;
    // after 11 those aged 0 to 0.5 seconds remain, which is 6.
    const Case cases[] = {
        {1, 6, "the burst and one a tenth of a second"},
        {4, 10, "five tenths in"},
        {6, 6, "the burst has died, the rate keeps those of the last 0.55 seconds"},
    };
    for (const Case& c : cases) {
        runner_.Frames(c.frames);
        EXPECT_EQ(system.ParticleCount(), c.alive) << c.what;
    }
    system.Stop();
    runner_.Frames(3);
    EXPECT_GT(system.ParticleCount(), 0) << "stopped: the live ones play out";
    runner_.Frames(8);
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameEffectAndTheCapHolds) {
    ParticleSystem& first = MakeSystem();
    ParticleSystem& second = MakeSystem();
    for (ParticleSystem* s : {&first, &second}) {
        // Gives 100 particles a step, so the first step already exceeds the cap of 50. The
        // lifetime outlasts the half second run, so none dies and makes room.
        s->SetRate(1000);
        s->SetLifetime(5);
        s->SetMaxParticles(50);
        s->SetGravity({0, -10, 0});
    }
    runner_.Frames(5);
    ASSERT_EQ(first.ParticleCount(), 50);
    ASSERT_EQ(second.ParticleCount(), 50);
    // Compared exactly: both systems advance in the same frames, so a random sequence shared
    // between them would show up as different positions.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(first.Particles()[i].position.x, second.Particles()[i].position.x);
    first.Clear();
    EXPECT_EQ(first.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, UnscaledTimeKeepsAnEffectGoingWhileTimeStands) {
    ParticleSystem& scaled = MakeSystem();
    ParticleSystem& unscaled = MakeSystem();
    unscaled.SetUseUnscaledTime(true);
    engine::Time::SetTimeScale(0);
    runner_.Frames(3);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, TheRendererDrawsEachParticleInItsColourThroughTheCamera) {
    auto* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    // Half the view's height is 50 units, so on the 100 pixel screen a unit is a pixel and the
    // origin falls on pixel (50, 50).
    cameraObject->AddComponent<engine::gui::Camera>()->SetOrthographicSize(50);
    ParticleSystem& system = MakeSystem();
    // One burst particle without speed stays at the origin and covers pixels 40 to 60. Equal start
    // and end colours keep it red at any age.
    system.SetRate(0);
    system.SetBurst(1);
    system.SetStartSpeed(0);
    system.SetStartSize(20);
    system.SetLifetime(1);
    system.SetStartColor({1, 0, 0, 1});
    system.SetEndColor({1, 0, 0, 1});
    system.Owner().AddComponent<engine::gui::ParticleRenderer>();
    runner_.Frames(1);
    engine::render::FrameBuffer frame(100, 100);
    engine::render::SceneRenderer::Render(frame);
    EXPECT_GT(frame.Pixel(50, 50).r, 200);
    EXPECT_EQ(frame.Pixel(70, 50).r, 0) << "outside the particle's 20 units";
    runner_.Frames(10);
    // Wipes the red left by the first render, so a zero below means that nothing was drawn this
    // time.
    frame.Clear({0, 0, 0, 255});
    engine::render::SceneRenderer::Render(frame);
    EXPECT_EQ(frame.Pixel(50, 50).r, 0) << "it has died";
}

}  // namespace
