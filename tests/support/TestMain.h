#pragma once

#include <string>

namespace testing_support {
// Path of the running test binary, for tests that re-run it as a child process with a filter.
const std::string& SelfPath();
}  // namespace testing_support
