#pragma once

namespace UI {

// The rating dialog. Until the screen exists, a call only counts the openings of the run.
class EvaluateDialog {
public:
    static void Show() { ++opened_; }
    static int Opened() { return opened_; }
    static void ClearOpened() { opened_ = 0; }

private:
    inline static int opened_ = 0;
};

}  // namespace UI
