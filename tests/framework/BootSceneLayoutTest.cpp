/*
 * Loads the Boot and Lobby scenes from their layout files and checks the objects, components and
 * references that come out. The fixture registers the component types and both scenes, and each
 * test then loads one scene and inspects it without running a frame, so the state seen is the one
 * right after loading. Boot objects are looked up in the kept scene, lobby objects in the active
 * one.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"

#include "FrameworkTest.h"
#include "client/ModMenu.h"
#include "data/localization/ModLocalization.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/layout/ComponentTypes.h"
#include "engine/layout/LayoutScenes.h"
#include "engine/res/BuiltinResources.h"
#include "engine/res/TextAsset.h"
#include "framework/GameControl.h"
#include "framework/MessengerHelper.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/UI/AudioManager.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "progress/GlobalSaveData.h"
#include "ui/DiamondPool.h"

namespace {

using engine::SceneManager;
using engine::SceneObject;
using testing::ElementsAre;

// "Name: Type, Type" per root, with the type names layout files use; what the engine adds on its own
// (a canvas's hit target) has none and is left out.
std::vector<std::string> Contents(const std::vector<SceneObject*>& roots) {
    std::vector<std::string> contents;
    for (const SceneObject* root : roots) {
        std::string text = root->Name() + ":";
        for (const engine::Component* c : root->Components()) {
            const engine::layout::ComponentType* type = engine::layout::ComponentTypes::Of(*c);
            if (type) text += " " + type->Name();
        }
        // Children are only marked, not listed. A root named Overlays with two named components
        // and a child gives "Overlays: Game.DontDestroyThis Canvas children".
        contents.push_back(text + (root->ChildCount() ? " children" : ""));
    }
    return contents;
}

class BootSceneLayoutTest : public framework_test::FrameworkTest {
protected:
    // Runs anew for each test, after the base fixture is built, because GoogleTest makes a fresh
    // fixture object per test.
    BootSceneLayoutTest() {
        fourkitchens::RegisterGameComponents();
        engine::layout::LayoutScenes::Register("Boot");
        engine::layout::LayoutScenes::Register("Lobby");
    }
};

TEST_F(BootSceneLayoutTest, BootSceneFromItsFileHasTheBootObjectsWiredTogether) {
    engine_.LoadSceneNow("Boot");
    // The player state reads the tuning assets at creation, which brings in the resource loader's own
    // kept object; the others are the layout's.
    std::vector<SceneObject*> roots = SceneManager::KeptScene().RootObjects();
    // Erasing keeps the order of the other roots, which the index-based checks below rely on.
    std::erase_if(roots, [](const SceneObject* root) { return root->Name() == "ResManager(AUTO)"; });
    // ElementsAre compares in order, so this also fixes the positions used from here on: 0 is
    // GameControl, 1 DataController, 2 GlobalData, 4 ModMenu and 5 ModLocalization. Moving a root
    // in the layout means updating both this list and those indices.
    EXPECT_THAT(Contents(roots),
                ElementsAre("GameControl: Game.DontDestroyThis GameControl MessengerHelper",
                            "DataController: Game.DontDestroyThis DataController", "GlobalData: Game.DontDestroyThis GlobalData GlobalSaveData",
                            "ModController: Game.DontDestroyThis UI.ModController children", "ModMenu: Game.DontDestroyThis Canvas PointerHitTarget UI.ModMenu ModAd",
                            "ModLocalization: Game.DontDestroyThis ModLocalization",
                            "ModTip: Game.DontDestroyThis Canvas UI.ModTip", "Overlays: Game.DontDestroyThis Canvas children",
                            "AudioManager: Game.DontDestroyThis UI.AudioManager children"));
    const GameControl& boot = *roots[0]->GetComponent<GameControl>();
    // These checks compare addresses: a reference must point at the very component on the kept
    // root, and another component of the same type would not do.
    EXPECT_EQ(boot.MessengerHelper_.Get(), roots[0]->GetComponent<MessengerHelper>());
    EXPECT_EQ(boot.DataController_.Get(), roots[1]->GetComponent<DataController>());
    EXPECT_EQ(boot.GlobalData_.Get(), roots[2]->GetComponent<GlobalData>());
    // The data and save references are reached through GlobalData_, which shows that the second
    // level of links is resolved as well.
    EXPECT_EQ(boot.GlobalData_->dataCtrl.Get(), roots[1]->GetComponent<DataController>());
    EXPECT_EQ(boot.GlobalData_->saveData.Get(), roots[2]->GetComponent<GlobalSaveData>());
    EXPECT_EQ(boot.ModMenu_.Get(), roots[4]->GetComponent<UI::ModMenu>());
    EXPECT_EQ(boot.ModLocalization_.Get(), roots[5]->GetComponent<ModLocalization>());
    const DataController& tables = *boot.DataController_;
    // The list takes its element type from the first entry, which is why only that one spells out
    // std::pair. Each entry holds the address of a field and the name of its table, so
    // levelOrderConfig must equal what loading "Tables/levelOrderConfig" gives.
    for (const auto& [table, name] : {std::pair{&tables.levelOrderConfig, "levelOrderConfig"},
                                      {&tables.levelUnlockConfig, "levelUnlockConfig"},
                                      {&tables.ItemLvPriceValueImgConfig, "ItemLvPriceValueImgConfig"},
                                      {&tables.DailySignRewardConfig, "DailySignRewardConfig"},
                                      {&tables.AchievementConfig, "AchievementConfig"}})
        EXPECT_EQ(*table, engine::res::BuiltinResources::Load<engine::res::TextAsset>("Tables/" + std::string(name)).Shared())
            << name;
}

TEST_F(BootSceneLayoutTest, BootSceneHasThreeAudioChannelsOnlyMusicLooping) {
    engine_.LoadSceneNow("Boot");
    const UI::AudioManager* audio = UI::AudioManager::Ins().Get();
    // Stops the test here when there is no manager, since everything below dereferences it.
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(&audio->Owner().GetScene(), &SceneManager::KeptScene());
    EXPECT_THAT(audio->MusicList, ElementsAre("Audio/BGM1", "Audio/BGM2", "Audio/BGM3", "Audio/BGM4"));
    for (const auto& [player, name, key, loop] :
         {std::tuple{audio->MusicPlayer, "MusicPlayer", "MusicVol", true}, {audio->SfxPlayer, "SfxPlayer", "SfxVol", false},
          {audio->VoicePlayer, "VoicePlayer", "VoiceVol", false}}) {
        // A missing player ends the whole test, not just this round of the loop, because the
        // checks after it go through the player.
        ASSERT_TRUE(player) << name;
        EXPECT_EQ(player->Owner().Name(), name);
        EXPECT_EQ(player->saveKey, key);
        EXPECT_EQ(player->Source()->Loop(), loop) << name;
        // Loading the scene alone must not start any sound; even the looping music channel is
        // still silent at this point.
        EXPECT_FALSE(player->Source()->IsPlaying()) << name;
    }
}

TEST_F(BootSceneLayoutTest, LobbyFromItsFileHasItsManagerStackPoolAndInactiveTutorial) {
    engine_.LoadSceneNow("Lobby");
    // Unlike the boot objects, these roots are looked up in the active scene, and their order
    // counts here too.
    EXPECT_THAT(Contents(SceneManager::ActiveScene().RootObjects()),
                ElementsAre("EventSystem: EventSystem", "LobbySceneManager: LobbySceneManager LobbyScenePos children",
                            "LobbyCanvas: Canvas UI.ScreenFit children"));
    const LobbySceneManager& manager = *LobbySceneManager::Ins();
    ASSERT_TRUE(manager.Tutorial_);
    EXPECT_FALSE(manager.Tutorial->ActiveSelf());
    EXPECT_TRUE(LobbyUIMod::Ins());
    // Must hold before the next line, which reaches through the pool to its position.
    ASSERT_TRUE(VUI::DiamondPool::Ins());
    EXPECT_TRUE(VUI::DiamondPool::Ins()->pigDiaPos);
    EXPECT_EQ(manager.LobbyScenePos->posArr.size(), 2u);
}

}  // namespace
