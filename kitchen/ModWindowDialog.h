#pragma once

#include "engine/core/TypeNames.h"
#include "ui/UIMod.h"

// The level scene's dialog stack, reached through Ins while the level scene is loaded: it opens the
// fail dialog on the game-over message and owns the pause button's action.
class ModWindowDialog : public VUI::UIMod<ModWindowDialog> {
public:
    // Step 9 of the level's set-up: listens for the game-over message.
    void OnInit();
    void OnGameOver();
    // Stops the level's time and opens the pause dialog.
    void OnPauseBtnClick();

protected:
    void OnDisabled() override;
};

FK_TYPE_NAME(ModWindowDialog, "ModWindowDialog")
