#pragma once

#include <string>
#include <vector>

namespace UI {

// The dialog that shows a web address as a QR code (TV mode). Until the screen exists, a call only
// records the addresses of the run.
class QRCodeDialog {
public:
    static void Show(const std::string& url) { shown_.push_back(url); }
    static const std::vector<std::string>& Shown() { return shown_; }
    static void ClearShown() { shown_.clear(); }

private:
    inline static std::vector<std::string> shown_;
};

}  // namespace UI
