#pragma once

#include <string>
#include <vector>

namespace UI {

// The toast. Until the tip screen exists, every text shown is kept, in order, for the run.
class CommonTip {
public:
    static void Show(const std::string& text) { shown_.push_back(text); }
    // The texts shown so far.
    static const std::vector<std::string>& Shown() { return shown_; }
    static void ClearShown() { shown_.clear(); }

private:
    inline static std::vector<std::string> shown_;
};

}  // namespace UI
