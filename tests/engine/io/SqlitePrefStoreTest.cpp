#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "engine/io/TempDir.h"
#include "engine/io/PrefStoreError.h"
#include "engine/io/SqlitePrefStore.h"

namespace {

using engine::io::PrefStoreError;
using engine::io::SqlitePrefStore;
using testing_support::ChildProcess;
using engine::io::TempDir;

const std::vector<std::pair<std::string, std::string>> Strings = {
    {"s.empty", ""},
    {"s.plain", "plain"},
    {"s.chinese", "金币 ünïcödé"},
    {"s.nul", std::string("nul\0inside", 10)},
    {"s.json", R"([{"key":101,"value":3}])"},
    {"s.long", std::string(100000, 'x')},
};
const std::vector<std::pair<std::string, std::int32_t>> Ints = {
    {"i.zero", 0},
    {"i.negative", -1},
    {"i.min", std::numeric_limits<std::int32_t>::min()},
    {"i.max", std::numeric_limits<std::int32_t>::max()},
};
const std::vector<std::pair<std::string, float>> Floats = {
    {"f.tenth", 0.1f},
    {"f.negative-zero", -0.0f},
    {"f.denormal", std::numeric_limits<float>::denorm_min()},
    {"f.max", std::numeric_limits<float>::max()},
    {"f.infinity", std::numeric_limits<float>::infinity()},
    {"f.minus-infinity", -std::numeric_limits<float>::infinity()},
    {"f.nan", std::numeric_limits<float>::quiet_NaN()},
};

void WriteEveryType(engine::io::PrefStore& store) {
    for (const auto& [key, value] : Strings) store.SetString(key, value);
    for (const auto& [key, value] : Ints) store.SetInt(key, value);
    for (const auto& [key, value] : Floats) store.SetFloat(key, value);
}

void ExpectEveryType(const engine::io::PrefStore& store) {
    for (const auto& [key, value] : Strings) EXPECT_EQ(store.GetString(key, "default"), value) << key;
    for (const auto& [key, value] : Ints) EXPECT_EQ(store.GetInt(key, 42), value) << key;
    for (const auto& [key, value] : Floats) {
        float read = store.GetFloat(key, 42.0f);
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(read)) << key;
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value)) << key << " " << read;
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Garbage(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Runs SQL on a file the way another program would, outside the store.
void RunSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void ExpectRefused(const std::filesystem::path& path, const std::string& reason) {
    try {
        SqlitePrefStore store(path);
        ADD_FAILURE() << "opened " << path;
    } catch (const PrefStoreError& error) {
        EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(path.string()), testing::HasSubstr(reason)));
    }
}

TEST(SqlitePrefStore, ValuesOfEveryTypeSurviveReopening) {
    TempDir dir;
    WriteEveryType(*std::make_unique<SqlitePrefStore>(dir / "prefs.db"));
    SqlitePrefStore reopened(dir / "prefs.db");
    ExpectEveryType(reopened);
}

TEST(SqlitePrefStore, AStoreLeftUnderTheUmaskIsTightenedAtOpen) {
    TempDir dir;
    const std::filesystem::path path = dir / "prefs.db";
    std::make_unique<SqlitePrefStore>(path)->SetString("kept", "yes");
    std::filesystem::permissions(path, std::filesystem::perms(0644));
    SqlitePrefStore reopened(path);
    reopened.SetString("after", "yes");
    for (const char* file : {"prefs.db", "prefs.db-wal"})
        EXPECT_EQ(std::filesystem::status(dir / file).permissions(), std::filesystem::perms(0600)) << file;
    EXPECT_EQ(reopened.GetString("kept", ""), "yes");
}

