/*
 * Checks when the self-storing values read and write the preferences. Construction with auto save
 * loads the stored entry or writes the default, and SetValue changes the value, tells the
 * listeners and then writes. The fixture installs a CountingPrefStore as the current store, so the
 * tests can count writes as well as read the results through EncryptedPrefs. Destroying a value
 * and building another under the same key stands in for a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/security/EncryptedPrefs.h"
#include "data/security/MD5Util.h"
#include "framework/values/ESData.h"
#include "support/LogCapture.h"
#include "framework/values/CountingPrefStore.h"

using UI_::GameScript::Util::Core::ESBool;
using UI_::GameScript::Util::Core::ESDouble;
using UI_::GameScript::Util::Core::ESFloat;
using UI_::GameScript::Util::Core::ESInt;
using UI_::GameScript::Util::Core::ESLong;
using ZOdirid::Security::EncryptedPrefs;
using ZOdirid::Security::MD5Util;

namespace {

class ESDataTest : public testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<CountingPrefStore>();
        // Taken before the move, which leaves the unique_ptr null; the fixture keeps only this
        // non-owning pointer for reading the counter.
        store_ = store.get();
        engine::io::PrefStore::SetCurrent(std::move(store));
    }
    void TearDown() override { engine::io::PrefStore::SetCurrent(nullptr); }

    CountingPrefStore& Store() { return *store_; }

private:
    CountingPrefStore* store_ = nullptr;
};

}  // namespace

TEST_F(ESDataTest, MissingKeyWritesTheDefaultOnceAndALaterRunLoadsItWithoutWriting) {
    {
        ESInt coins("game_coins", 100, true);
        EXPECT_EQ(coins.Value(), 100);
        EXPECT_EQ(Store().writes, 1);
        EXPECT_TRUE(EncryptedPrefs::hasKey("game_coins"));
    }
    // The default of 5 has no effect because the key exists by now, and loading adds no write to
    // the count of 1.
    ESInt again("game_coins", 5, true);
    EXPECT_EQ(again.Value(), 100);
    EXPECT_EQ(Store().writes, 1);
}

TEST_F(ESDataTest, StoredValueLoadsWithoutWriting) {
    EncryptedPrefs::SetInt("stamina", 7);
    // The preparation above went through the same store and was counted, so the counter starts
    // again here.
    Store().writes = 0;
    ESInt stamina("stamina", 5, true);
    EXPECT_EQ(stamina.Value(), 7);
    EXPECT_EQ(Store().writes, 0);
}

TEST_F(ESDataTest, EveryAssignmentWritesEvenAnEqualValueAfterAnnouncingIt) {
    ESInt coins("game_coins", 100, true);
    std::vector<std::pair<int, int>> seen;
    coins.OnValueChange.Add([&](int oldValue, int newValue) {
        seen.emplace_back(oldValue, newValue);
        EXPECT_EQ(EncryptedPrefs::GetInt("game_coins", -1), oldValue);  // not yet written
    });
    coins.SetValue(100);
    coins.SetValue(130);
    // One write for the default at construction and one for each of the two assignments, the equal
    // one included.
    EXPECT_EQ(Store().writes, 3);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{100, 100}, {100, 130}}));
    EXPECT_EQ(EncryptedPrefs::GetInt("game_coins", 0), 130);
}

TEST_F(ESDataTest, WithoutAutoSaveNothingIsStored) {
    ESInt value("scratch", 9, false);
    value.SetValue(10);
    EXPECT_EQ(value.Value(), 10);
    EXPECT_FALSE(EncryptedPrefs::hasKey("scratch"));
    EXPECT_EQ(Store().writes, 0);
    // An explicit Save writes even though auto save is off.
    value.Save();
    EXPECT_EQ(EncryptedPrefs::GetInt("scratch", 0), 10);
}

TEST_F(ESDataTest, TextThatDoesNotParseLoadsAsTheFallbackNotTheDefault) {
    // Stored as the text True, which is no integer. The entry exists, so the result is 0 and not
    // the default 9, and the stored text stays as it was.
    EncryptedPrefs::SetBool("level", true);
    Store().writes = 0;
    ESInt level("level", 9, true);
    EXPECT_EQ(level.Value(), 0);
    EXPECT_EQ(Store().writes, 0);
    EXPECT_EQ(EncryptedPrefs::GetString("level", ""), "True");
}

TEST_F(ESDataTest, DamagedEntryIsReportedStartsFromTheDefaultAndStaysUntilTheNextAssignment) {
    // Entries are stored under the MD5 of their key. Writing to that name directly bypasses the
    // encryption and leaves text that cannot be decoded.
    const std::string hashed = MD5Util::GetMD5("game_diamonds");
    Store().SetString(hashed, "not base64!");
    Store().writes = 0;
    // Has to exist before the value is constructed, since the error is logged during loading.
    testing_support::LogCapture log;

    ESInt diamonds("game_diamonds", 3, true);
    EXPECT_EQ(diamonds.Value(), 3);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Entries()[0].message.find("\"game_diamonds\""), std::string::npos);
    EXPECT_EQ(Store().writes, 0);
    EXPECT_EQ(Store().GetString(hashed, ""), "not base64!");

    diamonds.SetValue(4);
    EXPECT_EQ(EncryptedPrefs::GetInt("game_diamonds", 0), 4);
}

TEST_F(ESDataTest, NestedAssignmentFromAListenerLeavesTheLatestValueStored) {
    ESInt value("v", 0, true);
    value.OnValueChange.Add([&](int, int newValue) {
        // The inner call stores 2 before the outer one reaches its own write. The outer write must
        // therefore take the current value; storing its argument would put 1 back. The condition
        // also ends the recursion, because the nested announcement carries 2.
        if (newValue == 1) value.SetValue(2);
    });
    value.SetValue(1);
    EXPECT_EQ(value.Value(), 2);
    EXPECT_EQ(EncryptedPrefs::GetInt("v", 0), 2);
}

TEST_F(ESDataTest, AThrowingListenerStopsTheWrite) {
    ESInt value("v", 0, true);
    Store().writes = 0;
    value.OnValueChange.Add([](int, int) { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(value.SetValue(8), std::runtime_error);
    // The value is assigned before the listeners run, so it stays at 8 although the write was
    // never reached.
    EXPECT_EQ(value.Value(), 8);
    EXPECT_EQ(Store().writes, 0);
}

TEST_F(ESDataTest, EachTypedValueSurvivesARestart) {
    {
        ESBool flag("flag", false, true);
        ESLong time("time", 0, true);
        ESFloat ratio("ratio", 0, true);
        ESDouble precise("precise", 0, true);
        flag.SetValue(true);
        // Too large for 32 bits, so a value cut to an int on the way would be noticed.
        time.SetValue(1767225600123);
        ratio.SetValue(0.75f);
        precise.SetValue(-1.0 / 3);
    }
    EXPECT_TRUE(ESBool("flag", false, true).Value());
    EXPECT_EQ(ESLong("time", 0, true).Value(), 1767225600123);
    EXPECT_EQ(ESFloat("ratio", 0, true).Value(), 0.75f);
    // The double is stored with 15 significant digits, so -1.0 / 3 comes back as this shorter
    // decimal and not as the identical double.
    EXPECT_EQ(ESDouble("precise", 0, true).Value(), -0.333333333333333);
}
