/*
 * Checks how EntityModule groups entities, numbers them and drives their life cycle, and how two
 * sequencer components drive scripts from a list. The probes write each hook call to the fixture's
 * shared log, so most tests compare the exact order of calls. Tests call the module's OnUpdate and
 * Shutdown themselves; frames are run for the sequencers and to let destroyed objects go.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "framework/CtrlSceneObjSeq.h"
#include "framework/Entity.h"
#include "framework/EntityModule.h"
#include "framework/FrameworkTest.h"
#include "framework/SceneSeqCtrlExample.h"

using Brakel::EntityModule;
using engine::SceneObject;
using framework_test::EventLog;
using framework_test::FrameworkTest;

namespace {

// Records every life-cycle call as "<name> <hook>".
class Probe : public Pardo::Scripts::Entity::Entity {
public:
    Probe(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnInit() override { log_.push_back(name_ + " init"); }
    void OnShow() override { log_.push_back(name_ + " show"); }
    void OnHide() override { log_.push_back(name_ + " hide"); }
    // Logs hundredths of a second, so 0.5 reads "update 50" and 0.25 reads "update 25". The second
    // time value is ignored.
    void OnUpdate(float elapseSeconds, float) override { log_.push_back(name_ + " update " + std::to_string(static_cast<int>(elapseSeconds * 100))); }

private:
    EventLog& log_;
    std::string name_;
};

// A plain entity that is no component.
class PlainEntity : public Brakel::IEntity {
public:
    explicit PlainEntity(EventLog& log) : log_(log) {}
    void OnInit() override { log_.push_back("plain init"); }
    void OnShow() override {}
    void OnHide() override { log_.push_back("plain hide"); }
    void OnUpdate(float, float) override {}

private:
    EventLog& log_;
};

// Records init, update and hide for the sequencer test; showing is not recorded.
class SeqProbe : public KTool::SeqLife {
public:
    SeqProbe(EventLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnInit() override { log_.push_back(name_ + " init"); }
    void OnHide() override { log_.push_back(name_ + " hide"); }
    void OnUpdate(float, float) override { log_.push_back(name_ + " update"); }

private:
    EventLog& log_;
    std::string name_;
};

class EntityModuleTest : public FrameworkTest {
protected:
    // Puts the probe on a new object of the same name. The object owns the probe, so the returned
    // pointer is good only while that object lives.
    Probe* MakeProbe(const std::string& name) { return SceneObject::Create(name)->AddComponent<Probe>(log_, name); }
    EntityModule module_;
};

}  // namespace

TEST_F(EntityModuleTest, EmptyModuleFindsNoGroupAndNoEntity) {
    EXPECT_EQ(module_.GetEntityGroup(EntityGroupType::Player), nullptr);
    EXPECT_EQ(module_.GetEntity(1), nullptr);
    // The index is static, yet a fresh fixture must find it at 1, whatever tests ran before.
    EXPECT_EQ(EntityModule::EntityIndex(), 1);
}

TEST_F(EntityModuleTest, OneGroupObjectPerKindNamedAfterTheKindHoldingItsEntities) {
    Probe* hero = MakeProbe("hero");
    Probe* sidekick = MakeProbe("sidekick");
    Probe* orc = MakeProbe("orc");
    module_.AddEntity(EntityGroupType::Player, hero);
    module_.AddEntity(EntityGroupType::Player, sidekick);
    module_.AddEntity(EntityGroupType::Monster, orc);

    EntityGroup* players = module_.GetEntityGroup(EntityGroupType::Player);
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->Owner().Name(), "Player");
    EXPECT_EQ(players->groupName, "Player");
    EXPECT_EQ(players->DicEntity().size(), 2u);
    EXPECT_EQ(module_.GetEntityGroup(EntityGroupType::Monster)->Owner().Name(), "Monster");
    // Adding an entity also moves its object under the group's object.
    EXPECT_EQ(hero->Owner().Parent(), &players->Owner());
    // Numbers run across groups in order of adding: hero 1, sidekick 2, orc 3. So 4 is unknown to
    // the lookup and is the next number to be given out.
    EXPECT_EQ(module_.GetEntity(1), hero);
    EXPECT_EQ(module_.GetEntity(3), orc);
    EXPECT_EQ(module_.GetEntity(4), nullptr);
    EXPECT_EQ(EntityModule::EntityIndex(), 4);
}

TEST_F(EntityModuleTest, FirstUpdateInitialisesAndShowsOnceThenEveryUpdateUpdates) {
    // The monster is added first on purpose, to tell the order of kinds from the order of adding.
    module_.AddEntity(EntityGroupType::Monster, MakeProbe("orc"));
    module_.AddEntity(EntityGroupType::Player, MakeProbe("hero"));
    module_.OnUpdate(0.5f, 1);
    module_.OnUpdate(0.25f, 1);
    // Each phase covers all entities before the next begins: every init, then every show, then
    // every update. The second call only updates.
    EXPECT_EQ(log_, (EventLog{"hero init", "orc init", "hero show", "orc show", "hero update 50", "orc update 50",
                              "hero update 25", "orc update 25"}))
        << "groups walk in kind order, not in order of adding";
}

TEST_F(EntityModuleTest, ShutdownHidesDestroysComponentEntitiesAndForgetsGroupsButKeepsGroupObjects) {
    Probe* hero = MakeProbe("hero");
    // Lives on the stack and belongs to the test, so Shutdown may hide it but has nothing to
    // destroy.
    PlainEntity plain(log_);
    module_.AddEntity(EntityGroupType::Player, hero);
    module_.AddEntity(EntityGroupType::Player, &plain);
    EntityGroup* players = module_.GetEntityGroup(EntityGroupType::Player);
    // Handles are kept because they turn false once their object is gone, which a raw pointer
    // cannot show.
    engine::Handle<EntityGroup> group = players;
    engine::Handle<Probe> heroHandle = hero;

    module_.Shutdown();
    runner_.Frames(1);
    // The module was never updated, so neither entity was initialised or shown; both are hidden
    // all the same.
    EXPECT_EQ(log_, (EventLog{"hero hide", "plain hide"}));
    EXPECT_FALSE(heroHandle);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->DicEntity().empty());
    EXPECT_EQ(module_.GetEntityGroup(EntityGroupType::Player), nullptr);
}

TEST_F(EntityModuleTest, ANewModuleStartsTheSharedGroupMapAfresh) {
    module_.AddEntity(EntityGroupType::Box, MakeProbe("crate"));
    // The group map is shared by all modules. Constructing a second one empties it for module_
    // too, so two modules cannot be used side by side.
    EntityModule second;
    EXPECT_EQ(module_.GetEntityGroup(EntityGroupType::Box), nullptr);
}

TEST_F(EntityModuleTest, DestroyedEntityIsSkipped) {
    Probe* hero = MakeProbe("hero");
    module_.AddEntity(EntityGroupType::Player, hero);
    hero->Owner().Destroy();
    runner_.Frames(1);
    // The entity was never removed from the module, yet its number now finds nothing, and the
    // update below calls no hook on it.
    EXPECT_EQ(module_.GetEntity(1), nullptr);
    module_.OnUpdate(0.25f, 0.25f);
    EXPECT_TRUE(log_.empty());
}

TEST_F(EntityModuleTest, SequencersDriveTheirScriptsInListOrder) {
    SceneObject* scene = SceneObject::Create("scene");
    auto* entities = scene->AddComponent<CtrlSceneObjSeq>();
    // Listed as b before a, and s2 before s1 below, so that sorting by name would show up as a
    // wrong order.
    entities->ObjsCtrlScripts = {MakeProbe("b"), MakeProbe("a")};
    auto* lives = scene->AddComponent<SceneSeqCtrlExample>();
    lives->SeqLives = {scene->AddComponent<SeqProbe>(log_, "s2"), scene->AddComponent<SeqProbe>(log_, "s1")};
    runner_.Frames(1);
    scene->Destroy();
    runner_.Frames(1);
    // The first frame gives the inits and one update for the lives, and destroying the scene
    // object gives their hides. The entity scripts get nothing but init, although Probe would log
    // the other hooks.
    EXPECT_EQ(log_, (EventLog{"b init", "a init", "s2 init", "s1 init", "s2 update", "s1 update", "s2 hide", "s1 hide"}));
}
