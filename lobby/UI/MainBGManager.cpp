/*
 * Switches the background between two looks through Tint: alpha 0.58 with the listed objects
 * hidden when covered, full alpha with them shown on resume.
 */
#include "lobby/UI/MainBGManager.h"

#include "engine/core/SceneObject.h"

namespace UI {

void MainBGManager::onMainBoardCover() { Tint(0.58f, false); }

void MainBGManager::onMainBoardResume() { Tint(1, true); }

void MainBGManager::Tint(float alpha, bool showHidden) {
    for (const auto* image : {&flower, &word})
        if (engine::gui::Image* target = image->Get()) target->SetColor({1, 1, 1, alpha});
    for (const auto& object : hide)
        if (engine::SceneObject* target = object.Get()) target->SetActive(showHidden);
}

}  // namespace UI
