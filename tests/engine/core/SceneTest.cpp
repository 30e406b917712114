/*
 * Registers three small scenes with SceneManager and checks how loads replace, add or keep
 * objects. Builder functions create objects whose probes append their lifecycle calls to the
 * shared log_, and a SceneLoaded handler appends there too, so one list shows the order of
 * everything. LoadSceneNow builds a scene at once, whereas LoadScene only queues a request that is
 * carried out when the running frame ends, so tests step runner_ before looking at the result.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/SceneManager.h"
#include "support/LogCapture.h"

using engine::LoadMode;
using engine::Scene;
using engine::SceneManager;
using engine::SceneObject;
using engine_test::EngineTest;
using engine_test::Probe;
using testing::ElementsAre;

namespace {

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* o : objects) names.push_back(o->Name());
    return names;
}

class Scenes : public EngineTest {
protected:
    Scenes() {
        // Registration order decides the build index: Boot is 0, Lobby 1 and Extra 2. The tests
        // rely on Lobby being 1.
        SceneManager::Register("Boot", [this](Scene&) {
            SceneObject* boot = SceneObject::Create("boot");
            boot->AddComponent<Probe>(log_);
            boot->KeepAcrossLoads();
            SceneObject::Create("old")->AddComponent<Probe>(
                log_, Probe::Actions{{"start", [](Probe&) { SceneManager::LoadScene("Lobby"); }}});
        });
        SceneManager::Register("Lobby", [this](Scene&) {
            SceneObject* lobby = SceneObject::Create("lobby");
            // The child's probe is added before its parent's, yet the log lists lobby first. The
            // create and enable calls therefore follow the hierarchy, not the order of
            // AddComponent.
            SceneObject::Create("title", lobby)->AddComponent<Probe>(log_);
            lobby->AddComponent<Probe>(log_);
        });
        SceneManager::Register("Extra", [this](Scene&) { SceneObject::Create("extra")->AddComponent<Probe>(log_); });
        SceneManager::SceneLoaded().Add([this](Scene& scene, LoadMode) { log_.push_back("loaded " + scene.Name()); });
    }
};

}  // namespace

TEST_F(Scenes, SingleLoadFromStartFinishesFrameDestroysOldThenBuildsNew) {
    testing_support::LogCapture capture;
    engine_.LoadSceneNow("Boot");
    // A handle rather than a raw pointer, so that the check after the load can tell whether the
    // object still exists.
    engine::Handle<SceneObject> boot = SceneManager::KeptScene().RootObjects().at(0);
    // Drops the entries written while Boot was built, leaving only what the next frame causes.
    log_.clear();

    runner_.Frames(1);
    // The load is requested in old:start, but update and afterUpdate still run for both objects.
    // Only then is old torn down, before the first lobby object is created. The kept boot has no
    // disabled or destroyed entry.
    EXPECT_THAT(log_, ElementsAre("boot:start", "old:start", "boot:update", "old:update", "boot:afterUpdate",
                                  "old:afterUpdate", "old:disabled", "old:destroyed", "lobby:create",
                                  "lobby:enabled", "title:create", "title:enabled", "loaded Lobby"));
    ASSERT_TRUE(boot);
    EXPECT_TRUE(boot->IsKeptAcrossLoads());
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Lobby");
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
    EXPECT_THAT(Names(SceneManager::ActiveScene().RootObjects()), ElementsAre("lobby"));
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    EXPECT_TRUE(capture.Contains("Scene \"Lobby\" loaded"));
}

TEST_F(Scenes, AdditiveLoadKeepsLoadedScenesAndListsRootsPerScene) {
    engine_.LoadSceneNow("Lobby");
    SceneManager::LoadScene("Extra", LoadMode::Additive);
    EXPECT_EQ(SceneManager::FindLoadedScene("Extra"), nullptr);  // waits for the end of the frame
    runner_.Frames(1);
    ASSERT_NE(SceneManager::FindLoadedScene("Extra"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Lobby");
    EXPECT_THAT(Names(SceneManager::FindLoadedScene("Extra")->RootObjects()), ElementsAre("extra"));
    EXPECT_THAT(Names(SceneManager::FindLoadedScene("Lobby")->RootObjects()), ElementsAre("lobby"));
    EXPECT_EQ(SceneManager::ActiveScene().RootObjects()[0]->Find("title")->GetScene().Name(), "Lobby");

    // Without a mode the load is a single one: it replaces both Lobby and the Extra already
    // loaded, leaving one fresh Extra.
    SceneManager::LoadScene("Extra");
    runner_.Frames(1);
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Extra");
}

TEST_F(Scenes, UnknownOrDuplicateNamesAreRefused) {
    // The name is checked when the load is requested, so the caller gets the exception, not the
    // end of the frame.
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(SceneManager::Register("Lobby", [](Scene&) {}), std::invalid_argument);
    EXPECT_THROW(engine_.LoadSceneNow("Nowhere"), std::invalid_argument);
}
