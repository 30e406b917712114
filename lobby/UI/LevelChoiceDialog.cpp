/*
 * Prepares one level for play: Show passes four numbers through the lobby's stack to OnUIShowArgs,
 * which stores them, builds the level id and fills the title, stars, goals and boosters from it.
 * The start button and the tutorial both go through EnterLevel, which checks stamina, records the
 * choice in GlobalData and loads the restaurant scene. The upgrade shop can cover the dialog, so
 * OnUIResume refreshes what may have changed there.
 */
#include "lobby/UI/LevelChoiceDialog.h"

#include <string>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "client/ModAd.h"
#include "engine/core/SceneManager.h"
#include "framework/DecimalText.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/LobbyUIMod.h"
#include "lobby/StaminaBtn.h"
#include "lobby/UI/HallOneShopBoard.h"
#include "lobby/UI/MainBoard.h"
#include "lobby/UI/StaminaDialog.h"
#include "progress/DataController.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"
#include "ui/MivoGrey.h"

namespace UI {

namespace {

void ShowChild(const engine::Handle<engine::SceneObject>& parent, int index) {
    // Only switches a child on; siblings are left as they are, and a null parent or child is
    // skipped.
    if (engine::SceneObject* child = parent ? parent->Child(static_cast<std::size_t>(index)) : nullptr) child->SetActive(true);
}

}  // namespace

void LevelChoiceDialog::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("PropsHub", &LevelChoiceDialog::PropsHub_);
    v.Field("StarIcons", &LevelChoiceDialog::StarIcons);
    v.Field("MainGoalTran", &LevelChoiceDialog::MainGoalTran);
    v.Field("SecondGoalTran", &LevelChoiceDialog::SecondGoalTran);
    v.Field("TitleText", &LevelChoiceDialog::TitleText);
    v.Field("MainGoalNumText", &LevelChoiceDialog::MainGoalNumText);
    v.Field("UpgradeBtn", &LevelChoiceDialog::UpgradeBtn);
    v.Field("StartBtn", &LevelChoiceDialog::StartBtn);
    v.Field("CloseBtn", &LevelChoiceDialog::CloseBtn);
    v.Field("updateTip", &LevelChoiceDialog::updateTip);
}

void LevelChoiceDialog::Show(int hallIndex, int levelMainIndex, int LevelSecondIndex, int levelNature) {
    if (LevelSecondIndex < 1 || LevelSecondIndex > 3 || hallIndex < 1 || hallIndex > 4) return;
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        lobby->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/LevelChoiceDialog"},
                       {hallIndex, levelMainIndex, LevelSecondIndex, levelNature});
}

void LevelChoiceDialog::OnCreate() {
    VUI::BindButton(this, StartBtn, "StartBtn", &LevelChoiceDialog::OnStartClick);
    VUI::BindButton(this, CloseBtn, "CloseBtn", &LevelChoiceDialog::OnCloseBtnClick);
    if (engine::gui::Button* upgrade = UpgradeBtn.Get())
        upgrade->Clicked().Add(engine::Delegate<void()>(this, &LevelChoiceDialog::OnUpdateClick));
}

void LevelChoiceDialog::OnUIShowArgs(int hall, int levelMain, int levelSecond, int levelNature) {
    hallIndex = hall;
    levelMainIndex = levelMain;
    levelSecondIndex = levelSecond;
    levelNatureIndex = levelNature;
    // Two decimal digits each for level and star: restaurant 2, level 3, star 1 gives 20301. A
    // level number of 100 would run into the restaurant's digits.
    levelIndex = hall * 10000 + levelMain * 100 + levelSecond;
    if (engine::gui::Text* title = TitleText.Get())
        title->SetContent(DecimalText(levelNatureIndex) + "-" + DecimalText(levelSecondIndex));
    // The star being played is not won yet, so star 3 lights two icons and star 1 lights none.
    for (int star = 0; star < levelSecondIndex - 1; ++star)
        if (engine::SceneObject* icon = StarIcons ? StarIcons->Child(static_cast<std::size_t>(star)) : nullptr)
            if (engine::SceneObject* complete = icon->Find("CompleteImage")) complete->SetActive(true);
    ShowGoals();
    if (::PropsHub* boosters = PropsHub_.Get()) boosters->ShwoProp(levelIndex);
    ShowUpdateTip();
    GlobalData& player = *GlobalData::Ins();
    const MainBoard* board = MainBoard::Ins().Get();
    const ::UnlockPro* progress = board ? board->UnlockPro_.Get() : nullptr;
    // Greyed while the player owns fewer stars than this restaurant's unlock number; without a
    // main board to read that from, the button keeps its look.
    if (engine::gui::Button* upgrade = UpgradeBtn.Get(); upgrade && progress)
        MivoGrey::SetBtnDisableGrey(*upgrade, player.GetCutOwnStarNum() < progress->hallUnlockNum.At(hall));
    AddTutorialHandlers();
    if (player.IsFinishGuidance()) CountOpening();
}

