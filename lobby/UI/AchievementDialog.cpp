/*
 * Shows achievements and daily tasks in two scrollers, refilled from their progress modules at
 * each showing. Show puts the dialog on the lobby's stack, OnUIShow hands over the lists, and
 * closing saves the daily tasks. A missing module or widget skips just its own step.
 */
#include "lobby/UI/AchievementDialog.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "lobby/LobbyUIMod.h"
#include "progress/ModAchievement.h"
#include "progress/ModDailyTask.h"

namespace UI {

namespace {

// Each entry holds exactly a std::shared_ptr<Info>, the type AchievementCell::UpdateCell casts to;
// another pointer type would leave its rows unfilled. Only the pointers are copied, so a claim in
// a row changes the module's own info.
template <class Info>
std::shared_ptr<SimpleScroller::List> ListOf(const std::vector<std::shared_ptr<Info>>& infos) {
    auto list = std::make_shared<SimpleScroller::List>();
    for (const auto& info : infos) list->emplace_back(info);
    return list;
}

}  // namespace

void AchievementDialog::Show() {
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get())
        lobby->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/AchievementDialog"}, {});
}

void AchievementDialog::OnCreate() {
    if (engine::gui::Button* like = LikeBtn.Get()) like->Clicked().Add(engine::Delegate<void()>(this, &AchievementDialog::OnClick));
}

void AchievementDialog::OnUIShow(const VUI::UIArgs&) {
    const ModAchievement* achievements = ModAchievement::Ins().Get();
    if (SimpleScroller* list = AchievementScroller.Get(); list && achievements) list->SetDatas(ListOf(achievements->AchievementInfos()));
    const ModDailyTask* tasks = ModDailyTask::Ins().Get();
    if (SimpleScroller* list = DailyTaskScroller.Get(); list && tasks) list->SetDatas(ListOf(tasks->DailyTaskInfos()));
    if (engine::gui::Toggle* toggle = AchievementToggle.Get()) toggle->SetIsOn(false);
}

void AchievementDialog::OnUIClose() {
    if (ModDailyTask* tasks = ModDailyTask::Ins().Get()) tasks->Save();
}

void AchievementDialog::OnClick() {
    if (ModAchievement* achievements = ModAchievement::Ins().Get()) {
        achievements->AddProgress(AchievementType::Likes, 1);
        achievements->AddProgress(AchievementType::PlayDays, 1);
    }
    if (ModDailyTask* tasks = ModDailyTask::Ins().Get()) tasks->AddProgress(DailyTaskType::GainALot, 1);
    // Progress is added before the dialog is taken down and overlaid again, so the lists OnUIShow
    // builds carry the new counts.
    if (LobbyUIMod* lobby = LobbyUIMod::Ins().Get()) lobby->Back(true);
    Show();
}

}  // namespace UI
