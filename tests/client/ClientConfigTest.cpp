/*
 * Checks how ClientConfig combines its native, server and third layers into plain fields, and how
 * the build fields are read from the shipped asset. A table drives most of it: each row applies a
 * few layer updates to a fresh config and compares one field as text. The other tests cover Set
 * and ToJson, the enciphered asset against its plain source, and the service event that fills the
 * server layer. An engine must exist throughout, since it carries the platform service's address.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/GameClient/ClientConfig.h"
#include "data/json/JObject.h"
#include "data/security/DESUtil.h"
#include "engine/core/Engine.h"
#include "engine/io/LocalFile.h"
#include "support/FakeClockOptions.h"

namespace {

using GameClient::ClientConfig;
using ZOdirid::Data::Json::JObject;

class ClientConfigTest : public testing::Test {
protected:
    // The address is set before the engine is built because the options are moved into it. The
    // last row of the table expects the update and feedback addresses to start with this text.
    ClientConfigTest() {
        engine::EngineOptions options = testing_support::FakeClockOptions();
        options.settings.Set("platformServiceUrl", "https://platform.example");
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }
    std::unique_ptr<engine::Engine> engine_;
};

enum class Layer { Native, Server, Third };

// One step of a row. A null json stands for an update that carries no object, which differs from
// "{}": the latter still recomputes the fields.
struct Update {
    Layer layer;
    const char* json;  // nullptr: an update with none
};

// Turns a step into the matching update call. A null json becomes a null object here, so the row
// about an update with none reaches UpdateThirdConfig with nullptr.
void Apply(ClientConfig& config, const Update& update) {
    const auto object = update.json ? JObject::Parse(update.json) : nullptr;
    switch (update.layer) {
        case Layer::Native: config.UpdateNativeConfig(object); break;
        case Layer::Server: config.UpdateServerConfig(object); break;
        case Layer::Third: config.UpdateThirdConfig(object); break;
    }
}

TEST_F(ClientConfigTest, LayersAreLookedUpTopDownAndEachFieldKeepsOrResetsByItsRule) {
    struct Case {
        std::function<void(ClientConfig&)> before;  // what changed the fields first (may be empty)
        std::vector<Update> updates;
        std::function<std::string(const ClientConfig&)> field;
        std::string expected;
        const char* why;
    };
    // Gives booleans a text form so that every row can share one expected type. The rows capture
    // it by reference, so it has to be declared before them and outlive them.
    auto text = [](bool value) { return std::string(value ? "true" : "false"); };
    // Updates run in the order listed, and repeated updates of one layer merge into it. For
    // AdHideTime, [1,2,3] followed by [9] replaces only position 0 and gives [9,2,3]. A JSON null
    // acts differently by place: over a lower layer that has the key it lets that value through,
    // while for share_url, which no other layer holds, it empties the field.
    const Case cases[] = {
        {{}, {{Layer::Server, R"({"SupportCDKey":true})"}, {Layer::Third, R"({"SupportCDKey":null})"}},
         [&](const ClientConfig& c) { return text(c.SupportCDKey); }, "true", "a JSON null in the third layer falls through"},
        {{}, {{Layer::Native, R"({"SupportSNS":true})"}}, [&](const ClientConfig& c) { return text(c.SupportSNS); }, "true",
         "a key only in the native layer"},
        {{}, {{Layer::Native, R"({"SupportSNS":true})"}, {Layer::Third, R"({"SupportSNS":false})"}},
         [&](const ClientConfig& c) { return text(c.SupportSNS); }, "false", "the third layer wins"},
        {{}, {{Layer::Native, "{}"}}, [](const ClientConfig& c) { return c.TypeName; }, "test", "TypeName keeps its start"},
        {[](ClientConfig& c) { c.UseDorvi = true; }, {{Layer::Server, "{}"}},
         [&](const ClientConfig& c) { return text(c.UseDorvi); }, "false", "UseDorvi resets at every update"},
        {{}, {{Layer::Third, R"({"share_url":"https://share.example"})"}, {Layer::Third, R"({"share_url":null})"}},
         [](const ClientConfig& c) { return c.ShareURL; }, "", "share_url gone again"},
        {{}, {{Layer::Server, R"({"AdHideTime":[1,2,3]})"}, {Layer::Server, R"({"AdHideTime":[9]})"}},
         [](const ClientConfig& c) { return c.AdHideTime ? c.AdHideTime->ToString() : "none"; }, "[9,2,3]",
         "arrays merge by position, so they never shorten"},
        {{}, {{Layer::Server, R"({"AdHideTime":"1-2"})"}},
         [](const ClientConfig& c) { return c.AdHideTime ? c.AdHideTime->ToString() : "none"; }, "none",
         "an AdHideTime that is no array"},
        {[](ClientConfig& c) { c.UseDorvi = true; }, {{Layer::Third, nullptr}},
         [&](const ClientConfig& c) { return text(c.UseDorvi); }, "true", "an update with none recomputes nothing"},
        {{}, {{Layer::Native, R"({"levelWinNumShowInter":0})"}},
         [](const ClientConfig& c) { return std::to_string(c.levelWinNumShowInter); }, "3", "below 1 keeps the value"},
        {{}, {{Layer::Native, R"({"levelWinNumShowInter":5})"}},
         [](const ClientConfig& c) { return std::to_string(c.levelWinNumShowInter); }, "5", "a pacing of 5"},
        {{}, {{Layer::Native, R"({"SupportFeedback":"no"})"}},
         [&](const ClientConfig& c) { return text(c.SupportFeedback); }, "true", "a value of the wrong kind keeps"},
        {{}, {{Layer::Native, R"({"DorviAppID":"abc"})"}, {Layer::Native, R"({"DorviAppID":7})"}},
         [](const ClientConfig& c) { return c.DorviAppID; }, "7", "texts read numbers leniently"},
        {{}, {{Layer::Native, "{}"}}, [](const ClientConfig& c) { return c.CheckUpdateURL + " " + c.FeedbackURL; },
         "https://platform.example/api/update/check https://platform.example/feedback?uid=",
         "the service's addresses come from its client"},
    };
    for (const Case& c : cases) {
        // A new config for each row, since layers and kept values would otherwise leak from one
        // row into the next.
        ClientConfig config;
        // An empty std::function would throw when called, so rows without preparation are skipped
        // here.
        if (c.before) c.before(config);
        for (const Update& update : c.updates) Apply(config, update);
        EXPECT_EQ(c.field(config), c.expected) << c.why;
    }
}

TEST_F(ClientConfigTest, TheBuildFieldsComeFromTheAssetAndAreWrittenBackInPart) {
    ClientConfig config;
    config.Set(*JObject::Parse(R"({"Version":"2.1","VersionCode":21,"TVMode":true,"Log":true,"ShowFPS":true})"));
    EXPECT_EQ(config.Version, "2.1");
    EXPECT_EQ(config.VersionCode, 21);
    // Only the three switches are written back; Version and VersionCode were read by Set but stay
    // out of the JSON.
    EXPECT_EQ(config.ToJson()->ToString(), R"({"TVMode":true,"Log":true,"ShowFPS":true})");
    EXPECT_EQ(config.CheckUpdateURL, "") << "nothing layered before the first update";
    ClientConfig empty;
    // An object without any key is valid input: the text becomes empty, the number 0 and the
    // switch false.
    empty.Set(JObject());
    EXPECT_EQ(empty.Version, "");
    EXPECT_EQ(empty.VersionCode, 0);
    EXPECT_FALSE(empty.TVMode);
}

TEST_F(ClientConfigTest, TheShippedAssetDeciphersToItsCommittedPlainFile) {
    // The assets directory's parent is the common root of the enciphered asset and its plain file
    // under tools. The two must match byte for byte, so an edit to the plain file needs the asset
    // enciphered again, and a trailing newline counts too.
    const std::filesystem::path source = std::filesystem::path(FK_SOURCE_ASSETS_DIR).parent_path();
    const std::string shipped = engine::io::LocalFile::Read(source / "assets" / "ClientConfig.txt");
    EXPECT_EQ(ZOdirid::Security::DESUtil::DefaultDecrypt(shipped),
              engine::io::LocalFile::Read(source / "tools" / "ClientConfig.json"));
    ClientConfig config;
    config.Set(*ClientConfig::LoadAsset());
    EXPECT_EQ(config.Version, "1.0.0");
    EXPECT_EQ(config.VersionCode, 1);
}

TEST_F(ClientConfigTest, TheServiceConfigurationFeedsTheServerLayer) {
    ClientConfig config;
    auto service = JObject::Parse(R"({"SupportMoreGame":true})");
    // Nothing in the test connects the config to this event, so constructing a ClientConfig is
    // enough to subscribe it. The object passed in then shows up both as the derived field and as
    // the raw ServerConfig layer.
    ZOdirid::VantorCenter::VantorCenter::OnConfigInited().Invoke(service);
    EXPECT_TRUE(config.SupportMoreGame);
    EXPECT_EQ(config.ServerConfig->ToString(), R"({"SupportMoreGame":true})");
}

}  // namespace
