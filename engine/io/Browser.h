#pragma once

#include <functional>
#include <string>

namespace engine::io {

// Shows web pages in the desktop's browser.
class Browser {
public:
    // Asks for the page to be opened; true when that was done. Only http and https addresses are
    // opened (anything else could name a local program); any other is refused with an error log.
    // Logs name the address without its query and fragment.
    static bool Open(const std::string& url);

    // How pages are opened: returns whether it worked. Empty: the desktop's own ("xdg-open"). Every
    // engine's teardown puts the desktop's back.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpener(Opener opener);
};

}  // namespace engine::io
