/*
 * Checks the text rules for resource paths and file names, without touching the disk. A path may
 * have several segments separated by forward slashes, while a file name must be a single one; a
 * violation throws a ResourcePathError whose message says what is wrong. The remaining tests cover
 * quoting for messages and splitting names.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/res/ResourcePath.h"

using engine::res::ResourcePath;
using engine::res::ResourcePathError;
using namespace std::string_literals;

TEST(ResourcePath, RejectsEveryPathThatCouldLeaveItsDirectory) {
    // A ".." segment is refused wherever it stands, even in "UI/..", which would only lead back to
    // the root. Backslashes are refused outright, with or without dots.
    const struct {
        std::string path;
        std::string error;  // a part of the message
    } cases[] = {
        {"", "is empty"},
        {"/etc/passwd", "is absolute"},
        {"..", "climbs out"},
        {"../secret", "climbs out"},
        {"UI/../../secret", "climbs out"},
        {"UI/..", "climbs out"},
        {"UI\\..\\secret", "backslash"},
        {"UI\\A", "backslash"},
        {"UI/A\0.json"s, "NUL byte"},
    };
    for (const auto& c : cases) {
        try {
            ResourcePath::Check(c.path);
            // Records the failure without ending the test, so the remaining paths are still tried.
            ADD_FAILURE() << ResourcePath::Quote(c.path) << " was accepted";
        } catch (const ResourcePathError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(ResourcePath, AcceptsOrdinaryPathsIncludingDotsInsideNames) {
    // Dots matter only when they make up a whole segment, so "a..b" and ".hidden" pass.
    for (const char* path : {"config", "UI/DailyBonusDialog", "Asset/AssetManager", "a..b", "UI/.hidden", "language.txt"})
        EXPECT_NO_THROW(ResourcePath::Check(path)) << path;
}

TEST(ResourcePath, FileNamesMayNotHoldSlashesOrNameADirectory) {
    for (const char* name : {"UI/A", ".", "..", "/x", "a\\b", ""})
        EXPECT_THROW(ResourcePath::CheckFileName(name), ResourcePathError) << name;
    // The s suffix keeps the bytes after the NUL. A plain literal would end there and pass as the
    // valid name "a".
    EXPECT_THROW(ResourcePath::CheckFileName("a\0b"s), ResourcePathError);
    for (const char* name : {"UI_!_A", ".patchIndex", "language"}) EXPECT_NO_THROW(ResourcePath::CheckFileName(name)) << name;
}

TEST(ResourcePath, QuotesControlBytesVisibly) { EXPECT_EQ(ResourcePath::Quote("a\0b\n"s), "\"a\\x00b\\x0A\""); }

TEST(ResourcePath, SplitsNamesAndExtensions) {
    EXPECT_EQ(ResourcePath::LastSegment("UI/Dialog/Tip"), "Tip");
    EXPECT_EQ(ResourcePath::LastSegment("config"), "config");
    EXPECT_EQ(ResourcePath::Stem("language.txt"), "language");
    // Only the last extension is taken off.
    EXPECT_EQ(ResourcePath::Stem("a.prefab.json"), "a.prefab");
    EXPECT_EQ(ResourcePath::Stem("UI_!_A"), "UI_!_A");
    EXPECT_EQ(ResourcePath::Extension("language.txt"), "txt");
    EXPECT_EQ(ResourcePath::Extension("UI_!_A"), "");
}
