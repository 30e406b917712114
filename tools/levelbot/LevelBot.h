#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/SceneObject.h"

namespace levelbot {

// How one level ended for the scripted player.
struct Outcome {
    bool won = false;
    bool ended = false;  // a result dialog opened before the time allowed ran out
    std::string why;     // what ended it
    int coins = 0;       // earned in the level
    int dishes = 0;      // dishes and drinks served
    int served = 0;      // customers whose order was completed
    int lost = 0;        // customers who left with dishes still owed
    double seconds = 0;  // game time played
};

// Plays the level scene that is running as a careful player would. It looks only at what the screen
// shows (what each order panel still owes and its patience, what each station holds, the dialog on
// top) and acts only by pressing and releasing the pointer over objects through the engine's input:
// taps, holds of more than a second to clear burnt food, and dialog buttons. It uses no booster and
// takes no rescue unless allowed some: a shortage or extra-chance dialog is closed.
class LevelBot {
public:
    // rescues: how many shortage or extra-chance dialogs it answers by buying with diamonds first.
    explicit LevelBot(engine::HeadlessRunner& runner, int rescues = 0) : runner_(runner), rescues_(rescues) {}

    // The player the bot stands for, on a booted game: the tutorial finished, the lessons seen, every
    // item at the level it has on a new save and no boosters in stock.
    static void UseProfile();
    // What the lobby does before a level starts: no booster chosen, time at normal speed.
    static void BeforeLevel();
    // Whether the running level's board is one the bot knows how to cook on.
    static bool KnowsBoard();
    // The game seconds the bot may take over a level of the tables before it gives up: a timed
    // level's clock and a margin (a rescue would add to it), else a bound for a level that counts
    // customers.
    static double TimeLimit(int levelId);

    // Plays until a win or fail dialog opens, or until timeoutSeconds of game time have passed.
    Outcome Play(double timeoutSeconds);

    // Pointer presses over an object, where it shows on the screen; false when it was pressed too
    // recently (two presses within the double-click time would count as a double click).
    bool Tap(const engine::SceneObject& object);
    // Taps the close button of the win or fail dialog that shows; false when none shows.
    bool CloseResult();

private:
    // A dish still owed by a shown order, with the panel that owes it.
    struct Owed {
        int dish;
        int panel;
    };

    // One look at the screen and at most one action; false once a result dialog shows.
    bool Step();
    bool HandleDialogs();
    // Buys the rescue with diamonds when one is left to take; else closes the dialog.
    template <class Dialog>
    void Answer(const Dialog& dialog);
    std::vector<int> OwedDishes();
    void CountCustomers();
    bool PlayRestaurantOne(std::vector<int> owed);
    bool PlayTrays(const std::vector<int>& owed);
    bool ServeDrink(std::vector<int>& owed);
    // Presses a cooker that has nothing ready once its last refill has had time to end.
    bool Restock(const engine::SceneObject* cooker, const engine::SceneObject* items, int refillSeconds);

    void Hold(const engine::SceneObject& object, double seconds);
    void Served(int dish);

    engine::HeadlessRunner& runner_;
    int rescues_;
    Outcome outcome_;
    double now_ = 0;
    // Game time of each object's last press, by object id.
    std::map<std::uint64_t, double> lastPress_;
    // Dishes served whose flight has not landed yet, with the time served: their panels still show them.
    std::vector<std::pair<int, double>> inFlight_;
    // Each panel's owed count at the last look, to tell served customers from lost ones.
    std::map<int, std::size_t> panelOwed_;
    std::map<int, bool> panelShown_;
    std::map<int, float> panelPatience_;
};

}  // namespace levelbot
