/*
 * Checks how events and their parameters travel from the event objects through the client's
 * analytics member to the scripted host, and what the platform service's configuration object
 * answers after a start. Each test but one builds a StartedClient on the fixture's engine and
 * reads the result back from recorded host calls or from the configuration object. The remaining
 * test starts no client on purpose, to see an event dropped.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "client/GameClient/Client.h"
#include "client/GameClient/Defines.h"
#include "client/GameClient/NativeModule.h"
#include "client/GameClient/StatEvent.h"
#include "client/VantorCenter/VantorCenter.h"
#include "data/security/DESFileUtil.h"
#include "data/update/UpdateManager.h"
#include "engine/core/Engine.h"
#include "progress/DailyTaskType.h"
#include "support/FakeClockOptions.h"
#include "support/LogCapture.h"
#include "support/ScriptedHost.h"
#include "support/StartedClient.h"

namespace {

using GameClient::Client;
using GameClient::StatEvent;
using HostValue = std::variant<std::string, double>;
using testing_support::StartedClient;

class AnalytcsModuleTest : public testing::Test {
protected:
    engine::Engine engine_{testing_support::FakeClockOptions()};
};

TEST_F(AnalytcsModuleTest, ParametersReachTheHostAsTextsAndNumbersInTheirOrder) {
    StartedClient client(engine_, StartedClient::On::ScriptedHost);
    struct Case {
        const char* name;
        std::any value;
        HostValue sent;
    };
    // One row per kind of value, with what the host must receive for it. Numbers all arrive as
    // double, so 1 << 40 (1099511627776) is chosen to be beyond 32 bits yet exact in a double.
    // Booleans arrive as the texts "True" and "False", an enum as its name, and both an empty any
    // and an unsupported type as an empty text.
    const std::vector<Case> cases{
        {"text", std::string("金币"), std::string("金币")},
        {"int", 7, 7.0},
        {"long", std::int64_t{1} << 40, static_cast<double>(std::int64_t{1} << 40)},
        {"unsigned", std::uint8_t{200}, 200.0},
        {"float", 1.5f, 1.5},
        {"double", -0.25, -0.25},
        {"true", true, std::string("True")},
        {"false", false, std::string("False")},
        {"task", DailyTaskType::FullPocket, std::string("FullPocket")},
        {"null", std::any(), std::string()},
        {"unknown", std::vector<int>{1}, std::string()},
    };
    // Built in the order of the table, because the loop below compares entries by index and so
    // also proves that the order survives.
    StatEvent::Params params;
    for (const Case& c : cases) params.emplace_back(c.name, c.value);
    testing_support::LogCapture log;
    Client::Ins()->Analytcs.Event("测试", std::nullopt, params);

    const auto reports = client.Scripted()->CallsOf("reportEvent");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::get<std::string>(reports[0].args.at(0)), "测试");
    const auto& map = std::get<engine::platform::HostMap>(reports[0].args.at(1));
    ASSERT_EQ(map.entries.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(map.entries[i].first, cases[i].name);
        EXPECT_EQ(map.entries[i].second, cases[i].sent) << cases[i].name;
    }
    EXPECT_TRUE(log.Contains("The parameter \"unknown\" of \"测试\"")) << "an unknown type is logged, naming the parameter";
    EXPECT_FALSE(log.Contains("\"null\"")) << "a null value is no error";
}

TEST_F(AnalytcsModuleTest, AnEmptyMapAndNoMapBothReachTheHostAsAnEmptyMap) {
    StartedClient client(engine_, StartedClient::On::ScriptedHost);
    // One event passes no map at all and the other a map without entries; the host must not be
    // able to tell them apart.
    StatEvent::广告点使用次数.Trigger(std::nullopt);
    StatEvent::客人不足.Trigger(StatEvent::Params{});
    const auto reports = client.Scripted()->CallsOf("reportEvent");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(std::get<std::string>(reports[0].args.at(0)), "广告点使用次数");
    EXPECT_EQ(std::get<std::string>(reports[1].args.at(0)), "客人不足");
    for (const auto& report : reports) EXPECT_TRUE(std::get<engine::platform::HostMap>(report.args.at(1)).entries.empty());
}

TEST_F(AnalytcsModuleTest, AnEventWithoutAClientIsDroppedWithAWarning) {
    // No StartedClient is made here, so there is no client instance when the event fires. The log
    // capture has to exist before the trigger to see the warning.
    testing_support::LogCapture log;
    StatEvent::通过关卡.Trigger(StatEvent::Params{{"关卡ID", 10101}});
    EXPECT_EQ(log.Count("[StatEvent] No client to report \"通过关卡\" to: the event is dropped"), 1);
    EXPECT_TRUE(testing_support::ReportedEvents().empty());
}

TEST_F(AnalytcsModuleTest, TheStartHandsThePlatformServiceTheGamesIdentityReadAnewEachTime) {
    StartedClient client(engine_);
    const auto config = ZOdirid::VantorCenter::VantorCenter::AppConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(ZOdirid::VantorCenter::VantorCenter::CurUid(), GameClient::NativeModule::GetDeviceID());
    EXPECT_EQ(config->AppID(), GameClient::Defines::VANTOR_CENTER_APPID());
    EXPECT_EQ(config->UDID(), GameClient::NativeModule::GetDeviceID());
    EXPECT_EQ(config->PkgType(), "desktop");
    EXPECT_EQ(config->DeviceInfo()->ToString(), GameClient::NativeModule::GetDeviceInfo()->ToString());
    // The text is the version code, a dot and the patch index: 1 from the configuration, and -1
    // while no index has been loaded.
    EXPECT_EQ(config->PkgVersion(), "1.-1") << "no patch index yet";

    // The config object fetched at the top is kept across these changes, so the last check passes
    // only if PkgVersion is worked out at each call and not stored at the start.
    Client::Ins()->Config.VersionCode = 12;
    std::filesystem::create_directories(ZOdirid::Update::UpdateManager::DownloadDir());
    // The index goes through DESFileUtil because the manager reads it enciphered. It must be on
    // disk before Init(12), which takes PatchVersion 3 from it and so turns "1.-1" into "12.3".
    ZOdirid::Security::DESFileUtil::DefaultWrite(ZOdirid::Update::UpdateManager::Full_Index_File_Path(),
                                                R"({"Version":12,"PatchVersion":3,"PatchBaseURL":"","Patches":{}})");
    ZOdirid::Update::UpdateManager::Ins().Init(12);
    EXPECT_EQ(config->PkgVersion(), "12.3");
}

}  // namespace
