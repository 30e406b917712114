/*
 * Drives the Singleton component base through the life of scene objects: creation on an active
 * object sets Ins(), and destruction releases it. The tests build objects with SceneObject::Create
 * and, after Destroy, advance runner_ by one frame before looking at the result. Overlay writes
 * what its hooks see into the fixture's log_, so the order of base and subclass work can be
 * compared as plain text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/FrameworkTest.h"
#include "framework/Singleton.h"

using engine::SceneObject;
using framework_test::FrameworkTest;

namespace {

class Audio : public Singleton<Audio> {};

// A subclass with hooks of its own, which call the base first.
class Overlay : public Singleton<Overlay> {
public:
    explicit Overlay(std::vector<std::string>& log) : log_(log) {}

protected:
    void OnCreate() override {
        // The text below depends on Ins() after the base hook has run, so the base call has to
        // stay first.
        Singleton::OnCreate();
        log_.push_back(Ins() ? "created as Ins" : "created without Ins");
    }
    void OnDestroyed() override {
        Singleton::OnDestroyed();
        log_.push_back(Ins() ? "destroyed, Ins kept" : "destroyed, Ins cleared");
    }

private:
    std::vector<std::string>& log_;
};

// log_ of the fixture outlives the engine, whose teardown still runs destruction hooks.
class SingletonTest : public FrameworkTest {};

}  // namespace

TEST_F(SingletonTest, InsIsNullBeforeCreationAndAfterDestruction) {
    EXPECT_FALSE(Audio::Ins());
    SceneObject* sleeping = SceneObject::Create("audio");
    // Deactivating before AddComponent delays creation: the pointer comes back at once, but Ins()
    // stays null until SetActive(true).
    sleeping->SetActive(false);
    Audio* audio = sleeping->AddComponent<Audio>();
    EXPECT_FALSE(Audio::Ins()) << "not created while its object is inactive";
    sleeping->SetActive(true);
    EXPECT_EQ(Audio::Ins().Get(), audio);

    sleeping->Destroy();
    runner_.Frames(1);
    EXPECT_FALSE(Audio::Ins());
}

TEST_F(SingletonTest, TheLaterOfTwoIsInsAndOnlyItsDestructionClearsIt) {
    Audio* first = SceneObject::Create("first")->AddComponent<Audio>();
    Audio* second = SceneObject::Create("second")->AddComponent<Audio>();
    EXPECT_EQ(Audio::Ins().Get(), second);

    // The owner of the unregistered component goes first, which must leave the reference to second
    // alone.
    first->Owner().Destroy();
    runner_.Frames(1);
    EXPECT_EQ(Audio::Ins().Get(), second);

    Audio* third = SceneObject::Create("third")->AddComponent<Audio>();
    // The owner is kept so that the last check can show third still alive after fourth, the
    // registered one, is gone.
    SceneObject* earlier = &third->Owner();
    Audio* fourth = SceneObject::Create("fourth")->AddComponent<Audio>();
    fourth->Owner().Destroy();
    runner_.Frames(1);
    EXPECT_FALSE(Audio::Ins()) << "the earlier ones still exist but are not registered again";
    EXPECT_NE(earlier->GetComponent<Audio>(), nullptr);
}

TEST_F(SingletonTest, SubclassHooksSeeTheBaseRegistrationAndRelease) {
    SceneObject* object = SceneObject::Create("overlay");
    object->AddComponent<Overlay>(log_);
    object->Destroy();
    runner_.Frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"created as Ins", "destroyed, Ins cleared"}));
}

TEST_F(SingletonTest, EachSingletonClassHasItsOwnInstance) {
    Audio* audio = SceneObject::Create("audio")->AddComponent<Audio>();
    Overlay* overlay = SceneObject::Create("overlay")->AddComponent<Overlay>(log_);
    EXPECT_EQ(Audio::Ins().Get(), audio);
    EXPECT_EQ(Overlay::Ins().Get(), overlay);
}
