/*
 * Draws one daily task in a list cell and handles its two buttons. UpdateCell takes the shared
 * task from the list's data and Refresh draws from it; the clicks use the same object, so a task
 * must have been stored before either can run. Collecting pays the reward and redraws the cell,
 * while the refresh button plays a video and then has ModDailyTask refresh the task.
 */
#include "lobby/UI/DailyTaskCell.h"

#include "client/GameClient/Client.h"
#include "client/GameClient/StatEvent.h"
#include "data/localization/LocalizedUtil.h"
#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Button.h"
#include "framework/DecimalText.h"
#include "lobby/RedPointController.h"
#include "lobby/UI/AudioManager.h"
#include "progress/GlobalData.h"
#include "progress/ModDailyTask.h"
#include "ui/widgets/Atlas.h"

namespace {

// An object that is missing or has no Button gets no handler, and nothing is logged.
void BindClick(const engine::Handle<engine::SceneObject>& object, engine::Delegate<void()> handler) {
    if (engine::gui::Button* button = object ? object->GetComponent<engine::gui::Button>() : nullptr)
        button->Clicked().Add(handler);
}

void MuteMusic(bool mute) {
    UI::AudioManager* audio = UI::AudioManager::Ins().Get();
    UI::AudioPlayer* music = audio ? audio->MusicPlayer.Get() : nullptr;
    // Mutes the source instead of calling AudioPlayer::Vol, which would write the 0 to the
    // preferences and lose the player's volume.
    if (engine::gui::AudioSource* source = music ? music->Source() : nullptr) source->SetMute(mute);
}

void RefreshAchievementPoint() {
    if (RedPointController* dots = RedPointController::Ins().Get()) dots->RefreshAchievementPoint();
}

}  // namespace

void DailyTaskCell::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Icon", &DailyTaskCell::Icon);
    v.Field("nameText", &DailyTaskCell::nameText);
    v.Field("describleText", &DailyTaskCell::describleText);
    v.Field("progressText", &DailyTaskCell::progressText);
    v.Field("rewardText", &DailyTaskCell::rewardText);
    v.Field("Done", &DailyTaskCell::Done);
    v.Field("CompleteSlider", &DailyTaskCell::CompleteSlider);
    v.Field("GetRewardBtn", &DailyTaskCell::GetRewardBtn);
    v.Field("RefreshBtn", &DailyTaskCell::RefreshBtn);
}

void DailyTaskCell::OnCreate() {
    BindClick(GetRewardBtn, engine::Delegate<void()>(this, &DailyTaskCell::OnClickGet));
    BindClick(RefreshBtn, engine::Delegate<void()>(this, &DailyTaskCell::OnClickRefresh));
}

void DailyTaskCell::UpdateCell(SimpleViewHolder&, const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing. The held type
    // must match exactly; with any other, or an empty pointer, the cell keeps its present task.
    const auto* info = std::any_cast<std::shared_ptr<DailyTaskInfo>>(&data);
    if (!info || !*info) return;
    itemCells = *info;
    Refresh();
}

void DailyTaskCell::Refresh() {
    const DailyTaskInfo& info = *itemCells;
    const auto atlas = ZOdirid::Update::UResources::Load<Atlas>("Task");
    // Sprites are named by the number of the task type, so type 3 looks up "3". Without the atlas
    // the icon is cleared, so a reused cell doesn't keep the last task's picture.
    if (engine::gui::Image* icon = Icon.Get())
        icon->SetSprite(atlas ? atlas->GetSprite(DecimalText(static_cast<int>(info.Type()))) : nullptr);
    // Entry 1 of Content and of Name is used as the text key, so both need at least two entries.
    if (engine::gui::Text* text = describleText.Get()) text->SetContent(LocalizedUtil::T(info.Data.Content[1], info.Targt()));
    if (engine::gui::Text* text = nameText.Get()) text->SetContent(LocalizedUtil::T(info.Data.Name[1]));
    if (engine::gui::Text* text = rewardText.Get()) text->SetContent(DecimalText(info.Data.reward));
    if (engine::gui::Slider* slider = CompleteSlider.Get()) slider->SetValue(info.ProgressRate());
    if (engine::gui::Text* text = progressText.Get())
        text->SetContent(DecimalText(info.Progress) + "/" + DecimalText(info.Targt()));
    // Exactly one of these three shows: Done once the reward is collected, GetRewardBtn when the
    // task is complete but not collected, RefreshBtn while it is incomplete.
    if (engine::SceneObject* done = Done.Get()) done->SetActive(info.HasGet());
    if (engine::SceneObject* get = GetRewardBtn.Get()) get->SetActive(info.IsComplete() && !info.HasGet());
    if (engine::SceneObject* refresh = RefreshBtn.Get()) refresh->SetActive(!info.IsComplete() && !info.HasGet());
    RefreshAchievementPoint();
    GameClient::StatEvent::任务出现.Trigger(GameClient::StatEvent::Params{{"任务类型", info.Type()}});
}

void DailyTaskCell::OnClickGet() {
    // Nothing is checked here; the click relies on Refresh showing this button only for a complete
    // task whose reward is not yet collected.
    itemCells->Finish();
    GlobalData& player = *GlobalData::Ins();
    player.DiamondNum(player.DiamondNum() + itemCells->Data.reward);
    Refresh();
}

// The callbacks hold the task's type, not the cell, which the reopened dialog replaces.
void DailyTaskCell::OnClickRefresh() {
    const DailyTaskType type = itemCells->Type();
    GameClient::Client* client = GameClient::Client::Ins().Get();
    if (!client) return;
    client->Ads.ShowVideo(
        "dailyBonus",
        [](const ZOdirid::Data::Json::JObjectPtr&) {
            // The music is muted and scaled time stands still while the video plays; the second
            // callback undoes both.
            MuteMusic(true);
            engine::Time::SetTimeScale(0);
        },
        [type](const ZOdirid::Data::Json::JObjectPtr&) {
            // Clock and music come back first, whether or not there is a ModDailyTask. The red dot
            // is refreshed last, so that it follows the task change.
            engine::Time::SetTimeScale(1);
            MuteMusic(false);
            if (ModDailyTask* tasks = ModDailyTask::Ins().Get()) tasks->RefreshTask(type);
            RefreshAchievementPoint();
        });
    // Counts the request, whether or not the task is refreshed in the end.
    GameClient::StatEvent::每日任务刷新.Trigger(std::nullopt);
}
