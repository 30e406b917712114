#pragma once

namespace UI {

// A screen on the client's stack with no behaviour of its own: its template is all there is.
class LevelChoiceCompleteDialog {
public:
    static void Show();
};

}  // namespace UI
