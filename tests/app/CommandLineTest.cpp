#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gui/Screen.h"
#include "engine/io/LocalFile.h"
#include "engine/io/TempDir.h"
#include "engine/render/Png.h"
#include "support/TestMain.h"

using testing::HasSubstr;
using testing::Not;

namespace {

struct Outcome {
    int status;
    std::string output;  // stdout and stderr together
};

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the game executable built beside this test binary.
class Game : public testing::Test {
protected:
    Outcome Start(const std::string& arguments, const std::string& environment = "") const {
        const std::filesystem::path game = std::filesystem::path(testing_support::SelfPath()).parent_path() / "fourkitchens";
        // A game that does not stop on its own must not hang the test run.
        const std::string command = "env " + environment + " timeout 60 " + Quoted(game.string()) + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return {-1, "cannot start " + command};
        std::string output;
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    const engine::io::TempDir scratch_{"fk-app"};
    const std::filesystem::path home_ = scratch_.Path();
};

}  // namespace

TEST_F(Game, BadCommandLinesExplainAndExitWithTwo) {
    const std::pair<std::string, std::string> cases[] = {
        {"--bogus", "Unknown option \"--bogus\""},
        {"stray", "Unknown option \"stray\""},
        {"--frames", "--frames needs a value"},
        {"--frames ten", "--frames needs a whole number of at least 0, not \"ten\""},
        {"--data /no/such/dir", "Data directory \"/no/such/dir\" does not exist"},
        {"--assets /no/such/dir", "Assets directory \"/no/such/dir\" does not exist"},
        {"--set nonsense=1", "Unknown setting \"nonsense\""},
        {"--set streamingAssetsDir", "Expected key=value, not \"streamingAssetsDir\""},
        {"--screenshot", "--screenshot needs a value"},
        {"--size 540", "A screen size is WxH with whole numbers from 1 to 16384 (as 540x960), not \"540\""},
        {"--size 0x960", "not \"0x960\""},
        {"--safe-area 0,0,540", "A safe area is x,y,w,h in pixels from the bottom-left, w and h not negative"},
        {"--safe-area 0,0,-1,900", "not \"0,0,-1,900\""},
        {"--set screenSize=big", "The setting \"screenSize\": A screen size is WxH"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome run = Start("--data " + Quoted(home_.string()) + " " + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.output, HasSubstr(message)) << arguments;
    }
}

TEST_F(Game, HelpListsOptionsAndResolvedDirectoriesWithoutMakingThem) {
    const Outcome run = Start("--help --set streamingAssetsDir=/srv/stream", "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--headless", "--frames N", "--data DIR", "--assets DIR", "--screenshot FILE", "--size WxH", "--safe-area RECT",
          "--set key=value", "--help"})
        EXPECT_THAT(run.output, HasSubstr(option));
    EXPECT_THAT(run.output, HasSubstr("Data directory: " + (home_ / "fourkitchens").string()));
    EXPECT_THAT(run.output, HasSubstr("Streaming assets: /srv/stream"));
    EXPECT_FALSE(std::filesystem::exists(home_ / "fourkitchens"));
}

TEST_F(Game, HeadlessRunBootsIntoLobbyAndStopsAfterFrames) {
    const Outcome run = Start("--headless --frames 3", "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[info] Scene \"Boot\" loaded"));
    EXPECT_THAT(run.output, HasSubstr("[info] Scene \"Lobby\" loaded"));
    EXPECT_THAT(run.output, HasSubstr("客户端初始化结束"));
    EXPECT_THAT(run.output, Not(HasSubstr("[error]")));
    EXPECT_TRUE(std::filesystem::is_directory(home_ / "fourkitchens"));
}

TEST_F(Game, ScreenshotWritesTheLastFrameAtTheScreenSize) {
    const std::filesystem::path shot = home_ / "shot.png";
    const Outcome run = Start("--headless --frames 2 --screenshot " + Quoted(shot.string()),
                              "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    engine::render::PngImage image = engine::render::Png::Decode(engine::io::LocalFile::Read(shot), shot.string());
    EXPECT_EQ(image.width, engine::gui::Screen::kDefaultWidth);
    EXPECT_EQ(image.height, engine::gui::Screen::kDefaultHeight);

    const Outcome sized = Start("--headless --frames 1 --size 300x400 --screenshot " + Quoted(shot.string()),
                                "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(sized.status, 0) << sized.output;
    image = engine::render::Png::Decode(engine::io::LocalFile::Read(shot), shot.string());
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(image.height, 400);

    const Outcome unwritable = Start("--headless --frames 1 --screenshot /no/such/dir/shot.png",
                                     "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_THAT(unwritable.output, HasSubstr("Cannot write the picture \"/no/such/dir/shot.png\""));
}

TEST_F(Game, RetiredSettingsStartTheGameWithAWarningNamingTheirReplacement) {
    {
        std::FILE* file = std::fopen((home_ / "settings.json").c_str(), "w");
        std::fputs(R"({"checkUpdateUrl": "https://old.example/check", "versionCode": 3})", file);
        std::fclose(file);
    }
    const Outcome run = Start("--headless --frames 1 --set udid=abc --data " + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("The setting \"checkUpdateUrl\" is no longer read: the update check goes to the "
                                      "platform service; set \"platformServiceUrl\""));
    EXPECT_THAT(run.output, HasSubstr("The setting \"versionCode\" is no longer read"));
    EXPECT_THAT(run.output, HasSubstr("The setting \"udid\" is no longer read"));
}

TEST_F(Game, AMissingBuiltInClientConfigStopsTheStartBeforeTheSaves) {
    const std::filesystem::path assets = home_ / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy_file(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / "DESKey.json", assets / "DESKey.json");
    const std::filesystem::path data = home_ / "data";
    std::filesystem::create_directories(data);
    Outcome run = Start("--headless --frames 1 --assets " + Quoted(assets.string()) + " --data " + Quoted(data.string()));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("The built-in resource \"ClientConfig\" is missing"));
    {
        std::FILE* file = std::fopen((assets / "ClientConfig.txt").c_str(), "w");
        std::fputs("not a cipher text", file);
        std::fclose(file);
    }
    run = Start("--headless --frames 1 --assets " + Quoted(assets.string()) + " --data " + Quoted(data.string()));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("The built-in resource \"ClientConfig\" cannot be deciphered"));
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.db"));
}

TEST_F(Game, SettingsFileInDataDirectoryIsReadAndCheckedFirst) {
    {
        std::FILE* file = std::fopen((home_ / "settings.json").c_str(), "w");
        std::fputs(R"({"streamingAssetsDir": 5})", file);
        std::fclose(file);
    }
    const Outcome run = Start("--help --data " + Quoted(home_.string()));
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr("settings.json: Setting \"streamingAssetsDir\" expects a text"));

    std::FILE* file = std::fopen((home_ / "settings.json").c_str(), "w");
    std::fputs(R"({"streamingAssetsDir": "/from/file"})", file);
    std::fclose(file);
    EXPECT_THAT(Start("--help --data " + Quoted(home_.string())).output, HasSubstr("Streaming assets: /from/file"));
    EXPECT_THAT(Start("--help --set streamingAssetsDir=/from/line --data " + Quoted(home_.string())).output,
                HasSubstr("Streaming assets: /from/line"));
}
