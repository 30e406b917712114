#pragma once

#include <string>
#include <string_view>

#include "engine/core/TypeNames.h"
#include "ui/UIArgs.h"
#include "ui/UIMod.h"

// The level scene's dialog stack, reached through Ins while the level scene is loaded: it opens and
// closes the level's dialogs, opens the fail dialog on the game-over message, owns the pause
// button's action and knows when the level has ended.
class ModWindowDialog : public VUI::UIMod<ModWindowDialog> {
public:
    // Step 9 of the level's set-up: listens for the game-over message.
    void OnInit();
    void OnGameOver();
    // Stops the level's time and opens the pause dialog.
    void OnPauseBtnClick();

    // Opens the dimmer then "UI/Dialog/<dialog>", as a new page (cover) or on the current one, and
    // records it with its argument's text. Outside the level scene it logs an error and opens nothing.
    static void OpenDialog(const std::string& dialog, bool cover, const VUI::UIArgs& args = {},
                     std::string shownArgument = {});
    // Closes the top dialog for good; the screen under it resumes.
    static void CloseTopDialog();

    // The level's number as its dialogs show it: "<main index>-<second index>".
    static std::string LevelNumberText();

    // A level ends once: from the first result dialog on, the level's end decisions, second chances
    // and further result dialogs do nothing. True (with an info line naming what) once it has ended.
    static bool IsLevelOver(std::string_view what);
    static void SetLevelOver();

protected:
    void OnDisabled() override;

private:
    bool levelOver_ = false;
};

FK_TYPE_NAME(ModWindowDialog, "ModWindowDialog")
