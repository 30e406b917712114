#pragma once

#include <cstdint>

// The ids of the game's messages on the message bus (which accepts any 32-bit id). The comment
// gives the arguments broadcast with each id.
enum class MessageId : std::uint32_t {
    SET_SIDE_FOOD = 0,
    SET_INGREDIENT_FOOD = 1,
    DesPawnBullet = 2,           // scene object
    UI_START = 3,
    UI_FORM_LOADED = 4,
    UI_COIN_NUM_CHANGE = 5,
    AddComalIndex = 6,           // int group, int station id
    AddTrayIndex = 7,            // int group, int station id
    AddTrayPreIndex = 8,         // int group, int station id
    RemoveTrayPreIndex = 9,      // int group, int station id
    RemoveComalIndex = 10,       // int group, int station id
    RemoveTrayIndex = 11,        // int group, int station id
    AddDoSingOneIndex = 12,      // int group, int station id
    RemoveDoSingOneIndex = 13,   // int group, int station id
    AddDosingTwoIndex = 14,      // int group, int station id
    RemoveDosingTwoIndex = 15,   // int group, int station id
    RefreshComalIndexList = 16,  // int
    SetMapleMayonnaiseArray = 17,  // int station id
    SetPlatesArray = 18,
    FindFoodSucceed = 19,        // int station id
    Click_Finished_Food = 20,    // int group
    Inform_OrderGenerator_GoOn = 21,
    OrderPanelEmpty = 22,        // int order panel id
    SendMainGoalType = 23,       // int main goal type
    Message_GameOver = 24,
};
