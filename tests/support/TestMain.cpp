#include <gtest/gtest.h>

#include "support/TestMain.h"

namespace testing_support {
namespace {
std::string g_self;
}
const std::string& SelfPath() { return g_self; }
}  // namespace testing_support

int main(int argc, char** argv) {
    testing_support::g_self = argv[0];
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
