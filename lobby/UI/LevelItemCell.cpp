/*
 * Shows one level of a list from a LevelCell. UpdateCell copies the data into the cell, then sets
 * each state image from the star count, on or off, so a reused cell keeps nothing of the level it
 * showed before.
 */
#include "lobby/UI/LevelItemCell.h"

#include <string>

#include "engine/core/SceneObject.h"

namespace UI {

void LevelItemCell::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("LevelText", &LevelItemCell::LevelText);
    v.Field("lockImg", &LevelItemCell::lockImg);
    v.Field("unlockImg", &LevelItemCell::unlockImg);
    v.Field("oneStarImg", &LevelItemCell::oneStarImg);
    v.Field("twoStarImg", &LevelItemCell::twoStarImg);
    v.Field("threeStarImg", &LevelItemCell::threeStarImg);
    v.Field("keyImg", &LevelItemCell::keyImg);
    v.Field("thisButton", &LevelItemCell::thisButton);
}

void LevelItemCell::UpdateCell(SimpleViewHolder&, const std::any& data) {
    // The pointer form of any_cast gives null for another type or an empty value instead of
    // throwing.
    const LevelCell* cell = std::any_cast<LevelCell>(&data);
    if (!cell) return;
    _levelCell = *cell;
    CurrentIndex = cell->LevelIndex;
    StarCount = cell->StarCount;
    auto show = [](const engine::Handle<engine::SceneObject>& object, bool active) {
        if (engine::SceneObject* target = object.Get()) target->SetActive(active);
    };
    if (engine::gui::Text* text = LevelText.Get()) {
        text->SetContent(std::to_string(cell->LevelIndex));
        // A locked level, at -1, hides its number; 0 to 3 show it.
        text->Owner().SetActive(StarCount >= 0);
    }
    // At most one of these five matches: 2 shows twoStarImg alone.
    show(lockImg, StarCount == -1);
    show(unlockImg, StarCount == 0);
    show(oneStarImg, StarCount == 1);
    show(twoStarImg, StarCount == 2);
    show(threeStarImg, StarCount == 3);
    if (engine::gui::Button* button = thisButton.Get()) button->SetInteractable(StarCount >= 0);
}

}  // namespace UI
