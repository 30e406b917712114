/*
 * Checks object reuse at two levels. SubPool keeps the instances of one template and hands out an
 * inactive one before making another; ObjectPool keeps a SubPool per template, loading the
 * template from its folder when a name is first asked for, and ObjectPoolManager creates such
 * pools. Taking back deactivates an object instead of destroying it, so the tests compare pointers
 * and active flags.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "FrameworkTest.h"
#include "app/GameComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/res/AssetRef.h"
#include "engine/res/BuiltinResources.h"
#include "framework/KPool/ObjectPool.h"

using engine::SceneObject;
using framework_test::FrameworkTest;
using Game_::KUtil::KPool::Pool::ObjectPool;
using Game_::KUtil::KPool::Pool::ObjectPoolManager;
using Game_::KUtil::KPool::Pool::SubPool;

namespace {

// The shipped templates name the game's component types.
class ObjectPoolTest : public FrameworkTest {
protected:
    // Runs before each test body, so the types are known when a template is loaded.
    ObjectPoolTest() { fourkitchens::RegisterGameComponents(); }

    static std::shared_ptr<const engine::layout::Template> Load(const char* path) {
        return engine::res::BuiltinResources::Load<engine::layout::Template>(path).Shared();
    }
};

}  // namespace

TEST_F(ObjectPoolTest, SubPoolReusesTheFirstInactiveInstanceAndMakesOneWhenAllAreActive) {
    SceneObject* parent = SceneObject::Create("parent");
    SubPool pool(parent, Load("UI/AlphaBG"));
    EXPECT_EQ(pool.Name(), "AlphaBG");
    SceneObject* first = pool.Spawn();
    SceneObject* second = pool.Spawn();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), parent);

    pool.UnSpawnAll();
    EXPECT_FALSE(first->ActiveSelf() || second->ActiveSelf());
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(pool.Spawn(), second);
    // Both earlier instances are active again, so this one has to be made.
    EXPECT_NE(pool.Spawn(), nullptr);
}

TEST_F(ObjectPoolTest, SubPoolIgnoresObjectsItDidNotMake) {
    SubPool tips(nullptr, Load("UI/CommonTip"));
    SubPool backgrounds(nullptr, Load("UI/AlphaBG"));
    SceneObject* tip = tips.Spawn();
    backgrounds.UnSpawn(tip);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_FALSE(backgrounds.Contains(tip));
    tips.UnSpawn(tip);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(ObjectPoolTest, ManagerNamesThePoolAndThePoolLoadsFromItsFolder) {
    ObjectPool* pool = ObjectPoolManager::CreatePool("Tips", "UI");
    EXPECT_EQ(pool->Owner().Name(), "Tips_Pool");
    SceneObject* tip = pool->Spawn("CommonTip");
    SceneObject* background = pool->Spawn("AlphaBG");
    EXPECT_EQ(tip->Parent(), &pool->Owner());
    pool->UnSpawn(tip);
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(pool->Spawn("CommonTip"), tip);
    pool->UnSpawnAll();
    EXPECT_FALSE(tip->ActiveSelf() || background->ActiveSelf());
}

TEST_F(ObjectPoolTest, BlankFolderUsesTheNameAsThePath) {
    // Two spaces count as blank, so the path looked up is "AlphaBG" alone.
    ObjectPool* pool = ObjectPoolManager::CreatePool("Plain", "  ");
    EXPECT_THROW(pool->Spawn("AlphaBG"), engine::res::MissingAssetError) << "no \"AlphaBG\" at the top";
    EXPECT_THROW(pool->Spawn("AlphaBG"), engine::res::MissingAssetError) << "nothing was registered";
}

TEST_F(ObjectPoolTest, NameWithAFolderFailsOnLookUpThenOnTheDuplicate) {
    ObjectPool* pool = ObjectPoolManager::CreatePool("Mixed", "");
    // The template at "UI/AlphaBG" loads, but its sub-pool is named "AlphaBG", so looking it up by
    // the full text fails. The entry stays, and the second call, again finding nothing under the
    // full text, collides with it when registering.
    EXPECT_THROW(pool->Spawn("UI/AlphaBG"), std::out_of_range);
    EXPECT_THROW(pool->Spawn("UI/AlphaBG"), std::invalid_argument);
}
