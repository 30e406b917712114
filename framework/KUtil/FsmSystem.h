#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace KUtil {

// A small self-contained state machine driven by a transition table, with demo states (menu,
// shooter play, pause, game over). Nothing builds the machine by itself: an owner calls
// Control::MakeFsm and the current state's Reason and Act.
class FsmSystem : public engine::Behaviour {
public:
    enum class Transition : std::int32_t { NullTransition = 0, MenuToPlay = 1 };
    enum class StateID : std::int32_t { NullStateID = 0, Menu = 1, Play = 2, Pause = 3, GameOver = 4 };

    // Member names, for the machine's log texts.
    static std::string ToString(Transition transition);
    static std::string ToString(StateID id);

    class FSMState;
    class FSMSystem;
    class Control;
    class MenuState;
    class PlayState;
    class PauseState;
    class GameOverState;
    class Init;
};

}  // namespace KUtil