TEST(SqlitePrefStore, ValuesOfEveryTypeSurviveAProcessRestart) {
    TempDir dir;
    WriteEveryType(*std::make_unique<SqlitePrefStore>(dir / "prefs.db"));
    ChildProcess child("SqlitePrefStoreChild.ReadsEveryTypeWrittenByTheParent", dir / "prefs.db");
    int status = child.Wait();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SqlitePrefStoreChild, ReadsEveryTypeWrittenByTheParent) {
    auto path = ChildProcess::Store();
    if (!path) GTEST_SKIP() << "runs only as a child of ValuesOfEveryTypeSurviveAProcessRestart";
    ExpectEveryType(SqlitePrefStore(*path));
}

struct RefusedFile {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
};

void PrintTo(const RefusedFile& file, std::ostream* out) { *out << file.name; }

class SqlitePrefStoreRefusal : public testing::TestWithParam<RefusedFile> {};

TEST_P(SqlitePrefStoreRefusal, GivesAClearErrorNamingTheFileAndLeavesItUntouched) {
    TempDir dir;
    std::filesystem::path path = dir / "prefs.db";
    GetParam().make(path);
    std::string before = ReadFile(path);
    ExpectRefused(path, GetParam().reason);
    EXPECT_EQ(ReadFile(path), before);
}

void MakeStore(const std::filesystem::path& path) {
    SqlitePrefStore store(path);
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePrefStoreRefusal,
    testing::Values(
        RefusedFile{"GarbageBytes", [](const auto& path) { WriteFile(path, Garbage(8192)); }, "is not a database"},
        RefusedFile{"TextFile", [](const auto& path) { WriteFile(path, "coins=100\n"); }, "is not a database"},
        RefusedFile{"DamagedSchemaPage",
                    [](const auto& path) {
                        MakeStore(path);
                        WriteFile(path, Garbage(3000), 100);
                    },
                    "is damaged"},
        RefusedFile{"DamagedDataPage",
                    [](const auto& path) {
                        MakeStore(path);
                        WriteFile(path, Garbage(4096), 4096);
                    },
                    "is damaged"},
        RefusedFile{"NewerSchema",
                    [](const auto& path) {
                        MakeStore(path);
                        RunSql(path, "PRAGMA user_version = 2");
                    },
                    "has schema version 2, newer than this game reads (1)"},
        RefusedFile{"AnotherProgramsDatabase",
                    [](const auto& path) { RunSql(path, "CREATE TABLE scores (name TEXT, points INTEGER)"); },
                    "is a database of another program"}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return info.param.name; });

TEST(SqlitePrefStore, MissingDirectoryGivesAClearErrorNamingTheFile) {
    TempDir dir;
    ExpectRefused(dir / "missing" / "prefs.db", "cannot be opened");
}

TEST(SqlitePrefStore, StoreHeldByAnotherProcessIsRefusedAsLockedThenOpensOnceReleased) {
    TempDir dir;
    SqlitePrefStore(dir / "prefs.db").SetInt("coins", 100);
    {
        ChildProcess child("SqlitePrefStoreChild.HoldsTheStoreOpen", dir / "prefs.db");
        ASSERT_EQ(child.Read(std::chrono::seconds(20), 1), 1u) << "the child did not open the store";
        ExpectRefused(dir / "prefs.db", "is locked by another process");
    }
    EXPECT_EQ(SqlitePrefStore(dir / "prefs.db").GetInt("coins"), 100);
}

TEST(SqlitePrefStoreChild, HoldsTheStoreOpen) {
    auto path = ChildProcess::Store();
    if (!path) GTEST_SKIP() << "runs only as a child of StoreHeldByAnotherProcessIsRefusedAsLocked";
    SqlitePrefStore store(*path);
    ChildProcess::Signal();
    // The parent kills this process; the bound only keeps an orphan from lingering.
    std::this_thread::sleep_for(std::chrono::seconds(30));
}

TEST(SqlitePrefStore, SecondStoreOnTheSameFileInOneProcessIsRefusedAsLocked) {
    TempDir dir;
    SqlitePrefStore first(dir / "prefs.db");
    ExpectRefused(dir / "prefs.db", "is locked by another process");
    first.SetInt("coins", 1);
    EXPECT_EQ(first.GetInt("coins"), 1);
}

}  // namespace
