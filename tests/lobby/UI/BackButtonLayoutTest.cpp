#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

int Count(const std::string& text, const std::string& word) {
    int count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

// Each enabled back button closes a lobby screen on the back key, so a template carries at most one,
// and the screens that must not close that way (the board, the tutorial's screens, the message
// dialog, the client stack's screens) carry none.
TEST(BackButtonLayout, AtMostOnePerTemplateAndNoneWhereTheKeyMustNotClose) {
    const std::set<std::string> none = {"MainBoard", "LevelChoiceDialog", "HallShopBoard", "ItemUnlockTipDialog", "CommonDialog",
                                        "LocalizationBoard"};
    int templates = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / "UI")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        const int buttons = Count(text, "\"UI.MenuBackBtn\"");
        const std::string name = entry.path().stem().string();
        EXPECT_LE(buttons, none.count(name) ? 0 : 1) << entry.path();
        ++templates;
    }
    EXPECT_GT(templates, 0);
}

}  // namespace
