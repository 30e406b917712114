/*
 * Exercises typed settings: defaults, overrides from arguments and JSON files, retired keys and
 * the wording of errors. The keys are constants at namespace scope, and a Settings object holds
 * the overrides for them. Text from an argument or a file is checked against the type of its key
 * on the way in, so a later Get needs no error path. Failures arrive as SettingsError, and the
 * tests compare the messages because they are what a user sees.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Settings.h"
#include "engine/io/TempDir.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>

namespace {
// No test hands these keys to a Settings object before setting them by name, yet the names are
// accepted and "nope" is not. Defining the constants is what makes a key known, so they must exist
// before the first override is read.
const engine::Setting<std::int32_t> kRetries{"test.retries", 3};
const engine::Setting<bool> kVerbose{"test.verbose", false};
const engine::Setting<std::string> kAddress{"test.address", ""};
const engine::Setting<float> kRatio{"test.ratio", 0.5f};
// The list in braces holds the permitted values. They are compared exactly, so "On" is refused.
const engine::Setting<std::string> kMode{"test.mode", "off", {"off", "on"}};
const engine::RetiredSetting kOldAddress{"test.oldAddress", "set \"test.address\""};
}  // namespace

TEST(Settings, DefaultsThenOverridesByTypedKey) {
    engine::EngineOptions options = testing_support::FakeClockOptions();
    options.settings.SetFromArgument("test.retries=7");
    options.settings.Set("test.address", "http://example.test/a=b");
    options.settings.SetFromArgument("test.ratio=0.25");
    options.settings.SetFromArgument("test.mode=on");
    engine::Engine engine(std::move(options));
    // Get() without a Settings argument reads the options given to the engine above, so the engine
    // has to be alive here.
    EXPECT_EQ(kMode.Get(), "on");
    EXPECT_EQ(kRetries.Get(), 7);
    EXPECT_FALSE(kVerbose.Get());
    EXPECT_EQ(kAddress.Get(), "http://example.test/a=b");
    EXPECT_FLOAT_EQ(kRatio.Get(), 0.25f);
}

TEST(Settings, BadArgumentsNameTheKeyAndTheProblem) {
    engine::Settings settings;
    struct Case {
        const char* argument;
        const char* message;
    };
    const Case cases[] = {
        {"nope=1", "Unknown setting \"nope\""},
        {"test.retries=many", "Setting \"test.retries\" expects a 32-bit integer, not \"many\""},
        {"test.retries=99999999999", "Setting \"test.retries\" expects a 32-bit integer, not \"99999999999\""},
        {"test.verbose=yes", "Setting \"test.verbose\" expects true or false, not \"yes\""},
        {"test.ratio=1,5", "Setting \"test.ratio\" expects a number, not \"1,5\""},
        {"test.mode=On", "Setting \"test.mode\" expects one of \"off\" \"on\", not \"On\""},
        {"test.retries", "Expected key=value, not \"test.retries\""},
    };
    for (const Case& c : cases) {
        try {
            settings.SetFromArgument(c.argument);
            // Reached only when no exception was thrown. Without it a wrongly accepted argument
            // would pass unnoticed.
            ADD_FAILURE() << c.argument << " was accepted";
        } catch (const engine::SettingsError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // Two of the cases offered a bad value for this key, and one gave no value at all. None of
    // them may leave an override behind.
    EXPECT_FALSE(settings.IsOverridden("test.retries"));
}

namespace {
// A settings.json in a fresh temporary folder, removed afterwards.
class SettingsFile {
public:
    explicit SettingsFile(const std::string& text) {
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before anyone reads it.
        std::ofstream(dir_ / "settings.json") << text;
    }
    std::filesystem::path Path() const { return dir_ / "settings.json"; }

private:
    // Owns the folder, so a SettingsFile must stay in scope for as long as its path is being
    // loaded.
    const engine::io::TempDir dir_{"fk-settings"};
};
}  // namespace

TEST(Settings, FileOverridesDefaultsAndCommandLineOverridesFile) {
    SettingsFile file(R"({"test.retries": 9, "test.verbose": true, "test.ratio": 0.125, "test.address": "from file"})");
    engine::Settings settings;
    settings.LoadFile(file.Path());
    // Set after the file was loaded, and for a key the file also holds, so this value replaces
    // "from file" while the other three keep theirs.
    settings.SetFromArgument("test.address=from command line");
    EXPECT_EQ(settings.Get(kRetries), 9);
    EXPECT_TRUE(settings.Get(kVerbose));
    EXPECT_FLOAT_EQ(settings.Get(kRatio), 0.125f);
    EXPECT_EQ(settings.Get(kAddress), "from command line");
    // A missing file is not an error: a program may run without one.
    EXPECT_NO_THROW(settings.LoadFile(file.Path().parent_path() / "missing.json"));
}

TEST(Settings, ARetiredKeyIsIgnoredWithOneWarningNamingItsReplacement) {
    SettingsFile file(R"({"test.oldAddress": "https://old.example", "test.retries": 4})");
    testing_support::LogCapture log;
    engine::Settings settings;
    settings.LoadFile(file.Path());
    settings.SetFromArgument("test.oldAddress=5");
    EXPECT_EQ(settings.Get(kRetries), 4);
    EXPECT_FALSE(settings.IsOverridden("test.oldAddress"));
    // One warning for each use: the first from the file, the second from the argument. The
    // argument's 5 is dropped without any type check.
    EXPECT_EQ(log.Count("The setting \"test.oldAddress\" is no longer read: set \"test.address\""), 2);
    SettingsFile nested(R"({"test.oldAddress": {"a": 1}})");
    // A retired key excuses its value only when that is a plain one; an object under it is still
    // an error.
    EXPECT_THROW(settings.LoadFile(nested.Path()), engine::SettingsError);
}

TEST(Settings, BadFilesNameTheFileAndTheKey) {
    // The unfinished text ending in a colon and a space is 17 characters long, so column 17 is
    // where the input stops. The last case checks only the line, to show that line breaks are
    // counted. Text after the closing brace is refused with the same message as a top-level array.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"test.retries": [1]})", "Setting \"test.retries\" expects a 32-bit integer"},
        {R"({"test.address": 5})", "Setting \"test.address\" expects a text"},
        {R"({"test.verbose": "true"})", "Setting \"test.verbose\" expects true or false"},
        {R"({"test.retries": 1.5})", "Setting \"test.retries\" expects a 32-bit integer, not \"1.5\""},
        {R"({"nope": 1})", "Unknown setting \"nope\""},
        {R"([1, 2])", "expected one JSON object of keys and values"},
        {R"({"test.retries": 1} {})", "expected one JSON object of keys and values"},
        {R"({"test.retries": )", "settings.json: not valid JSON at line 1, column 17"},
        {"{\n  \"test.retries\" 1\n}", "settings.json: not valid JSON at line 2, column "},
    };
    for (const auto& [text, message] : cases) {
        SettingsFile file(text);
        engine::Settings settings;
        try {
            settings.LoadFile(file.Path());
            ADD_FAILURE() << text << " was accepted";
        } catch (const engine::SettingsError& error) {
            // Every message from a file starts with its path, so a user with several files knows
            // which one to open.
            EXPECT_THAT(error.what(), testing::HasSubstr(file.Path().string() + ": ")) << text;
            EXPECT_THAT(error.what(), testing::HasSubstr(message)) << text;
        }
    }
}
