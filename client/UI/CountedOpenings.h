#pragma once

namespace UI {

// What a dialog whose screen does not exist yet does: a call only counts the openings of the run.
// Each dialog passes itself, so that each keeps its own count.
template <class Dialog>
class CountedOpenings {
public:
    static void Show() { ++opened_; }
    static int Opened() { return opened_; }
    static void ClearOpened() { opened_ = 0; }

private:
    inline static int opened_ = 0;
};

}  // namespace UI
