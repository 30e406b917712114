/*
 * Checks that module progress survives a save and a restart by running the second half in a
 * separate process. The parent plays a little on a SQLite store, saves through the controller,
 * writes a text summary of the module state into that same store and closes it. It then starts the
 * child test on the same file, which loads the modules again and compares its own summary with the
 * stored one. The summary text is the only thing compared, so a value left out of it is not
 * covered here.
 */
#include <sys/wait.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/ChildProcess.h"
#include "engine/io/SqlitePrefStore.h"
#include "framework/ModController.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"
#include "progress/ModPig.h"
#include "progress/ModShop.h"
#include "progress/ModSign.h"
#include "progress/ModulesFixture.h"

namespace {

using progress_test::EngineFixture;
using testing_support::ChildProcess;

// The five modules under a controller, as the boot scene places them, loaded.
UI::ModController& StartModules() {
    // The module components are on their objects before the controller is added and told to load,
    // so LoadAllMod runs when the five already exist.
    engine::SceneObject* root = engine::SceneObject::Create("ModController");
    engine::SceneObject::Create("ModAchievement", root)->AddComponent<ModAchievement>();
    engine::SceneObject::Create("ModDailyTask", root)->AddComponent<ModDailyTask>();
    engine::SceneObject::Create("ModSign", root)->AddComponent<ModSign>();
    engine::SceneObject::Create("ModPig", root)->AddComponent<ModPig>();
    engine::SceneObject::Create("ModShop", root)->AddComponent<ModShop>();
    auto* controller = root->AddComponent<UI::ModController>();
    controller->LoadAllMod();
    return *controller;
}

// What the parent played before its save, as the child should find it.
std::string State() {
    const ModAchievement& achievements = *ModAchievement::Ins();
    const ModDailyTask& tasks = *ModDailyTask::Ins();
    const ModSign& sign = *ModSign::Ins();
    std::string state;
    for (const auto& info : achievements.AchievementInfos())
        state += std::to_string(info->Progress) + "/" + std::to_string(info->Level) + " ";
    for (const TodayTaskInfo& task : tasks.TodayTask) state += std::to_string(static_cast<int>(task.Type)) + ":" + std::to_string(task.Level) + " ";
    for (const auto& info : tasks.DailyTaskInfos()) state += std::to_string(info->Progress) + "/" + std::to_string(info->Level) + " ";
    for (SignState slot : sign._signInfos) state += std::to_string(static_cast<int>(slot));
    return state + " " + std::to_string(sign.TodayNum) + (sign.CanSign() ? " can" : " signed");
}

class ModulesRestart : public EngineFixture {};

TEST_F(ModulesRestart, EveryModuleIsBackAfterTheModuleSaveAndARestartInANewProcess) {
    const auto path = data_ / "prefs.db";
    // The store goes in before Start, because Start creates the player's saved values in whichever
    // store is current.
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(path));
    Start();
    UI::ModController& controller = StartModules();
    ModAchievement::Ins()->AddProgress(AchievementType::Likes, 12);
    ModAchievement::Ins()->AchievementInfos().front()->Finish();
    ModDailyTask& tasks = *ModDailyTask::Ins();
    tasks.AddProgress(tasks.TodayTask[2].Type, 1);
    tasks.DailyTaskInfos().front()->Finish();
    ModSign::Ins()->LastSignTime(UI::TimeUtil::Timestamp());
    controller.SaveAllMod();
    const std::string expected = State();
    // The expected text travels in the store itself, so it has to be written before the store is
    // released on the next line.
    Store().SetString("expectedModuleState", expected);
    engine::io::PrefStore::SetCurrent(nullptr);

    ChildProcess child("ModulesRestartChild.FindsTheParentsModules", path);
    // The child signals once, as its last step. A failed EXPECT does not stop it from getting
    // there, so the signal only proves that it ran to the end; the exit status below tells whether
    // its comparison held.
    EXPECT_EQ(child.ReadToEnd(), 1u) << "the child did not get through its checks";
    const int status = child.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child found other state than " << expected;
}

class ModulesRestartChild : public EngineFixture {};

TEST_F(ModulesRestartChild, FindsTheParentsModules) {
    const auto path = ChildProcess::Store();
    // In an ordinary run of the whole suite there is no parent store, and the test skips itself.
    if (!path) GTEST_SKIP() << "runs only as a child of EveryModuleIsBackAfterTheModuleSaveAndARestartInANewProcess";
    engine::io::PrefStore::SetCurrent(std::make_unique<engine::io::SqlitePrefStore>(*path));
    Start();
    StartModules();
    EXPECT_EQ(State(), Store().GetString("expectedModuleState"));
    ChildProcess::Signal();
}

}  // namespace
