#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Settings.h"

namespace {
const engine::Setting<std::int32_t> kRetries{"test.retries", 3};
const engine::Setting<bool> kVerbose{"test.verbose", false};
const engine::Setting<std::string> kAddress{"test.address", ""};
const engine::Setting<float> kRatio{"test.ratio", 0.5f};
}  // namespace

TEST(Settings, DefaultsThenOverridesByTypedKey) {
    engine::EngineOptions options = engine_test::TestOptions();
    options.settings.SetFromArgument("test.retries=7");
    options.settings.Set("test.address", "http://example.test/a=b");
    options.settings.SetFromArgument("test.ratio=0.25");
    engine::Engine engine(std::move(options));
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
        {"test.retries", "Expected key=value, not \"test.retries\""},
    };
    for (const Case& c : cases) {
        try {
            settings.SetFromArgument(c.argument);
            ADD_FAILURE() << c.argument << " was accepted";
        } catch (const engine::SettingsError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_FALSE(settings.IsOverridden("test.retries"));
}