void LevelChoiceDialog::ShowGoals() {
    const DataController& tables = *DataController::Ins();
    const auto [goalType, goalCount] = tables.GetCutLvMainGoalNum(levelIndex);
    // Main goal types count from 0, so the type is the child's index.
    ShowChild(MainGoalTran, goalType);
    if (engine::gui::Text* count = MainGoalNumText.Get()) count->SetContent(DecimalText(goalCount));
    const int secondGoal = tables.GetCutLevelOutSide(levelIndex).secondGoalType;
    // A type of 0 or less means no side goal, and the side goal's object is not switched on.
    if (secondGoal <= 0 || !SecondGoalTran) return;
    SecondGoalTran->SetActive(true);
    // Side goal types count from 1, so type 1 shows child 0.
    ShowChild(SecondGoalTran, secondGoal - 1);
}

void LevelChoiceDialog::ShowUpdateTip() {
    if (engine::SceneObject* tip = updateTip.Get()) tip->SetActive(GlobalData::Ins()->CutShopExistNoFullLevel(hallIndex));
}

// The handlers stay with the tutorial until the lobby unloads and may run after this dialog has
// gone, so they hold the level by value and nothing of the dialog.
void LevelChoiceDialog::AddTutorialHandlers() const {
    // Without a lobby manager or its tutorial there is nothing to add to, and the dialog works by
    // its own buttons alone.
    const LobbySceneManager* manager = LobbySceneManager::Ins().Get();
    ::Tutorial* tutorial = manager ? manager->Tutorial_.Get() : nullptr;
    if (!tutorial) return;
    tutorial->OnLevelEnterClick.Add([hall = hallIndex, level = levelIndex] { EnterLevel(hall, level); });
    tutorial->OnUpgradeBtnClick.Add([hall = hallIndex] { HallOneShopBoard::Show(hall); });
}

// Every levelWinNumShowInter-th opening of the run after the tutorial asks for an interstitial; a
// setting below 1 never does.
void LevelChoiceDialog::CountOpening() {
    // Counted before the client is looked up, so an opening with no client still moves the count
    // on.
    const int openings = ++GlobalData::cur_levelChoice_show_num;
    const GameClient::Client* client = GameClient::Client::Ins().Get();
    const int every = client ? client->Config.levelWinNumShowInter : 0;
    // The test for a setting below 1 comes first because a remainder by zero is undefined. With a
    // setting of 3, openings 3, 6 and 9 pass.
    if (every < 1 || openings % every != 0) return;
    if (ModAd* ads = ModAd::Instance().Get()) ads->ShowInter("level_prepare_inter");
}

void LevelChoiceDialog::OnUIResume(bool) {
    // The level stays the same under a covering screen, so title, stars and goals are not filled
    // again; only the tip and boosters are.
    ShowUpdateTip();
    if (::PropsHub* boosters = PropsHub_.Get()) boosters->ShwoProp(levelIndex);
}

void LevelChoiceDialog::OnStartClick() { EnterLevel(hallIndex, levelIndex); }

void LevelChoiceDialog::EnterLevel(int hall, int levelId) {
    // Checked before anything is written, so a refused start leaves the current level and
    // restaurant untouched and shows the time left instead.
    if (GlobalData::Ins()->StaminaNum() < 1) return StaminaDialog::Show(StaminaBtn::RemainingTime());
    // Both are set before the scene load, and the level before the event below, which reads it
    // back from here.
    GlobalData::CurrentLevel = levelId;
    GlobalData::CurrentHall = hall;
    GameClient::StatEvent::进入关卡.Trigger(GameClient::StatEvent::Params{{"关卡ID", GlobalData::CurrentLevel}});
    engine::SceneManager::LoadScene("Restaurant");
}

void LevelChoiceDialog::OnUpdateClick() { HallOneShopBoard::Show(hallIndex); }

void LevelChoiceDialog::OnCloseBtnClick() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Back(true);
}

}  // namespace UI
