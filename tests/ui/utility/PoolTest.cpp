/*
 * Checks the object pool: spawning, giving back, clearing, and the single-instance registration
 * that PoolOf adds. The fixture registers a listener component, puts a pool on a holder object and
 * builds a Bullet template carrying the listener. Spawn hands out an instance of a template,
 * Despawn deactivates it and keeps it for the next Spawn of that template. The listeners write to
 * one shared list, which the tests read to see the pool's messages and their order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/UiTest.h"
#include "engine/core/WorldRotation.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutReader.h"
#include "support/LogCapture.h"
#include "ui/utility/IPoolObject.h"
#include "ui/utility/Pool.h"
#include "ui/utility/PoolOf.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using OrloUtility::TemplatePtr;
using testing::ElementsAre;

// One list serves all listeners, since the pool creates the instances itself. It outlives a single
// test, so the fixture's constructor clears it.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Writes down the pool messages it hears, with the instance's activity at that moment.
class PoolListener : public engine::Behaviour, public OrloUtility::IPoolObject {
public:
    // The listener has no fields that a layout could set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}
    void OnPoolSpawn() override { Heard().push_back(std::string("spawn ") + (Owner().ActiveSelf() ? "active" : "inactive")); }
    void OnPoolDespawn() override {
        Heard().push_back(std::string("despawn ") + (Owner().ActiveSelf() ? "active" : "inactive"));
    }
};

class PoolTest : public ui_test::UiTest {
protected:
    PoolTest() {
        engine::layout::ComponentTypes::Register<PoolListener>("Test.PoolListener");
        Heard().clear();
        holder_ = SceneObject::Create("Pool");
        // Away from the origin, so that a position taken as local to the holder would show up: x =
        // 1 would come out as 101.
        holder_->GetTransform().SetLocalPosition({100, 0, 0});
        pool_ = holder_->AddComponent<OrloUtility::Pool>();
        bullet_ = MakeTemplate("Bullet");
    }

    // Each call builds a separate template object. Tests that expect reuse therefore pass the same
    // bullet_ to each Spawn.
    static TemplatePtr MakeTemplate(const std::string& name) {
        const std::string text = R"({"layout": "template", "root": {"name": ")" + name +
                                 R"(", "components": [{"type": "Test.PoolListener"}]}})";
        engine::res::AssetSource source{"Pool/" + name, "json", name + ".json", text};
        return std::make_shared<engine::layout::Template>(engine::layout::LayoutReader::ReadTemplate(source));
    }

    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    SceneObject* holder_ = nullptr;
    OrloUtility::Pool* pool_ = nullptr;
    TemplatePtr bullet_;
};

TEST_F(PoolTest, SpawnAfterGiveBackReusesTheInstanceActiveAtTheNewPlacement) {
    SceneObject* a = pool_->Spawn(bullet_, {1, 2, 3});
    EXPECT_EQ(a->Parent(), holder_);
    ExpectNear(a->GetTransform().Position(), {1, 2, 3});
    pool_->Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), holder_);

    const engine::Quaternion turn = engine::Quaternion::FromEuler({0, 0, 90});
    EXPECT_EQ(pool_->Spawn(bullet_, {5, 6, 7}, turn), a);
    EXPECT_TRUE(a->ActiveSelf());
    ExpectNear(a->GetTransform().Position(), {5, 6, 7});
    ExpectNear(engine::WorldRotation(*a).ToEuler(), {0, 0, 90});
    // The only instance is handed out again, so another request has to create a new one.
    EXPECT_NE(pool_->Spawn(bullet_), a);
}

TEST_F(PoolTest, WithoutParentingOnSpawnAnInstanceStaysWhereItWas) {
    pool_->_asParentWhenSpawn = false;
    SceneObject* fresh = pool_->Spawn(bullet_, {1, 0, 0});
    EXPECT_EQ(fresh->Parent(), nullptr);
    pool_->Despawn(fresh);
    EXPECT_EQ(fresh->Parent(), holder_);
    SceneObject* reused = pool_->Spawn(bullet_, {4, 0, 0});
    EXPECT_EQ(reused, fresh);
    // The flag off means that Spawn leaves the parent alone, not that it detaches. The instance
    // was put under the holder when it was given back and stays there, yet its world position is
    // still the requested one.
    EXPECT_EQ(reused->Parent(), holder_);
    ExpectNear(reused->GetTransform().Position(), {4, 0, 0});
}

TEST_F(PoolTest, PoolMessagesReachTheInstanceOnlyWhenAskedFor) {
    pool_->Despawn(pool_->Spawn(bullet_));
    EXPECT_TRUE(Heard().empty());
    pool_->_sendPoolMsg = true;
    pool_->Despawn(pool_->Spawn(bullet_));
    // The spawn message comes after activation and the despawn message after deactivation, so a
    // listener sees the new state in both.
    EXPECT_THAT(Heard(), ElementsAre("spawn active", "despawn inactive"));
}

TEST_F(PoolTest, GivingBackNothingThrowsAndAStrangerIsLoggedAndDestroyed) {
    EXPECT_THROW(pool_->Despawn(nullptr), std::invalid_argument);
    testing_support::LogCapture log;
    SceneObject* stranger = SceneObject::Create("Stranger");
    pool_->Despawn(stranger);
    EXPECT_TRUE(stranger->IsDestroying());
    // The log text says that no list was found for the returned instance and that it will be
    // destroyed.
    EXPECT_TRUE(log.Contains("Stranger 没有找到回收实例对应的列表,将会直接销毁该物体"));
}

TEST_F(PoolTest, GivingBackTwiceDestroysTheInstanceAndTheNextSpawnSkipsIt) {
    testing_support::LogCapture log;
    SceneObject* a = pool_->Spawn(bullet_);
    pool_->Despawn(a);
    pool_->Despawn(a);  // no longer handed out: treated as a stranger
    // Lets the destruction finish. The first Despawn left the instance waiting in the pool, so the
    // next Spawn meets a dead entry, logs it once and still returns a live object.
    runner_.Frames(1);
    SceneObject* next = pool_->Spawn(bullet_);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_EQ(log.Count("生成物体:Bullet时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"), 1);
}

TEST_F(PoolTest, DespawnAllGivesBackEveryLiveInstanceOfItsTemplateOnly) {
    TemplatePtr shell = MakeTemplate("Shell");
    SceneObject* a = pool_->Spawn(bullet_);
    SceneObject* b = pool_->Spawn(bullet_);
    SceneObject* c = pool_->Spawn(shell);
    // Destroyed behind the pool's back, so DespawnAll has to get past a dead entry among the
    // handed-out instances.
    b->Destroy();
    runner_.Frames(1);
    pool_->DespawnAll(bullet_);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(c->ActiveSelf());
    try {
        // Nothing was ever spawned from this template, so the pool has no list for it and throws
        // with the template's name at the end of the message.
        pool_->DespawnAll(MakeTemplate("Rocket"));
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "没有找到prefab对应的实例池Rocket");
    }
}

TEST_F(PoolTest, CleanForgetsEverythingAndDestroysOnlyWhenAsked) {
    pool_->_sendPoolMsg = true;
    SceneObject* kept = pool_->Spawn(bullet_);
    pool_->Clean(false);
    EXPECT_FALSE(kept->IsDestroying());
    SceneObject* handedOut = pool_->Spawn(bullet_);
    SceneObject* waiting = pool_->Spawn(bullet_);
    pool_->Despawn(waiting);
    EXPECT_NE(handedOut, kept);
    // Drops the messages of the spawns and the despawn above, so that the list shows only what
    // Clean sends: nothing, even with messages switched on.
    Heard().clear();
    pool_->Clean(true);
    EXPECT_TRUE(handedOut->IsDestroying());
    EXPECT_TRUE(waiting->IsDestroying());
    EXPECT_TRUE(Heard().empty());
}

class BulletPool : public OrloUtility::PoolOf<BulletPool> {};
// Names BulletPool as its type argument without being one, so it cannot register as the BulletPool
// instance.
class Impostor : public OrloUtility::PoolOf<BulletPool> {};

TEST_F(PoolTest, PoolOfClearsItsInstanceWhicheverOneIsDestroyed) {
    EXPECT_FALSE(BulletPool::Ins());
    auto* first = SceneObject::Create("First")->AddComponent<BulletPool>();
    auto* second = SceneObject::Create("Second")->AddComponent<BulletPool>();
    // The pool added last takes over the registration. Destroying the first still clears it,
    // although it points to the second, and the second goes on working as a pool.
    EXPECT_EQ(BulletPool::Ins().Get(), second);
    first->Owner().Destroy();
    runner_.Frames(1);
    EXPECT_FALSE(BulletPool::Ins());
    EXPECT_NE(second->Spawn(bullet_), nullptr);
}

TEST_F(PoolTest, PoolOfThatIsNotItsTypeFailsToRegister) {
    testing_support::LogCapture log;
    SceneObject::Create("Fake")->AddComponent<Impostor>();
    EXPECT_FALSE(BulletPool::Ins());
    EXPECT_TRUE(log.Contains("is not a"));
}

}  // namespace
