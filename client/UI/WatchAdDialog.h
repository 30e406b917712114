#pragma once

namespace UI {

// The dialog offering diamonds for a video. Until the screen exists, a call only counts the
// openings of the run.
class WatchAdDialog {
public:
    static void Show() { ++opened_; }
    static int Opened() { return opened_; }
    static void ClearOpened() { opened_ = 0; }

private:
    inline static int opened_ = 0;
};

}  // namespace UI
