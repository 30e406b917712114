/*
 * One static scratch directory is made on the first call, and a static counter names its children
 * data-1, data-2 and so on, so calls never share one.
 */
#include "support/FreshDataDir.h"

#include <string>

#include "engine/io/TempDir.h"

namespace testing_support {

std::filesystem::path FreshDataDir() {
    static const engine::io::TempDir scratch("fourkitchens-test");
    static int made = 0;
    std::filesystem::path dir = scratch / ("data-" + std::to_string(++made));
    std::filesystem::create_directory(dir);
    return dir;
}

}  // namespace testing_support
