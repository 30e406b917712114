#include "support/ToolRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/TestMain.h"

namespace testing_support {

ToolRun RunBeside(const std::string& program, const std::string& arguments) {
    const auto tool = std::filesystem::path(SelfPath()).parent_path() / program;
    FILE* pipe = popen((tool.string() + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return {-1, "cannot start " + tool.string()};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace testing_support
