/*
 * Checks the cutting of a path down to the part below its nearest resources folder, with or
 * without the file extension. There is no result if no such folder is found, or if it lies too far
 * up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/widgets/PathUtil.h"

using ZOdirid::UI::PathUtil;

namespace {

struct PathCase {
    const char* path;
    bool withExt;
    std::optional<std::string> expected;
};

}  // namespace

TEST(PathUtil, GivesThePathBelowTheNearestResourcesFolder) {
    // The folder name need only end in "Resources", and the last such folder wins. The extension
    // starts at the last dot of the file name, so "Script.Text.json" keeps ".Text" and the dot in
    // "v1.2" is left alone. A file called "Resources.txt" is not a folder.
    const PathCase cases[] = {
        {"Assets/Resources/UI/MainBoard.prefab", true, "UI/MainBoard.prefab"},
        {"Assets/Resources/UI/MainBoard.prefab", false, "UI/MainBoard"},
        {"/home/dev/Game/Assets/Resources/UI/MainBoard.prefab", false, "UI/MainBoard"},
        {"Assets/Resources/Audio/BGM1", false, "Audio/BGM1"},
        {"Assets/Resources/Texts/Script.Text.json", false, "Texts/Script.Text"},
        {"Assets/Resources/v1.2/Readme", false, "v1.2/Readme"},
        {"Assets/Resources/UI/Resources/Tip.prefab", true, "Tip.prefab"},
        {"Assets/MyResources/Tip.prefab", false, "Tip"},
        {"Resources/Tip.prefab", true, "Tip.prefab"},
        {"Assets/UI/Tip.prefab", true, std::nullopt},
        {"/Resources.txt", true, std::nullopt},
        {"Tip.prefab", true, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(PathUtil::GetResourcePath(c.path, c.withExt), c.expected) << c.path << (c.withExt ? " with" : " without");
}

TEST(PathUtil, GivesUpAfterAHundredFolders) {
    std::string deep = "Resources";
    for (int i = 0; i < 100; ++i) deep += "/d";
    EXPECT_EQ(PathUtil::GetResourcePath(deep + "/f.txt", true), std::nullopt);
    // Cutting the last "/d" leaves 99 folders, which is still within reach. The expected text
    // skips the 10 characters of "Resources/" and leaves out those last two, hence 10 + 2 = 12.
    EXPECT_EQ(PathUtil::GetResourcePath(deep.substr(0, deep.size() - 2) + "/f.txt", false),
              std::string(deep.substr(10, deep.size() - 12)) + "/f");
}
