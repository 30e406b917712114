#include <gtest/gtest.h>

#include <random>

#include "ChildProcess.h"
#include "engine/io/TempDir.h"
#include "engine/io/SqlitePrefStore.h"

namespace {

using engine::io::SqlitePrefStore;
using testing_support::ChildProcess;

// The child's write loop: write number w sets key w % KeyCount to round w / KeyCount + 1, cycling
// through the three value types. Round 0 is what the parent wrote before starting the child.
constexpr int KeyCount = 9;
constexpr int Kills = 50;

std::string Key(int index) { return "key" + std::to_string(index); }

// Long enough to span several database pages, so a torn write would show.
std::string Text(int round) { return std::to_string(round) + std::string(5000 + round % 997, 'a' + round % 26); }

void Write(engine::io::PrefStore& store, int index, int round) {
    switch (index % 3) {
        case 0: store.SetString(Key(index), Text(round)); break;
        case 1: store.SetInt(Key(index), round * 7 - 1); break;
        default: store.SetFloat(Key(index), static_cast<float>(round) + 0.25f); break;
    }
}

bool Holds(const engine::io::PrefStore& store, int index, int round) {
    switch (index % 3) {
        case 0: return store.GetString(Key(index)) == Text(round);
        case 1: return store.GetInt(Key(index), -2) == round * 7 - 1;
        default: return store.GetFloat(Key(index), -2.0f) == static_cast<float>(round) + 0.25f;
    }
}

// Whether the store holds exactly the state after the first `writes` writes of the loop.
bool HoldsStateAfter(const engine::io::PrefStore& store, std::size_t writes) {
    for (int index = 0; index < KeyCount; ++index) {
        int round = writes > static_cast<std::size_t>(index) ? static_cast<int>((writes - index - 1) / KeyCount) + 1 : 0;
        if (!Holds(store, index, round)) return false;
    }
    return true;
}

TEST(SqlitePrefStore, KillDuringWritesKeepsEveryKeyAtItsOldOrNewValue) {
    engine::io::TempDir dir;
    std::filesystem::path path = dir / "prefs.db";
    {
        SqlitePrefStore store(path);
        for (int index = 0; index < KeyCount; ++index) Write(store, index, 0);
    }
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    for (int kill = 0; kill < Kills; ++kill) {
        std::size_t acknowledged = 0;
        {
            ChildProcess child("SqlitePrefStoreChild.WritesUntilKilled", path);
            acknowledged = child.Read(std::chrono::seconds(20), 1);
            ASSERT_GE(acknowledged, 1u) << "the child did not start writing";
            acknowledged += child.Read(std::chrono::microseconds(delayUs(random)));
            child.Kill();
            int status = child.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
            acknowledged += child.ReadToEnd();
        }
        SqlitePrefStore store(path);
        // Every acknowledged write is kept; the one in flight may or may not have landed.
        bool consistent = HoldsStateAfter(store, acknowledged) || HoldsStateAfter(store, acknowledged + 1);
        ASSERT_TRUE(consistent) << "kill " << kill << " after " << acknowledged << " acknowledged writes";
        // The next child starts its loop from round 0 again, so reset the keys it will overwrite.
        for (int index = 0; index < KeyCount; ++index) Write(store, index, 0);
    }
}

TEST(SqlitePrefStoreChild, WritesUntilKilled) {
    auto path = ChildProcess::Store();
    if (!path) GTEST_SKIP() << "runs only as a child of KillDuringWritesKeepsEveryKeyAtItsOldOrNewValue";
    SqlitePrefStore store(*path);
    for (std::size_t write = 0;; ++write) {
        Write(store, static_cast<int>(write % KeyCount), static_cast<int>(write / KeyCount) + 1);
        ChildProcess::Signal();
    }
}

}  // namespace
