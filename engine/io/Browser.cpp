#include "engine/io/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

extern char** environ;

namespace engine::io {

namespace {

Browser::Opener& CurrentOpener() {
    static Browser::Opener opener;
    return opener;
}

void ResetOpener() { CurrentOpener() = nullptr; }
const StaticReset resetOpener{&ResetOpener};

// The address is one argument of the program, never shell text.
bool OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

// What a log may show of an address: its query and fragment can carry a token.
std::string Loggable(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

bool Browser::Open(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Error("Not opening \"" + Loggable(url) + "\" in the browser: it is no web address");
        return false;
    }
    const Opener& opener = CurrentOpener();
    const bool opened = opener ? opener(url) : OpenWithDesktop(url);
    if (!opened) Log::Error("Cannot open \"" + Loggable(url) + "\" in the browser");
    return opened;
}

void Browser::SetOpener(Opener opener) { CurrentOpener() = std::move(opener); }

}  // namespace engine::io
