/*
 * Entry point of the test binary: it keeps the program's path for SelfPath and registers an
 * environment that lists the working directory before the first test and after the last. Names
 * that appear in between fail the run; removed or rewritten files do not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "support/TestMain.h"

namespace testing_support {
namespace {

std::string g_self;

std::set<std::string> Entries(const std::filesystem::path& dir) {
    std::set<std::string> names;
    std::error_code error;
    // The error_code overloads make an unreadable directory end the listing instead of throwing.
    for (auto it = std::filesystem::directory_iterator(dir, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error))
        names.insert(it->path().filename().string());
    return names;
}

// Tests keep their files in temporary directories: anything new in the working directory fails the run.
class WorkingDirectoryUntouched : public testing::Environment {
public:
    void SetUp() override { before_ = Entries(dir_); }
    void TearDown() override {
        for (const std::string& name : Entries(dir_))
            if (!before_.count(name)) ADD_FAILURE() << "a test made \"" << name << "\" in the working directory " << dir_;
    }

private:
    // Fixed at construction, so a test that changes the current directory does not shift the
    // comparison.
    const std::filesystem::path dir_ = std::filesystem::current_path();
    std::set<std::string> before_;
};

}  // namespace

const std::string& SelfPath() { return g_self; }

}  // namespace testing_support

int main(int argc, char** argv) {
    testing_support::g_self = argv[0];
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the environment and deletes it.
    testing::AddGlobalTestEnvironment(new testing_support::WorkingDirectoryUntouched);
    return RUN_ALL_TESTS();
}
