/*
 * Checks how events are recorded in files, grouped into sessions and uploaded in batches to a fake
 * service. A test prepares files, preferences or replies, calls Init, logs events, steps the
 * engine, and then reads back the files and the requests received. Order matters: whatever Init
 * should find has to be in place before it, because Init already continues a session or opens a
 * new one. Time comes from a test clock that starts at 1700000000, so expected times and file
 * names can be exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <set>
#include <string>

#include "client/VantorFixture.h"
#include "engine/io/PrefStore.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::FakePlatformService;

class VantorCenterTest : public testing_support::VantorFixture {
protected:
    // A missing file is read as empty text. Callers use the result without a null check, so the
    // session must have been written by then.
    JObjectPtr Session() const { return JObject::OptParse(VantorFiles::Read(VantorFiles::SessionFile()).value_or("")); }
    static std::string Name(const JTokenPtr& event) { return (*event)["name"]->OptString(); }
    // An event without a name, such as open, gives an empty string, so positions still match the
    // events.
    static std::vector<std::string> Names(const JArrayPtr& events) {
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < events->Count(); ++i) names.push_back(Name((*events)[i]));
        return names;
    }
    // The second argument is a count: Range(50, 50) gives 50 to 99.
    static std::vector<std::string> Range(int first, int count) {
        std::vector<std::string> names;
        for (int i = first; i < first + count; ++i) names.push_back(std::to_string(i));
        return names;
    }
    bool StepUntilUploads(std::size_t count) {
        return StepUntil([&] { return service_.RequestsTo("/api/report/upload").size() >= count; });
    }
    // When the client sent the upload.
    static std::int64_t SentAt(const FakePlatformService::Received& upload) {
        return (*(*JObject::OptParse(upload.body))["P"])["time"]->OptLong(0);
    }
    void LogAccounts(int first, int count) {
        for (int i = first; i < first + count; ++i) VantorCenter::SetAccount("u" + std::to_string(i), std::to_string(i));
    }
};

// If stat fails, the zeroed struct gives mode 0, which matches none of the expected values; the
// mask drops the file type bits.
mode_t Mode(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST_F(VantorCenterTest, AFirstRunOpensASessionAndRecordsTheLoginInPrivateFiles) {
    SetReachable(false);
    Init();
    VantorCenter::SetAccount("device-1", "none");
    // The same account again adds no event, which is why two are expected: open and login.
    VantorCenter::SetAccount("device-1", "none");
    const std::vector<JTokenPtr> events = AllEvents();
    ASSERT_EQ(events.size(), 2u);
    const std::string sid = (*Session())["se"]->OptString();
    EXPECT_THAT(sid, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(events[0]->ToString(), "{\"type\":\"open\",\"sid\":\"" + sid + "\",\"time\":1700000000}");
    EXPECT_EQ(events[1]->ToString(),
              "{\"type\":\"login\",\"time\":1700000000,\"sid\":\"" + sid + "\",\"uid\":\"device-1\",\"name\":\"none\"}");
    EXPECT_EQ(Session()->ToString(), "{\"se\":\"" + sid + "\",\"start\":1700000000,\"last\":1700000000}");
    EXPECT_EQ(Mode(data_ / "vantor"), 0700u);
    EXPECT_EQ(Mode(data_ / "vantor" / "event"), 0700u);
    EXPECT_EQ(Mode(VantorFiles::EventFile(VantorFiles::EventIds().front())), 0600u);
    EXPECT_EQ(Mode(VantorFiles::SessionFile()), 0600u);
}

TEST_F(VantorCenterTest, AStartContinuesOrClosesTheSessionTheFileRecords) {
    struct Case {
        std::string session;  // the session file left by the last run; empty: none
        std::vector<std::string> types;
        const char* why;
    };
    const std::string now = "1700000000";
    // Now is 1700000000, so a last of 1699999970 is 30 s old and the session continues, while
    // 1699999969 is 31 s old and is closed first. A record that is damaged or makes no sense in
    // time leads to a fresh open without a close.
    const Case cases[] = {
        {"{\"se\":\"old\",\"start\":1699999000,\"last\":1699999970}", {}, "30 s away: the session goes on"},
        {"{\"se\":\"old\",\"start\":1699999000,\"last\":1699999969}", {"close", "open"}, "31 s away: a new session"},
        {"{\"se\":\"old\",\"start\":1699999000,\"last\":1700000100}", {"open"}, "a clock set back: no close"},
        {"{\"se\":\"old\",\"start\":1699999990,\"last\":1699999980}", {"open"}, "a last before the start"},
        {"{\"start\":1699999000,\"last\":1699999990}", {"open"}, "no session id"},
        {"{\"se\":5,\"start\":1699999000,\"last\":1699999990}", {"open"}, "a session id that is no text"},
        {"not json", {"open"}, "a damaged file"},
        {"", {"open"}, "no file"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data_ / "vantor");
        Start();
        SetReachable(false);
        if (!c.session.empty()) {
            std::filesystem::create_directories(data_ / "vantor");
            VantorFiles::Write(VantorFiles::SessionFile(), c.session);
        }
        Init();
        const std::vector<JTokenPtr> events = AllEvents();
        EXPECT_EQ(Types(events), c.types) << c.why;
        // Of these cases only the 31 s one logs two events. Its close bears the last time recorded
        // for the old session, not the time of the start.
        if (c.types.size() == 2) {
            EXPECT_EQ(events[0]->ToString(), "{\"type\":\"close\",\"sid\":\"old\",\"time\":1699999969}");
        }
        // With no event logged the old ID must have been kept; otherwise the file has to hold the
        // ID of the new open event.
        const std::string expectedSid = c.types.empty() ? "old" : (*events.back())["sid"]->OptString();
        EXPECT_EQ((*Session())["se"]->OptString(), expectedSid) << c.why;
    }
}

TEST_F(VantorCenterTest, AResumeAfterMoreThanThirtySecondsStartsANewSessionWithTheAccount) {
    SetReachable(false);
    Init();
    VantorCenter::SetAccount("u1", "none");
    runner_->Frames(1);
    engine_->SetPaused(true);
    clock_->Advance(30);
    engine_->SetPaused(false);
    EXPECT_THAT(Types(AllEvents()), ElementsAre("open", "login"));
    engine_->SetPaused(true);
    EXPECT_EQ(engine::io::PrefStore::Current().GetString("V_ALIVE"), "1700000030");
    clock_->Advance(31);
    engine_->SetPaused(false);
    const std::vector<JTokenPtr> events = AllEvents();
    ASSERT_THAT(Types(events), ElementsAre("open", "login", "close", "open"));
    // The close is dated 1700000000, not 1700000030, the time of the second pause stored in
    // V_ALIVE; the new open has 1700000000 + 30 + 31.
    EXPECT_EQ((*events[2])["time"]->OptLong(0), 1700000000);
    EXPECT_EQ((*events[3])["uid"]->OptString(), "u1");
    EXPECT_EQ((*events[3])["time"]->OptLong(0), 1700000061);
}

TEST_F(VantorCenterTest, TheNewestFileStaysCurrentBelowFiftyEvents) {
    // Init logs an open event. With 49 in the newest file it fits as the 50th; with 50 the file is
    // full and a new one is named after the current time. The older file is not filled up, though
    // it holds just 3.
    for (const int count : {49, 50}) {
        std::filesystem::remove_all(data_ / "vantor");
        Start();
        SetReachable(false);
        std::filesystem::create_directories(data_ / "vantor" / "event");
        WriteEventFile(1699990000, 3);
        WriteEventFile(1699999000, count);
        Init();
        const std::vector<std::int64_t> ids = VantorFiles::EventIds();
        if (count == 49) {
            EXPECT_THAT(ids, ElementsAre(1699990000, 1699999000));
            EXPECT_EQ(Events(1699999000)->Count(), 50);
        } else {
            EXPECT_THAT(ids, ElementsAre(1699990000, 1699999000, 1700000000));
            EXPECT_EQ(Types(AllEvents()).back(), "open");
        }
    }
}

TEST_F(VantorCenterTest, AFullFileRollsOverToTheNextFreeNameInTheSameSecond) {
    SetReachable(false);
    Init();
    // The open event and 49 logins make 50, and the next file is not created until another event
    // comes.
    LogAccounts(1, 49);
    EXPECT_THAT(VantorFiles::EventIds(), ElementsAre(1700000000));
    // Of these 51, 50 fill the second file and one opens a third. The clock has not moved, so the
    // names are the next free numbers, 1700000001 and 1700000002.
    LogAccounts(50, 51);
    EXPECT_THAT(VantorFiles::EventIds(), ElementsAre(1700000000, 1700000001, 1700000002));
    EXPECT_EQ(Events(1700000001)->Count(), 50);
    EXPECT_EQ(Events(1700000002)->Count(), 1);
}

TEST_F(VantorCenterTest, ARollOverDropsFilesAFortnightOld) {
    SetReachable(false);
    std::filesystem::create_directories(data_ / "vantor" / "event");
    // Fourteen days are 14 * 86400 = 1209600 s. A file of exactly that age goes, one a second
    // younger stays.
    WriteEventFile(1700000000 - 1209600, 1);
    WriteEventFile(1700000000 - 1209599, 1);
    Init();
    // The younger file holds 1 event and the open; 48 logins fill it to 50 and the last two go to
    // a new file, which brings the clean-up.
    LogAccounts(1, 50);
    EXPECT_THAT(VantorFiles::EventIds(), ElementsAre(1700000000 - 1209599, 1700000000));
}

TEST_F(VantorCenterTest, ABatchOfMoreThanFiftyLeavesTheRestInItsFile) {
    std::filesystem::create_directories(data_ / "vantor" / "event");
    // A file of 120 is beyond the limit of 50, so the open event goes to a newer file and the
    // older one is sent first, in parts of 50, 50 and 20.
    WriteEventFile(1699990000, 120);
    Init();
    ASSERT_TRUE(StepUntilUploads(3));
    const std::vector<FakePlatformService::Received> uploads = service_.RequestsTo("/api/report/upload");
    EXPECT_EQ(Names(Logs(uploads[0])), Range(0, 50));
    EXPECT_EQ(Names(Logs(uploads[1])), Range(50, 50));
    EXPECT_EQ(Names(Logs(uploads[2])), Range(100, 20));
    EXPECT_GE(SentAt(uploads[1]) - SentAt(uploads[0]), 6);
    EXPECT_GE(SentAt(uploads[2]) - SentAt(uploads[1]), 6);
    // Batches without an "open" event carry no identity.
    EXPECT_TRUE((*(*JObject::OptParse(uploads[0].body))["P"])["appId"]->IsNone());
    ASSERT_TRUE(StepUntil([&] { return !VantorFiles::Exists(VantorFiles::EventFile(1699990000)); }));
}

TEST_F(VantorCenterTest, ABatchWithAnOpenEventCarriesTheApplicationsIdentity) {
    Init();
    ASSERT_TRUE(StepUntilUploads(1));
    const JObjectPtr parameters = (*JObject::OptParse(service_.Requests()[0].body))["P"]->AsObject();
    EXPECT_EQ(parameters->Keys(), (std::vector<std::string>{"logs", "time", "appId", "pkgType", "pkgVersion", "udid", "info"}));
    EXPECT_EQ((*parameters)["appId"]->OptString(), "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ((*parameters)["info"]->ToString(), "{\"os\":\"linux\"}");
    ASSERT_TRUE(StepUntil([] { return VantorFiles::EventIds().empty(); }));
}

TEST_F(VantorCenterTest, WithThePlaceholderIdNothingWithAnOpenEventLeavesTheDevice) {
    // Set before Init, because the open event is logged there and the batch that holds it is the
    // one to be refused.
    config_->appId = std::string(VantorCenter::PLACEHOLDER_APP_ID);
    Init();
    runner_->Seconds(3);
    EXPECT_THAT(service_.Requests(), IsEmpty());
    // Refused again at every once-a-second check.
    EXPECT_GE(log_.Count("[VantorCenter] Report failed: AppID is null"), 3);
    EXPECT_THAT(Types(AllEvents()), ElementsAre("open"));
}

TEST_F(VantorCenterTest, AnUnreadableReplyKeepsTheBatchAndARefusalDropsIt) {
    SetReachable(false);
    std::filesystem::create_directories(data_ / "vantor" / "event");
    WriteEventFile(1699990000, 2);
    Init();
    SetReachable(true);
    // Text that is no JSON, as a network's login page would give, says nothing about the batch, so
    // it is kept for another try.
    service_.ReplyAlways({.body = "<html>portal</html>"});
    ASSERT_TRUE(StepUntilUploads(1));
    // The reply crosses the network thread after the service recorded the request.
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("[VantorCenter] Report failed: Response format error!"); }));
    EXPECT_EQ(Events(1699990000)->Count(), 3);
    // A readable reply with an E is the service's verdict: the batch is dropped instead of being
    // sent over and over.
    service_.ReplyAlways({.body = "{\"E\":\"bad batch\"}"});
    ASSERT_TRUE(StepUntilUploads(2));
    ASSERT_TRUE(StepUntil([] { return !VantorFiles::Exists(VantorFiles::EventFile(1699990000)); }));
    EXPECT_TRUE(log_.Contains("[VantorCenter] Report error: bad batch"));
}

TEST_F(VantorCenterTest, EventsLoggedDuringAnUploadWaitInThePendingFile) {
    service_.ReplyAlways({.delay = std::chrono::milliseconds(200)});
    Init();
    ASSERT_TRUE(StepUntilUploads(1));
    VantorCenter::SetAccount("u1", "during");
    // While an upload is out, new events are parked in the pending file; they move over to an
    // event file after the answer.
    EXPECT_EQ(Names(JArray::OptParse(VantorFiles::Read(VantorFiles::PendingFile()).value_or(""))),
              (std::vector<std::string>{"during"}));
    // Real time for the held answer to come, without frames that would run the request's clock out.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    ASSERT_TRUE(StepUntil([] { return !VantorFiles::Exists(VantorFiles::PendingFile()); }));
    EXPECT_THAT(Types(AllEvents()), ElementsAre("login"));
}

TEST_F(VantorCenterTest, APendingFileLeftByACrashJoinsTheCurrentFileAtStart) {
    SetReachable(false);
    std::filesystem::create_directories(data_ / "vantor" / "event");
    WriteEventFile(1699990000, 2);
    JArray pending;
    pending.Add(NamedEvent(7));
    VantorFiles::Write(VantorFiles::PendingFile(), pending.ToString());
    Init();
    EXPECT_FALSE(VantorFiles::Exists(VantorFiles::PendingFile()));
    // The pending event is appended before Init logs its open event, which has no name and so
    // gives the last, empty entry.
    EXPECT_EQ(Names(Events(1699990000)), (std::vector<std::string>{"0", "1", "7", ""}));
}

TEST_F(VantorCenterTest, TheServiceSetsTheHeartbeatAndTheConfiguration) {
    std::vector<std::string> raised;
    // Added before Init to catch the first raise, which comes with the empty configuration before
    // the service has answered.
    VantorCenter::OnConfigInited().Add([&](const JObjectPtr& config) { raised.push_back(config->ToString()); });
    service_.ReplyAlways({.body = "{\"P\":{\"hbTime\":60,\"config\":{\"TV\":true}}}"});
    Init();
    ASSERT_TRUE(StepUntilUploads(1));
    ASSERT_TRUE(StepUntil([&] { return raised.size() == 2; }));
    EXPECT_THAT(raised, ElementsAre("{}", "{\"TV\":true}"));
    EXPECT_EQ(VantorFiles::Read(VantorFiles::ParamFile()), "{\"hbInterval\":60}");
    EXPECT_EQ(VantorFiles::Read(VantorFiles::ConfigFile()), "{\"TV\":true}");
    // Beats are due after 60 and 120 s, so 125 s hold two of them and not a third.
    runner_->Seconds(125);
    ASSERT_TRUE(StepUntil([&] { return service_.RequestsTo("/api/report/alive").size() >= 2; }));
    EXPECT_EQ(service_.RequestsTo("/api/report/alive").size(), 2u);
    EXPECT_EQ(service_.RequestsTo("/api/report/alive")[0].body, "{\"P\":{\"sessionId\":\"" + (*Session())["se"]->OptString() + "\"}}");

    // A reply without them stops the heartbeat and keeps the configuration.
    service_.ReplyAlways({.body = "{\"P\":{}}"});
    VantorCenter::SetAccount("u1", "none");
    ASSERT_TRUE(StepUntilUploads(2));
    ASSERT_TRUE(StepUntil([&] { return raised.size() == 3; }));
    EXPECT_EQ(raised.back(), "{\"TV\":true}");
    EXPECT_EQ(VantorFiles::Read(VantorFiles::ParamFile()), "{\"hbInterval\":0}");
    const std::size_t alive = service_.RequestsTo("/api/report/alive").size();
    runner_->Seconds(125);
    EXPECT_EQ(service_.RequestsTo("/api/report/alive").size(), alive);
}

TEST_F(VantorCenterTest, TheValidationMarkIsLoggedOnceAndKept) {
    SetReachable(false);
    Init();
    VantorCenter::SetValid();
    // The mark is kept in the parameter file, and a second call adds no event.
    VantorCenter::SetValid();
    EXPECT_THAT(Types(AllEvents()), ElementsAre("open", "valid"));
    EXPECT_EQ((*AllEvents()[1])["uid"]->ToString(), "null");
    EXPECT_EQ(VantorFiles::Read(VantorFiles::ParamFile()), "{\"hbInterval\":0,\"isValid\":true}");
}

TEST_F(VantorCenterTest, LegacyPreferencesBecomeFilesAndGo) {
    struct Case {
        std::string sessionNow;
        bool carriedOver;
        const char* why;
    };
    // The alive time is 1699999500. A session is taken over only if it has an ID and a start that
    // is a number, not zero and not after that time; 1699999600 is 100 s too late.
    const Case cases[] = {
        {"abc,1699999000", true, "an id and a start before the last alive time"},
        {"abc", false, "no comma"},
        {"abc,soon", false, "a start that is no number"},
        {",1699999000", false, "no id"},
        {"abc,0", false, "no start"},
        {"abc,1699999600", false, "a start after the last alive time"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data_ / "vantor");
        Start();
        SetReachable(false);
        engine::io::PrefStore& prefs = engine::io::PrefStore::Current();
        prefs.SetInt("V_HB_INTERVAL", 45);
        prefs.SetString("V_CONFIG", "{\"Ads\":false}");
        prefs.SetString("V_ALIVE", "1699999500");
        prefs.SetString("V_SESSION_NOW", c.sessionNow);
        prefs.SetString("V_SESSION_LOG", "[{\"type\":\"login\",\"name\":\"legacy\"}]");
        Init();
        // The preferences are removed in the rejected cases too, so the move happens once.
        for (const char* key : {"V_HB_INTERVAL", "V_CONFIG", "V_ALIVE", "V_SESSION_NOW", "V_SESSION_LOG"})
            EXPECT_FALSE(prefs.HasKey(key)) << key;
        EXPECT_EQ(VantorFiles::Read(VantorFiles::ParamFile()), "{\"hbInterval\":45}") << c.why;
        EXPECT_EQ(VantorCenter::Config()->ToString(), "{\"Ads\":false}") << c.why;
        const std::vector<JTokenPtr> events = AllEvents();
        // The legacy log comes first either way. A taken-over session was last alive 500 s ago,
        // more than 30 s, so it is closed with that time before the new open.
        if (c.carriedOver) {
            ASSERT_THAT(Types(events), ElementsAre("login", "close", "open")) << c.why;
            EXPECT_EQ(events[1]->ToString(), "{\"type\":\"close\",\"sid\":\"abc\",\"time\":1699999500}");
        } else {
            EXPECT_THAT(Types(events), ElementsAre("login", "open")) << c.why;
        }
    }
}

TEST_F(VantorCenterTest, WritesCutShortLeaveNothingThatReadsAsAnEvent) {
    std::filesystem::create_directories(data_ / "vantor" / "event");
    // A leading dot marks an unfinished write, which Init removes; the name of the finished file
    // follows the dot.
    for (const char* name : {".1699990000.Ab12Cd", ".pending.x1Y2z3"}) VantorFiles::Write(data_ / "vantor" / "event" / name, "[");
    VantorFiles::Write(data_ / "vantor" / ".session.Qq1234", "{");
    SetReachable(false);
    Init();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data_ / "vantor"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    struct Case {
        const char* name;
        std::optional<std::int64_t> id;
    };
    // A name counts as an ID only in the form in which the number itself is written: 017 and +17
    // are refused although they hold a number, and twenty nines do not fit in 64 bits.
    for (const Case& c : {Case{"1700000000", 1700000000}, Case{"-5", -5}, Case{"pending", std::nullopt},
                          Case{".1700000000.Ab12Cd", std::nullopt}, Case{"1700000000.Ab12Cd", std::nullopt},
                          Case{"017", std::nullopt}, Case{"+17", std::nullopt}, Case{"", std::nullopt},
                          Case{"99999999999999999999", std::nullopt}})
        EXPECT_EQ(VantorFiles::ParseEventId(c.name), c.id) << c.name;
}

TEST_F(VantorCenterTest, WithoutAServiceEventsStayOnDiskAndNothingIsSent) {
    Start({{"platformServiceUrl", ""}});
    Init();
    VantorCenter::SetAccount("u1", "none");
    runner_->Seconds(20);
    EXPECT_THAT(service_.Requests(), IsEmpty());
    EXPECT_THAT(Types(AllEvents()), ElementsAre("open", "login"));
    // After 20 s a last time left from Init would be 20 s old; at most 5 s are allowed.
    EXPECT_GE((*Session())["last"]->OptLong(0), Now() - 5) << "the session file moves on all the same";
}

TEST_F(VantorCenterTest, EventsLoggedOfflineArriveOnceAfterReconnectionEvenWhenAnAnswerIsLost) {
    SetReachable(false);
    Init();
    // With the open event this makes 101 events, in files of 50, 50 and 1.
    LogAccounts(0, 100);
    runner_->Seconds(30);
    EXPECT_THAT(service_.Requests(), IsEmpty());
    std::atomic<int> uploads = 0;
    service_.SetScript([&](const FakePlatformService::Received&) {
        // The second upload is received but gets no answer, so the client has to send it again:
        // 50, 50, the same 50, then 1, four in all.
        return FakePlatformService::Reply{.drop = ++uploads == 2};
    });
    SetReachable(true);
    ASSERT_TRUE(StepUntilUploads(4));
    ASSERT_TRUE(StepUntil([] { return VantorFiles::EventIds().empty(); }, std::chrono::seconds(30)));
    const std::vector<FakePlatformService::Received> received = service_.RequestsTo("/api/report/upload");
    ASSERT_EQ(received.size(), 4u);
    // A multiset keeps duplicates, so an event delivered twice would fail the comparison.
    std::multiset<std::string> delivered;
    for (std::size_t i = 0; i < received.size(); ++i) {
        EXPECT_LE(Logs(received[i])->Count(), 50);
        if (i > 0) {
            EXPECT_GE(SentAt(received[i]) - SentAt(received[i - 1]), 6);
        }
        if (i == 1) continue;  // its answer was lost, so it came again
        for (const std::string& name : Names(Logs(received[i]))) delivered.insert(name);
    }
    EXPECT_EQ(Names(Logs(received[1])), Names(Logs(received[2])));
    std::multiset<std::string> expected{""};  // the open event has no name
    for (int i = 0; i < 100; ++i) expected.insert(std::to_string(i));
    EXPECT_EQ(delivered, expected);
}

}  // namespace
