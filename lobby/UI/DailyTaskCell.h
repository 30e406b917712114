#pragma once

#include <any>
#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "progress/DailyTaskInfo.h"
#include "ui/ISimpleCellView.h"

// A row of the daily-task list: the task, its progress and reward, and a claim button when it is
// complete or a replace button (by a video) while it is not.
class DailyTaskCell : public engine::Behaviour, public ISimpleCellView {
public:
    engine::Handle<engine::gui::Image> Icon;
    engine::Handle<engine::gui::Text> nameText;
    engine::Handle<engine::gui::Text> describleText;
    engine::Handle<engine::gui::Text> progressText;
    engine::Handle<engine::gui::Text> rewardText;
    engine::Handle<engine::SceneObject> Done;
    engine::Handle<engine::gui::Slider> CompleteSlider;
    engine::Handle<engine::SceneObject> GetRewardBtn;
    engine::Handle<engine::SceneObject> RefreshBtn;
    std::shared_ptr<DailyTaskInfo> itemCells;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // data holds a std::shared_ptr<DailyTaskInfo>; anything else leaves the cell as it is.
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void Refresh();
    void OnClickGet();
    // Replaces the task after a rewarded video, whatever its outcome.
    void OnClickRefresh();

protected:
    void OnCreate() override;
};

FK_TYPE_NAME(DailyTaskCell, "DailyTaskCell")
