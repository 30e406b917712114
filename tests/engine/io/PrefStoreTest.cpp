#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/io/MemoryPrefStore.h"
#include "engine/io/SqlitePrefStore.h"
#include "engine/io/TempDir.h"

namespace {

using engine::io::PrefStore;

// The behaviour every store shares, run on each kind.
class PrefStoreContract : public testing::TestWithParam<std::function<std::unique_ptr<PrefStore>(const engine::io::TempDir&)>> {
protected:
    void SetUp() override { store_ = GetParam()(dir_); }

    engine::io::TempDir dir_;
    std::unique_ptr<PrefStore> store_;
};

TEST_P(PrefStoreContract, MissingKeyReadsTheDefaultOfEveryGetter) {
    EXPECT_FALSE(store_->HasKey("coins"));
    EXPECT_EQ(store_->GetString("coins", "none"), "none");
    EXPECT_EQ(store_->GetInt("coins", 7), 7);
    EXPECT_EQ(store_->GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(store_->GetString("coins"), "");
    EXPECT_EQ(store_->GetInt("coins"), 0);
    EXPECT_FALSE(store_->HasKey("coins"));
}

TEST_P(PrefStoreContract, ReadingWithAnotherTypesGetterGivesTheDefault) {
    store_->SetString("text", "5");
    store_->SetInt("int", 5);
    store_->SetFloat("float", 5.0f);
    EXPECT_EQ(store_->GetInt("text", -1), -1);
    EXPECT_EQ(store_->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("int", "d"), "d");
    EXPECT_EQ(store_->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store_->GetString("float", "d"), "d");
    EXPECT_EQ(store_->GetInt("float", -1), -1);
}

TEST_P(PrefStoreContract, SettingAnotherTypeReplacesValueAndType) {
    store_->SetFloat("volume", 0.5f);
    store_->SetInt("volume", 3);
    EXPECT_EQ(store_->GetInt("volume"), 3);
    EXPECT_EQ(store_->GetFloat("volume", -1.0f), -1.0f);
    store_->SetString("volume", "loud");
    EXPECT_EQ(store_->GetString("volume"), "loud");
    EXPECT_EQ(store_->GetInt("volume", -1), -1);
}

TEST_P(PrefStoreContract, EmptyStringIsAStoredValue) {
    store_->SetString("checkMusic", "");
    EXPECT_TRUE(store_->HasKey("checkMusic"));
    EXPECT_EQ(store_->GetString("checkMusic", "d"), "");
}

TEST_P(PrefStoreContract, DeleteKeyRemovesOnlyThatKey) {
    store_->SetInt("a", 1);
    store_->SetString("b", "two");
    store_->DeleteKey("a");
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", -1), -1);
    EXPECT_EQ(store_->GetString("b"), "two");
}

TEST_P(PrefStoreContract, DeleteAllRemovesEveryKeyAndTheStoreStaysUsable) {
    store_->SetInt("a", 1);
    store_->SetString("b", "two");
    store_->SetFloat("c", 3.0f);
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_FALSE(store_->HasKey("b"));
    EXPECT_FALSE(store_->HasKey("c"));
    store_->SetInt("a", 4);
    store_->Save();
    EXPECT_EQ(store_->GetInt("a"), 4);
}

TEST_P(PrefStoreContract, KeysAreCaseSensitiveAndExact) {
    store_->SetInt("Vol", 1);
    store_->SetInt("vol", 2);
    store_->SetInt("vol ", 3);
    EXPECT_EQ(store_->GetInt("Vol"), 1);
    EXPECT_EQ(store_->GetInt("vol"), 2);
    EXPECT_EQ(store_->GetInt("vol "), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PrefStoreContract,
    testing::Values([](const engine::io::TempDir&) -> std::unique_ptr<PrefStore> {
        return std::make_unique<engine::io::MemoryPrefStore>();
    },
                    [](const engine::io::TempDir& dir) -> std::unique_ptr<PrefStore> {
                        return std::make_unique<engine::io::SqlitePrefStore>(dir / "prefs.db");
                    }),
    [](const testing::TestParamInfo<PrefStoreContract::ParamType>& info) {
        return info.index == 0 ? "Memory" : "Sqlite";
    });

class PrefStoreCurrent : public testing::Test {
protected:
    void TearDown() override { PrefStore::SetCurrent(nullptr); }
};

TEST_F(PrefStoreCurrent, InstalledStoreIsCurrentAndNullInstallsAFreshEmptyOne) {
    auto installed = std::make_unique<engine::io::MemoryPrefStore>();
    PrefStore* raw = installed.get();
    PrefStore::SetCurrent(std::move(installed));
    EXPECT_EQ(&PrefStore::Current(), raw);

    PrefStore::Current().SetInt("coins", 100);
    PrefStore::SetCurrent(nullptr);
    EXPECT_FALSE(PrefStore::Current().HasKey("coins"));
    PrefStore::Current().SetInt("coins", 5);
    EXPECT_EQ(PrefStore::Current().GetInt("coins"), 5);
}

}  // namespace
