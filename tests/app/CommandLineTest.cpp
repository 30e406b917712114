/*
 * Tests the game from the outside by running the built executable through a shell and judging its
 * exit status, its output and the files it leaves. Status 0 means a good run, 2 a command line or
 * settings file that cannot be accepted, and 1 a failure after that point. The fixture gives every
 * test its own scratch directory, which serves as the data directory or as the parent of one, so
 * runs within a test share saves while separate tests do not. The tests about saves read the
 * SQLite store directly and compare it before and after a failing start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/gui/Screen.h"
#include "engine/io/LocalFile.h"
#include "engine/io/TempDir.h"
#include "engine/render/Png.h"
#include "support/TestMain.h"
#include "support/ToolRun.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Outcome = testing_support::ToolRun;

// Inside single quotes the shell takes every character literally except the quote itself, so that
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs the game executable built beside this test binary.
class Game : public testing::Test {
protected:
    // Both parameters go into the shell line as they are, so callers must quote paths themselves.
    // With an empty environment, env just runs the command. When the time runs out, timeout exits
    // with 124, a status none of the tests expects, so a hang shows up as a failure.
    Outcome Start(const std::string& arguments, const std::string& environment = "") const {
        const std::filesystem::path game = std::filesystem::path(testing_support::SelfPath()).parent_path() / "fourkitchens";
        // A game that does not stop on its own must not hang the test run.
        return testing_support::RunCommand("env " + environment + " timeout 60 " + Quoted(game.string()) + " " + arguments);
    }

    // Must stay declared before home_, because members are initialised in declaration order and
    // home_ takes its path from it.
    const engine::io::TempDir scratch_{"fk-app"};
    const std::filesystem::path home_ = scratch_.Path();
};

}  // namespace

// A mistake in the arguments must end the run with 2, apart from the 1 of a start that fails
// later, and the message must quote the offending text.
TEST_F(Game, BadCommandLinesExplainAndExitWithTwo) {
    // The cases sit at the edges of the rules: 10000001 is one past the largest frame count, 0x960
    // is a width of zero and not a hexadecimal number, and a safe area starting at x 600 lies past
    // the right edge of a screen 540 wide.
    const std::pair<std::string, std::string> cases[] = {
        {"--bogus", "Unknown option \"--bogus\""},
        {"stray", "Unknown option \"stray\""},
        {"--frames", "--frames needs a value"},
        {"--frames ten", "--frames needs a whole number from 0 to 10000000, not \"ten\""},
        {"--frames 10000001", "--frames needs a whole number from 0 to 10000000, not \"10000001\""},
        {"--data /no/such/dir", "Data directory \"/no/such/dir\" does not exist"},
        {"--assets /no/such/dir", "Assets directory \"/no/such/dir\" does not exist"},
        {"--assets /dev/null", "Assets directory \"/dev/null\" is not a directory"},
        {"--set nonsense=1", "Unknown setting \"nonsense\""},
        {"--set streamingAssetsDir", "Expected key=value, not \"streamingAssetsDir\""},
        {"--screenshot", "--screenshot needs a value"},
        {"--size 540", "A screen size is WxH with whole numbers from 1 to 16384 (as 540x960), not \"540\""},
        {"--size 0x960", "not \"0x960\""},
        {"--safe-area 0,0,540", "A safe area is x,y,w,h in pixels from the bottom-left, w and h not negative"},
        {"--safe-area 0,0,-1,900", "not \"0,0,-1,900\""},
        {"--set screenSize=big", "The setting \"screenSize\": A screen size is WxH"},
        {"--headless --safe-area 600,0,100,100", "the safe area 600,0,100,100 lies wholly outside the 540x960 screen"},
        {"--set resourceRequestSeconds=nan", "Setting \"resourceRequestSeconds\" expects a number from 0.001 to 86400"},
        {"--set resourceRequestSeconds=inf", "not \"inf\""},
        {"--set bundleMaxFileBytes=-1", "Setting \"bundleMaxFileBytes\" expects a 64-bit integer from 1 to 1099511627776"},
    };
    for (const auto& [arguments, message] : cases) {
        // The valid --data comes first, so in the case that passes its own --data the expected
        // message also shows that the later value is the one checked.
        const Outcome run = Start("--data " + Quoted(home_.string()) + " " + arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_THAT(run.output, HasSubstr(message)) << arguments;
    }
}

// Without --data the directory is derived from XDG_DATA_HOME by adding fourkitchens, which the
// help text must show already resolved.
TEST_F(Game, HelpListsOptionsAndResolvedDirectoriesWithoutMakingThem) {
    const Outcome run = Start("--help --set streamingAssetsDir=/srv/stream", "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--headless", "--frames N", "--data DIR", "--assets DIR", "--screenshot FILE", "--size WxH", "--safe-area RECT",
          "--set key=value", "--help"})
        EXPECT_THAT(run.output, HasSubstr(option));
    EXPECT_THAT(run.output, HasSubstr("Data directory: " + (home_ / "fourkitchens").string()));
    EXPECT_THAT(run.output, HasSubstr("Assets directory: "));
    EXPECT_THAT(run.output, HasSubstr("Streaming assets: /srv/stream (optional; it does not exist)"));
    // Asking for help has to leave the disk untouched; the headless run in the next test is what
    // creates this directory.
    EXPECT_FALSE(std::filesystem::exists(home_ / "fourkitchens"));
}

// Starts with no data directory at all, so this covers a first launch: both scenes must load
// within three frames.
TEST_F(Game, HeadlessRunBootsIntoLobbyAndStopsAfterFrames) {
    const Outcome run = Start("--headless --frames 3", "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[info] Scene \"Boot\" loaded"));
    EXPECT_THAT(run.output, HasSubstr("[info] Scene \"Lobby\" loaded"));
    EXPECT_THAT(run.output, HasSubstr("客户端初始化结束"));
    // One error line anywhere in the log fails the test, even when the exit status is 0.
    EXPECT_THAT(run.output, Not(HasSubstr("[error]")));
    EXPECT_TRUE(std::filesystem::is_directory(home_ / "fourkitchens"));
}

// Covers the default size, a size given on the command line and a path that cannot be written.
TEST_F(Game, ScreenshotWritesTheLastFrameAtTheScreenSize) {
    const std::filesystem::path shot = home_ / "shot.png";
    const Outcome run = Start("--headless --frames 2 --screenshot " + Quoted(shot.string()),
                              "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    engine::render::PngImage image = engine::render::Png::Decode(engine::io::LocalFile::Read(shot), shot.string());
    EXPECT_EQ(image.width, engine::gui::Screen::kDefaultWidth);
    EXPECT_EQ(image.height, engine::gui::Screen::kDefaultHeight);

    // Writes to the same path as the first run, so reading 300x400 afterwards also proves that the
    // old picture was replaced.
    const Outcome sized = Start("--headless --frames 1 --size 300x400 --screenshot " + Quoted(shot.string()),
                                "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(sized.status, 0) << sized.output;
    image = engine::render::Png::Decode(engine::io::LocalFile::Read(shot), shot.string());
    EXPECT_EQ(image.width, 300);
    EXPECT_EQ(image.height, 400);

    // The option itself is well formed and the failure comes from writing the file, hence status 1
    // and not 2.
    const Outcome unwritable = Start("--headless --frames 1 --screenshot /no/such/dir/shot.png",
                                     "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_THAT(unwritable.output, HasSubstr("Cannot write the picture \"/no/such/dir/shot.png\""));
}

// Old settings must not stop the game. The three names reach it by two routes, two through
// settings.json and one through --set, and each has to be reported.
TEST_F(Game, RetiredSettingsStartTheGameWithAWarningNamingTheirReplacement) {
    {
        // The file is closed before the game starts, since buffered text might not have reached
        // the disk until then.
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

// Tries the config first as missing and then as unreadable; each has its own message, and both
// must end the start before a save store exists.
TEST_F(Game, AMissingBuiltInClientConfigStopsTheStartBeforeTheSaves) {
    const std::filesystem::path assets = home_ / "assets";
    std::filesystem::create_directories(assets);
    // DESKey.json is the one asset supplied, so that the start gets as far as looking for
    // ClientConfig.
    std::filesystem::copy_file(std::filesystem::path(FK_SOURCE_ASSETS_DIR) / "DESKey.json", assets / "DESKey.json");
    const std::filesystem::path data = home_ / "data";
    std::filesystem::create_directories(data);
    Outcome run = Start("--headless --frames 1 --assets " + Quoted(assets.string()) + " --data " + Quoted(data.string()));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("The built-in resource \"ClientConfig\" is missing"));
    {
        // Now the resource exists but holds plain text, which moves the failure from finding it to
        // deciphering it.
        std::FILE* file = std::fopen((assets / "ClientConfig.txt").c_str(), "w");
        std::fputs("not a cipher text", file);
        std::fclose(file);
    }
    run = Start("--headless --frames 1 --assets " + Quoted(assets.string()) + " --data " + Quoted(data.string()));
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("The built-in resource \"ClientConfig\" cannot be deciphered"));
    // Checked after both runs, so it covers both: neither attempt may create the store.
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.db"));
}

// The settings file is checked even for --help, because the directories that the help prints
// depend on it.
TEST_F(Game, SettingsFileInDataDirectoryIsReadAndCheckedFirst) {
    {
        // A number stands where a text is expected: the JSON is valid, and the type is what gets
        // refused.
        std::FILE* file = std::fopen((home_ / "settings.json").c_str(), "w");
        std::fputs(R"({"streamingAssetsDir": 5})", file);
        std::fclose(file);
    }
    const Outcome run = Start("--help --data " + Quoted(home_.string()));
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr("settings.json: Setting \"streamingAssetsDir\" expects a text"));

    // Mode w empties the file first, so nothing of the refused setting remains.
    std::FILE* file = std::fopen((home_ / "settings.json").c_str(), "w");
    std::fputs(R"({"streamingAssetsDir": "/from/file"})", file);
    std::fclose(file);
    EXPECT_THAT(Start("--help --data " + Quoted(home_.string())).output, HasSubstr("Streaming assets: /from/file"));
    // With the same key in both places the command line wins over the file.
    EXPECT_THAT(Start("--help --set streamingAssetsDir=/from/line --data " + Quoted(home_.string())).output,
                HasSubstr("Streaming assets: /from/line"));
}

TEST_F(Game, ABrokenSettingsFileIsNamedWithItsPlace) {
    const std::filesystem::path file = home_ / "settings.json";
    std::FILE* out = std::fopen(file.c_str(), "w");
    std::fputs("{\n  \"versionCode\": 3,\n  \"checkUpdateUrl\" \"x\"\n}", out);
    std::fclose(out);
    Outcome run = Start("--help --data " + Quoted(home_.string()));
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr(file.string() + ": not valid JSON at line 3, column "));

    // The file has to go first, because a directory cannot be created under a name that is in use.
    // A directory in its place needs a message of its own, not a JSON error.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    run = Start("--help --data " + Quoted(home_.string()));
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, HasSubstr(file.string() + ": a directory, not a settings file"));
}

namespace {

// Every stored key with its value's bytes.
std::map<std::string, std::string> StoredValues(const std::filesystem::path& store) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    // Opened read-only so that looking at the saves cannot change them or create a missing store.
    // A store that cannot be opened or queried gives an empty map, which would equal another empty
    // one, so callers should first make sure that their reference map holds something.
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        // The cast makes the comparison one of raw bytes, whatever type SQLite stored the value
        // as. If preparing fails, rows stays null, which the loop checks and sqlite3_finalize
        // accepts.
        sqlite3_prepare_v2(db, "SELECT key, CAST(value AS BLOB) FROM prefs", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW)
            values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                std::string(static_cast<const char*>(sqlite3_column_blob(rows, 1)),
                            static_cast<std::size_t>(sqlite3_column_bytes(rows, 1)));
        sqlite3_finalize(rows);
    }
    // Needed even when opening failed, since SQLite usually hands out a handle in that case too.
    sqlite3_close(db);
    return values;
}

void Truncate(const std::filesystem::path& file, std::uintmax_t bytes) { std::filesystem::resize_file(file, bytes); }

}  // namespace

// Makes real saves with one good run, then starts the game repeatedly with a damaged asset or a
// wrong key. Every such start must exit with 1, name its cause and leave the stored bytes as they
// were.
TEST_F(Game, AFaultyStartExitsWithOneAndLeavesEverySavedValueAsItWas) {
    const std::filesystem::path data = home_ / "data";
    std::filesystem::create_directory(data);
    const std::string dataOption = "--headless --frames 3 --data " + Quoted(data.string());
    ASSERT_EQ(Start(dataOption).status, 0);
    const std::map<std::string, std::string> saved = StoredValues(data / "prefs.db");
    // Without this check, two empty maps would compare equal below and the test would prove
    // nothing.
    ASSERT_FALSE(saved.empty());

    const std::filesystem::path shipped = FK_SOURCE_ASSETS_DIR;
    // A case either damages the asset copy or passes faulty settings; damage is null for the
    // latter.
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path& assets)> damage;
        std::string arguments;
        std::string message;
    } cases[] = {
        {"a cut table", [](const auto& assets) { Truncate(assets / "Tables/AchievementConfig.json", 200); }, "",
         "A built-in table cannot be read, so the game does not start and leaves the saves as they are: "
         "AchievementConfig ("},
        {"a cut boot scene", [](const auto& assets) { Truncate(assets / "Scenes/Boot.json", 300); }, "",
         "Error while building scene \"Boot\": The layout \"Scenes/Boot\""},
        {"a cut lobby scene", [](const auto& assets) { Truncate(assets / "Scenes/Lobby.json", 300); }, "",
         "Error while building scene \"Lobby\": The layout \"Scenes/Lobby\""},
        {"an empty assets directory", [](const auto& assets) { std::filesystem::remove_all(assets / "Scenes"); }, "",
         "Error while building scene \"Boot\": The scene layout \"Scenes/Boot\" does not exist"},
        {"a key too short", nullptr, "--set aesKey=short",
         "The settings aesKey and aesIV cannot cipher the saves: an AES key must be 16, 24 or 32 bytes long, not 5"},
        {"a key of the right length that did not make the saves", nullptr, "--set aesKey=zzzzzzzzzzzzzzz%",
         "The settings aesKey and aesIV cannot read the saves: they were made with other key material"},
        {"a DES key too short", nullptr, "--set desKey=abc", "The settings desKey and desIV cannot cipher the saves"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path assets = home_ / "assets";
        // Each case gets a fresh copy of the shipped assets, so the damage of one neither reaches
        // the next nor touches the source directory.
        std::filesystem::remove_all(assets);
        std::filesystem::copy(shipped, assets, std::filesystem::copy_options::recursive);
        if (c.damage) c.damage(assets);
        const Outcome run = Start(dataOption + " --assets " + Quoted(assets.string()) + " " + c.arguments);
        EXPECT_EQ(run.status, 1) << c.what << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr("fourkitchens: " + c.message)) << c.what;
        // Compares the whole map, so an added, removed or rewritten key fails as well as a changed
        // value.
        EXPECT_EQ(StoredValues(data / "prefs.db"), saved) << c.what;
    }
}

// A umask of 000 removes no permission bits, so the modes found are the ones the game asked for
// itself and not a result of the user's settings.
TEST_F(Game, FilesItMakesAreThePlayersAloneWhateverTheUmask) {
    // Neither missing nor share exists yet, so the game has to create each level of the path, and
    // each is checked below.
    const std::filesystem::path xdg = home_ / "missing" / "share";
    const std::filesystem::path game = std::filesystem::path(testing_support::SelfPath()).parent_path() / "fourkitchens";
    // Killed while it runs, it leaves its WAL file behind to be looked at (the store holds its lock
    // alone, so SQLite keeps the WAL index in memory and makes no SHM file).
    const std::string command = "sh -c 'umask 000; XDG_DATA_HOME=" + xdg.string() + " timeout -s KILL 4 " +
                                game.string() + " --headless' >/dev/null 2>&1";
    // The status is ignored because the run is meant to be killed: with no --frames it would not
    // end by itself, and the four seconds are its time to create the files.
    std::system(command.c_str());
    const std::filesystem::path data = xdg / "fourkitchens";
    const std::pair<std::filesystem::path, std::filesystem::perms> expected[] = {
        {home_ / "missing", std::filesystem::perms::owner_all},
        {xdg, std::filesystem::perms::owner_all},
        {data, std::filesystem::perms::owner_all},
        {data / "Update", std::filesystem::perms::owner_all},
        {data / "prefs.db", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
        {data / "prefs.db-wal", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write},
    };
    for (const auto& [path, perms] : expected) {
        // Stops at a path that does not exist, as there are no permissions to compare for it.
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(std::filesystem::status(path).permissions(), perms) << path;
    }
}

// An id that is a number but not in the tables fails with 1 after the command line was accepted,
// and must leave the saves made by the first run alone.
TEST_F(Game, ALevelEntryOfAnIdTheTablesLackNamesItAndLeavesTheSaves) {
    const std::filesystem::path data = home_ / "data";
    std::filesystem::create_directory(data);
    const std::string dataOption = "--headless --frames 3 --data " + Quoted(data.string());
    ASSERT_EQ(Start(dataOption).status, 0);
    const std::map<std::string, std::string> saved = StoredValues(data / "prefs.db");
    // A sub-level past the third, a restaurant past the fourth, and an id with no restaurant at all.
    for (const char* id : {"10104", "50101", "99", "0"}) {
        const Outcome run = Start(dataOption + " --level " + id);
        EXPECT_EQ(run.status, 1) << id << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(std::string("fourkitchens: There is no level ") + id + " in the level tables"));
        EXPECT_EQ(StoredValues(data / "prefs.db"), saved) << id;
    }
    // A word is not an id at all, so it is refused as a bad argument with 2 before any table
    // matters.
    const Outcome word = Start(dataOption + " --level first");
    EXPECT_EQ(word.status, 2);
    EXPECT_THAT(word.output, HasSubstr("--level needs a level id, not \"first\""));
}

// Runs 20 frames where the plain boot test needs 3, because the Restaurant scene has to load after
// the boot as well. The Lobby line shows that the normal start is not skipped.
TEST_F(Game, ALevelEntryStartsThatLevelAfterTheBoot) {
    const Outcome run = Start("--headless --frames 20 --level 20101", "XDG_DATA_HOME=" + Quoted(home_.string()));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[info] Scene \"Lobby\" loaded"));
    EXPECT_THAT(run.output, HasSubstr("[info] Scene \"Restaurant\" loaded"));
    EXPECT_THAT(run.output, Not(HasSubstr("[error]")));
}
