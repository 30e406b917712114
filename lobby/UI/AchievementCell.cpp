/*
 * Fills one row of a scrolling list from a shared AchievementInfo and pays out its reward when the
 * claim button is tapped. UpdateCell stores the info in itemCells and calls Refresh, which redraws
 * the row from it. OnClickGet changes that same info and redraws too, so UpdateCell must have
 * bound a valid info before either of the others runs.
 */
#include "lobby/UI/AchievementCell.h"

#include "data/localization/LocalizedUtil.h"
#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "framework/DecimalText.h"
#include "lobby/RedPointController.h"
#include "progress/GlobalData.h"
#include "ui/widgets/Atlas.h"

namespace UI {

void AchievementCell::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("Icon", &AchievementCell::Icon);
    v.Field("Done", &AchievementCell::Done);
    v.Field("DescribleText", &AchievementCell::DescribleText);
    v.Field("Progress", &AchievementCell::Progress);
    v.Field("RewardText", &AchievementCell::RewardText);
    v.Field("starsObj", &AchievementCell::starsObj);
    v.Field("CompleteSlider", &AchievementCell::CompleteSlider);
    v.Field("GetRewardBtn", &AchievementCell::GetRewardBtn);
}

void AchievementCell::OnCreate() {
    if (engine::gui::Button* button = GetRewardBtn ? GetRewardBtn->GetComponent<engine::gui::Button>() : nullptr)
        button->Clicked().Add(engine::Delegate<void()>(this, &AchievementCell::OnClickGet));
}

void AchievementCell::UpdateCell(SimpleViewHolder&, const std::any& data) {
    const auto* info = std::any_cast<std::shared_ptr<AchievementInfo>>(&data);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the row
    // keeps its earlier info.
    if (!info || !*info) return;
    itemCells = *info;
    // Refresh only switches stars on, so those lit for the row's earlier info must go dark first.
    for (const auto& star : starsObj)
        if (engine::SceneObject* object = star.Get()) object->SetActive(false);
    Refresh();
}

void AchievementCell::Refresh() {
    const AchievementInfo& info = *itemCells;
    const auto atlas = ZOdirid::Update::UResources::Load<Atlas>("Achievement");
    if (engine::gui::Image* icon = Icon.Get())
        icon->SetSprite(atlas ? atlas->GetSprite(DecimalText(static_cast<int>(info.Type()))) : nullptr);
    if (engine::gui::Text* text = DescribleText.Get()) text->SetContent(LocalizedUtil::T(info.Data.Content[1], info.Targt()));
    if (engine::gui::Text* text = RewardText.Get()) text->SetContent(DecimalText(info.Reward()));
    if (engine::gui::Slider* slider = CompleteSlider.Get()) slider->SetValue(info.ProgressRate());
    if (engine::gui::Text* text = Progress.Get())
        text->SetContent(DecimalText(info.Progress) + "/" + DecimalText(info.Targt()));
    if (engine::SceneObject* done = Done.Get()) done->SetActive(info.IsMaxLevel());
    // Done needs the top level and the claim button excludes it, so the two do not show together.
    if (engine::SceneObject* get = GetRewardBtn.Get()) get->SetActive(info.IsComplete() && !info.IsMaxLevel());
    // Level 2 lights stars 0 and 1; a Level beyond the list stops at its last star.
    for (std::size_t i = 0; i < starsObj.size() && static_cast<int>(i) < info.Level; ++i)
        if (engine::SceneObject* star = starsObj[i].Get()) star->SetActive(true);
    if (RedPointController* dots = RedPointController::Ins().Get()) dots->RefreshAchievementPoint();
}

void AchievementCell::OnClickGet() {
    // Read before Finish, so the amount paid is the one the row showed, whatever Finish changes in
    // the info.
    const int reward = itemCells->Reward();
    itemCells->Finish();
    GlobalData& player = *GlobalData::Ins();
    player.DiamondNum(player.DiamondNum() + reward);
    Refresh();
}

}  // namespace UI
