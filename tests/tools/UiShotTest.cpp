/*
 * Runs the uishot tool as a child process and checks its exit status, its log and the PNG it
 * writes. The fixture makes a scratch directory that holds one small template, and the pictures go
 * there too. Tests that pass --assets render from that directory, while those without it use the
 * tool's own default and so cover the shipped screens and scenes. Since the two output streams are
 * joined, the log checks see the error stream as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/LocalFile.h"
#include "engine/io/TempDir.h"
#include "engine/render/Png.h"
#include "support/ToolRun.h"

using testing::HasSubstr;

namespace {

using Outcome = testing_support::ToolRun;

// Runs the uishot tool built beside this test binary over a scratch assets directory.
class UiShot : public testing::Test {
protected:
    // The template fills the left half with opaque red: its anchors run from 0 to 0.5 across and
    // over the full height, with nothing added to the size. The rest stays clear. The stream is a
    // temporary, so the file is closed before a tool run can read it.
    UiShot() {
        std::filesystem::create_directories(dir_ / "UI");
        std::ofstream(dir_ / "UI" / "Half.json") << R"({"layout": "template", "root": {"name": "Half",
          "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "Image", "fields": {"color": [1, 0, 0, 1]}}]}})";
    }

    static Outcome Run(const std::string& arguments) { return testing_support::RunBeside("uishot", arguments); }

    // This has to stay declared before dir_, whose initialiser asks it for the path.
    const engine::io::TempDir scratch_{"fk-uishot"};
    const std::filesystem::path dir_ = scratch_.Path();
};

}  // namespace

TEST_F(UiShot, RendersATemplateAtTheGivenSize) {
    const std::filesystem::path out = dir_ / "half.png";
    const Outcome run = Run("--assets " + dir_.string() + " --template UI/Half --size 60x40 --out " + out.string());
    ASSERT_EQ(run.status, 0) << run.output;
    engine::render::PngImage image = engine::render::Png::Decode(engine::io::LocalFile::Read(out), out.string());
    ASSERT_EQ(image.width, 60);
    ASSERT_EQ(image.height, 40);
    // Both indexes fall in the first row of 60 pixels. The red half covers columns 0 to 29, so 10
    // is inside it and 50 is outside.
    EXPECT_EQ(image.pixels[10], (engine::gui::Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.pixels[50], (engine::gui::Color32{153, 153, 153, 255})) << "the checker where the template is clear";
}

TEST_F(UiShot, ExplainsWhatItCannotDo) {
    const std::string assets = "--assets " + dir_.string() + " ";
    // The output name is relative, so a run that wrongly got as far as writing would leave x.png
    // in the working directory. "9000x10" can be read but is too large and gets the range message,
    // whereas "10" and "0x10" count as unreadable.
    const std::pair<std::string, std::string> usage[] = {
        {"--out x.png", "Give one of --template and --scene"},
        {"--template UI/Half", "--out needs a file"},
        {"--template UI/Half --size 10 --out x.png", "--size cannot read \"10\""},
        {"--template UI/Half --size 0x10 --out x.png", "--size cannot read \"0x10\""},
        {"--template UI/Half --size 9000x10 --out x.png", "--size needs sides from 1 to 8192"},
        {"--template UI/Half --safe-area 0,0,10 --out x.png", "--safe-area cannot read \"0,0,10\""},
        {"--template UI/Half --frames -1 --out x.png", "--frames needs a whole number of at least 0"},
        {"--bogus", "Unknown option \"--bogus\""},
    };
    for (const auto& [arguments, message] : usage) {
        const Outcome run = Run(assets + arguments);
        // Status 2 stands for a bad command line; the cases after this loop are well-formed
        // requests that fail in the work itself and end with 1.
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.output, HasSubstr(message)) << arguments;
    }
    const Outcome missing = Run(assets + "--template UI/Nothing --out " + (dir_ / "x.png").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.output, HasSubstr("There is no template \"UI/Nothing\""));
    std::filesystem::create_directories(dir_ / "Scenes");
    // The text breaks off inside a key, so it cannot be parsed as JSON.
    std::ofstream(dir_ / "Scenes" / "Cut.json") << R"({"layout": "scene", "root)";
    const std::filesystem::path cutShot = dir_ / "cut.png";
    const Outcome cut = Run(assets + "--scene Cut --out " + cutShot.string());
    EXPECT_EQ(cut.status, 1);
    EXPECT_THAT(cut.output, HasSubstr("uishot: Error while building scene \"Cut\""));
    // A failed build must not leave a picture behind that could pass for a result.
    EXPECT_FALSE(std::filesystem::exists(cutShot));

    const Outcome help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("usage: uishot (--template PATH | --scene NAME)"));
}

TEST_F(UiShot, RendersTheShippedMessageSettingShopAndMetaScreens) {
    for (const char* name : {"UI/CommonDialog", "UI/CommonTip", "UI/SettingDialog", "UI/LocalizationBoard", "UI/StaminaDialog",
                             "UI/PiggyBankDialog", "UI/HallShopBoard", "UI/Dialog/ItemUnlockTipDialog", "UI/RestaurantLvmaxDialog",
                             "UI/RestaurantUnlockDialog", "UI/RestaurantUpgradeDialog", "UI/AchievementDialog",
                             "UI/DailyBonusDialog", "UI/LevelChoiceDialog", "UI/LevelChoiceCompleteDialog",
                             "UI/ShopDialog"}) {
        // The same file is reused for each template. The ASSERT on the status leaves the test at
        // the first failure, so an older picture is not decoded in place of a missing one.
        const std::filesystem::path out = dir_ / "shot.png";
        const Outcome run = Run(std::string("--template ") + name + " --size 750x1334 --out " + out.string());
        ASSERT_EQ(run.status, 0) << name << ": " << run.output;
        // Checked apart from the status, because a run may log an error and still end with 0.
        EXPECT_THAT(run.output, testing::Not(HasSubstr("[error]"))) << name;
        engine::render::PngImage image = engine::render::Png::Decode(engine::io::LocalFile::Read(out), out.string());
        EXPECT_EQ(image.width, 750) << name;
        EXPECT_EQ(image.height, 1334) << name;
    }
}

TEST_F(UiShot, ShowsTheDimmingBackdropOverTheCheckerAndTheToastWithItsSample) {
    const auto shoot = [this](const char* name) {
        const std::filesystem::path out = dir_ / "shot.png";
        const Outcome run = Run(std::string("--template ") + name + " --size 375x667 --out " + out.string());
        // An ASSERT cannot be used here: it returns without a value, and this lambda returns the
        // image.
        EXPECT_EQ(run.status, 0) << name << ": " << run.output;
        return engine::render::Png::Decode(engine::io::LocalFile::Read(out), out.string());
    };
    const engine::render::PngImage backdrop = shoot("UI/AlphaBG");
    // Pixels 0 and 16 of the top row fall on a light and a dark square. The limits below are the
    // greys without a backdrop, 204 and 153, so each square must come out darker while the two
    // still differ.
    const engine::gui::Color32 light = backdrop.pixels[0], dark = backdrop.pixels[16];
    EXPECT_NE(light, dark) << "the checker still shows";
    EXPECT_LT(light.r, 204) << "and is dimmed";
    EXPECT_LT(dark.r, 153);

    // Neither the checker nor the tip's box is that bright: only its text.
    const engine::render::PngImage tip = shoot("UI/CommonTip");
    int ink = 0;
    // Each comparison adds 0 or 1, which makes ink the number of pixels with red above 230.
    for (const engine::gui::Color32& pixel : tip.pixels) ink += pixel.r > 230;
    EXPECT_GT(ink, 0) << "the toast shows a text";
}

TEST_F(UiShot, RendersTheLobbyAtThePortraitSizes) {
    for (const char* size : {"750x1334", "1080x2400"}) {
        const std::filesystem::path out = dir_ / "lobby.png";
        // Long enough for the shop buttons to show their state: their texts come from the boot's dictionaries.
        const Outcome run = Run(std::string("--scene Lobby --frames 120 --size ") + size + " --out " + out.string());
        ASSERT_EQ(run.status, 0) << size << ": " << run.output;
        // The lobby is reached through the boot scene, which has to load even though the command
        // line names just Lobby.
        EXPECT_THAT(run.output, HasSubstr("Scene \"Boot\" loaded")) << size;
        // The lobby must be what is shown, so the level that a first run leads to may not have
        // been loaded.
        EXPECT_THAT(run.output, testing::Not(HasSubstr("Scene \"Restaurant\" loaded"))) << size << ": the first run's level";
        EXPECT_THAT(run.output, testing::Not(HasSubstr("[error]"))) << size;
        EXPECT_TRUE(std::filesystem::exists(out)) << size;
    }
}

TEST_F(UiShot, EntersALevelOfTheTablesAndNamesAnUnknownOne) {
    const std::filesystem::path out = dir_ / "level.png";
    // No size is given, so this also covers the default one; the picture is checked for existence
    // alone.
    const Outcome run = Run("--scene Restaurant --level 10101 --frames 30 --out " + out.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Scene \"Restaurant\" loaded"));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("[error]")));
    EXPECT_TRUE(std::filesystem::exists(out));

    const std::filesystem::path none = dir_ / "none.png";
    const Outcome unknown = Run("--scene Restaurant --level 10104 --out " + none.string());
    // The id is well-formed and its absence shows when the tables are consulted, hence 1. The
    // lobby request below is wrong as a command line, hence 2.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_THAT(unknown.output, HasSubstr("uishot: There is no level 10104 in the level tables"));
    EXPECT_FALSE(std::filesystem::exists(none));

    const Outcome lobby = Run("--scene Lobby --level 10101 --out " + none.string());
    EXPECT_EQ(lobby.status, 2);
    EXPECT_THAT(lobby.output, HasSubstr("--level goes with --scene Restaurant"));
}
