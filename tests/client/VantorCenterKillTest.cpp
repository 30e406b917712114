/*
 * Kills a logging child process at random moments and checks that its events on disk are whole, in
 * order and complete. The child is the second test here, started by name with the parent's data
 * directory, and it signals the parent after each logged event. The children run one after another
 * on the same directory, so later ones also have to take up a record that a kill left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "client/VantorCenter/VantorCenter.h"
#include "client/VantorCenter/VantorFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/Reachability.h"
#include "engine/io/TempDir.h"

namespace {

using testing_support::ChildProcess;
using ZOdirid::Data::Json::JArray;
using ZOdirid::Data::Json::JObject;
using ZOdirid::VantorCenter::VantorCenter;

constexpr int Kills = 20;

struct ChildConfig : ZOdirid::VantorCenter::VantorConfig {
    std::string AppID() const override { return {}; }
    std::string UDID() const override { return "device"; }
    std::string PkgType() const override { return {}; }
    std::string PkgVersion() const override { return {}; }
    ZOdirid::Data::Json::JObjectPtr DeviceInfo() const override { return std::make_shared<JObject>(); }
};

// The "login" events on disk in order, after checking that every file of the record parses whole.
std::vector<std::string> LoginsOnDisk(const std::filesystem::path& dataDir) {
    using ZOdirid::VantorCenter::VantorFiles;
    std::vector<std::pair<std::int64_t, std::string>> eventFiles;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir / "vantor")) {
        const std::string file = entry.path().filename().string();
        // Temporaries of a cut-short write are no part of the record; the next start removes them.
        if (!entry.is_regular_file() || file.starts_with(".")) continue;
        const std::string text = VantorFiles::Read(entry.path()).value_or("");
        const bool isEvents = entry.path().parent_path().filename() == "event";
        const bool parses = isEvents ? JArray::Parse(text) != nullptr : JObject::Parse(text) != nullptr;
        EXPECT_TRUE(parses) << entry.path() << ": " << text;
        if (const auto id = VantorFiles::ParseEventId(file); isEvents && id && parses) eventFiles.emplace_back(*id, text);
    }
    // Directory iteration has no set order; sorting by the numeric ID restores the order of
    // logging.
    std::sort(eventFiles.begin(), eventFiles.end());
    std::vector<std::string> names;
    for (const auto& [id, text] : eventFiles) {
        const auto events = JArray::Parse(text);
        for (std::int32_t i = 0; i < events->Count(); ++i)
            if ((*(*events)[i])["type"]->OptString() == "login") names.push_back((*(*events)[i])["name"]->OptString());
    }
    return names;
}

TEST(VantorCenterKill, AKillWhileLoggingLosesNoReportedEventAndTearsNoFile) {
    engine::io::TempDir dir;
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    std::size_t onDisk = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        std::size_t reported = 0;
        {
            ChildProcess child("VantorCenterKillChild.LogsUntilKilled", dir.Path());
            // Waiting for the first signal makes sure that the child is past its start before the
            // random delay begins.
            reported = child.Read(std::chrono::seconds(20), 1);
            ASSERT_GE(reported, 1u) << "the child did not start logging";
            reported += child.Read(std::chrono::microseconds(delayUs(random)));
            child.Kill();
            const int status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
            // Signals sent before the kill may still lie unread and count as reported; after Wait
            // no more can come.
            reported += child.ReadToEnd();
        }
        const std::vector<std::string> names = LoginsOnDisk(dir.Path());
        // Every reported event is there, in order, once; the one being written may have landed too.
        ASSERT_GE(names.size(), onDisk + reported) << "kill " << kill;
        // With 40 on disk before and 12 reported, 52 or 53 names are accepted: the child can die
        // between writing an event and signalling it.
        ASSERT_LE(names.size(), onDisk + reported + 1) << "kill " << kill;
        for (std::size_t i = 0; i < names.size(); ++i) ASSERT_EQ(names[i], std::to_string(i)) << "kill " << kill;
        // Taken from the disk rather than from the signals, so an unreported extra event belongs
        // to the next baseline.
        onDisk = names.size();
    }
}

TEST(VantorCenterKillChild, LogsUntilKilled) {
    const auto dataDir = ChildProcess::Store();
    // An ordinary run of the test binary has no store, so the endless loop below is skipped.
    if (!dataDir) GTEST_SKIP() << "run by VantorCenterKill";
    engine::EngineOptions options;
    options.dataDir = *dataDir;
    options.clock = std::make_unique<engine::FakeClock>();
    engine::Engine engine(std::move(options));
    engine::HeadlessRunner runner(engine, 0.5f);
    // Offline, nothing is uploaded and then deleted, so the events on disk only add up.
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    VantorCenter::Init(std::make_shared<ChildConfig>());
    // Numbering goes on from what earlier children left.
    std::size_t next = LoginsOnDisk(*dataDir).size();
    for (;;) {
        // The account changes with each call, since setting the same one again logs nothing.
        VantorCenter::SetAccount("u" + std::to_string(next), std::to_string(next));
        ++next;
        // Signalled after SetAccount has returned; the other way round, an event could be reported
        // before it is on disk.
        ChildProcess::Signal();
        if (next % 7 == 0) runner.Frames(1);
    }
}

}  // namespace
