/*
 * Runs a shell command through a pipe, collects what it prints until the pipe closes, and turns
 * its wait status into an exit status.
 */
#include "support/ToolRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/TestMain.h"

namespace testing_support {

ToolRun RunCommand(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, "cannot start " + command};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

ToolRun RunBeside(const std::string& program, const std::string& arguments) {
    return RunCommand((std::filesystem::path(SelfPath()).parent_path() / program).string() + " " + arguments);
}

}  // namespace testing_support
