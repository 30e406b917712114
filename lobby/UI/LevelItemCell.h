#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/UI/LevelCell.h"
#include "ui/ISimpleCellView.h"

namespace UI {

// A cell of the older level list (nothing feeds it in play): the level's number and its stars.
class LevelItemCell : public engine::Behaviour, public ISimpleCellView {
public:
    engine::Handle<engine::gui::Text> LevelText;
    engine::Handle<engine::SceneObject> lockImg, unlockImg, oneStarImg, twoStarImg, threeStarImg, keyImg;
    engine::Handle<engine::gui::Button> thisButton;
    LevelCell _levelCell;
    int CurrentIndex = 0;
    int StarCount = -1;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // data holds a LevelCell; anything else leaves the cell as it is.
    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
    void OnClick() {}
};

}  // namespace UI

FK_TYPE_NAME(UI::LevelItemCell, "UI.LevelItemCell")
