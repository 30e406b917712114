#pragma once

#include <any>
#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "progress/AchievementInfo.h"
#include "ui/ISimpleCellView.h"

namespace UI {

// A row of the achievements list: the tier to claim, its target and reward, the stars of the tiers
// claimed and the claim button.
class AchievementCell : public engine::Behaviour, public ISimpleCellView {
public:
    engine::Handle<engine::gui::Image> Icon;
    engine::Handle<engine::SceneObject> Done;
    engine::Handle<engine::gui::Text> DescribleText;
    engine::Handle<engine::gui::Text> Progress;
    engine::Handle<engine::gui::Text> RewardText;
    std::vector<engine::Handle<engine::SceneObject>> starsObj;
    engine::Handle<engine::gui::Slider> CompleteSlider;
    engine::Handle<engine::SceneObject> GetRewardBtn;
    std::shared_ptr<AchievementInfo> itemCells;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // data holds a std::shared_ptr<AchievementInfo>; anything else leaves the cell as it is.
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void Refresh();
    void OnClickGet();

protected:
    void OnCreate() override;
};

}  // namespace UI

FK_TYPE_NAME(UI::AchievementCell, "UI.AchievementCell")
