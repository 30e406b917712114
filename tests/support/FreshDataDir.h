#pragma once

#include <filesystem>

namespace testing_support {

// A new empty directory for one engine's saves, under a scratch directory of this test process that
// is removed when the process ends; so no test writes to the working directory.
std::filesystem::path FreshDataDir();

}  // namespace testing_support
