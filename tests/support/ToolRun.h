#pragma once

#include <string>

namespace testing_support {

// How a command run by a test ended: its exit status (-1 when it did not exit) and what it wrote to
// its standard output and error together.
struct ToolRun {
    int status;
    std::string output;
};

// Runs the shell command line, its standard error joined to its output.
ToolRun RunCommand(const std::string& command);

// Runs the program of that name built beside the test binary, with the arguments as a shell would
// split them.
ToolRun RunBeside(const std::string& program, const std::string& arguments);

}  // namespace testing_support
