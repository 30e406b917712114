/*
 * Checks the table store that JsonLiteDB builds from JSON text or from a parsed object. A load
 * turns each member of the top-level object into a table of columns and rows, which is then read
 * by cell, by row or through a forward reader. The tests also fix what a caller gets outside the
 * data, who shares the tokens, and that a failed load leaves no table behind.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "data/json/JArray.h"
#include "data/json/JObject.h"
#include "data/json/JToken.h"
#include "data/tables/JsonLiteDB.h"

using ZOdirid::Data::Json::JObject;
using ZOdirid::Data::Json::JTokenPtr;
using ZOdirid::Data::JsonLiteDB::JsonLiteDB;

namespace {

// The second row is shorter than the column list, which a load accepts; the gap shows up as a null
// cell.
constexpr const char* kSample = R"({"t":{"Columes":["id","name"],"Values":[[1,"a"],[2]]}})";

// The text of what the load throws, or "no error".
std::string LoadError(JsonLiteDB& db, const std::string& text) {
    try {
        db.Load(text);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonLiteDB, LooksUpCellsByRowAndColumn) {
    JsonLiteDB db;
    db.Load(kSample);
    const auto table = db["t"];
    ASSERT_TRUE(table);
    EXPECT_EQ(table->RowsCount(), 2);
    EXPECT_EQ(table->GetColumeOrdinal("name"), 1);
    // An unknown column gives -1, and GetValue takes a column of -1 as no cell, so the two can be
    // chained without a check between them.
    EXPECT_EQ(table->GetColumeOrdinal("x"), -1);
    EXPECT_EQ(table->GetValue(0, 1)->AsString(), "a");
    EXPECT_EQ(table->GetValue(1, 0)->AsInt(), 2);
    EXPECT_EQ(table->GetValue(1, 1), nullptr) << "row 1 has one cell";
    EXPECT_EQ(table->GetValue(-1, 0), nullptr);
    EXPECT_EQ(table->GetValue(0, -1), nullptr);
    // Rows count from 0, so the row count itself is the first index past the end.
    EXPECT_EQ(table->GetRow(table->RowsCount()), nullptr);
    EXPECT_EQ(table->GetRow(0)->ToString(), R"([1,"a"])");
}

TEST(JsonLiteDB, ReaderWalksTheRowsOnceAndStaysAtTheEnd) {
    JsonLiteDB db;
    db.Load(kSample);
    auto reader = db["t"]->GetReader();
    // A new reader stands before row 0; Read must succeed once before a column has a value.
    EXPECT_EQ(reader["id"], nullptr) << "before the first Read";
    EXPECT_EQ(reader.ToString(), "");
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["id"]->AsInt(), 1);
    EXPECT_EQ(reader["name"]->AsString(), "a");
    EXPECT_EQ(reader["missing"], nullptr);
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader["id"]->AsInt(), 2);
    EXPECT_EQ(reader["name"], nullptr);
    EXPECT_EQ(reader.ToString(), "[2]");
    EXPECT_FALSE(reader.Read());
    // The second call shows that the end is lasting: Read neither wraps round to row 0 nor fails.
    EXPECT_FALSE(reader.Read());
    EXPECT_EQ(reader["id"], nullptr);
    EXPECT_EQ(reader.ToString(), "");
}

TEST(JsonLiteDB, HandsOutTheDocumentsTokensWithoutCopying) {
    const auto root = JObject::Parse(kSample);
    JsonLiteDB db;
    db.Load(*root);
    const JTokenPtr cell = db["t"]->GetValue(0, 1);
    // This compares the token pointers, not their contents, so an equal copy of "a" would fail.
    EXPECT_EQ(cell, (*(*(*(*root)["t"])["Values"])[0])[1]);
}

TEST(JsonLiteDB, TablesAreNoneBeforeALoadAfterAResetAndForAnAbsentName) {
    JsonLiteDB db;
    EXPECT_FALSE(db["t"]);
    db.Load(kSample);
    EXPECT_FALSE(db["absent"]);
    const auto kept = db["t"];
    db.Reset();
    EXPECT_FALSE(db["t"]);
    EXPECT_EQ(kept->RowsCount(), 2) << "a table taken before the reset stays usable";
}

TEST(JsonLiteDB, LoadErrorsLeaveTheStoreNotLoaded) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // In the first case this table comes before the broken one, so it may already be built when
    // the load throws; it must still not be served.
    const std::string good = R"("good":{"Columes":["a"],"Values":[[1]]})";
    const Case cases[] = {
        {"table without rows", "{" + good + R"(,"t":{"Columes":["a"]}})",
         R"(Try to do AsArray() on None token! (name="Values"))"},
        {"table without columns", R"({"t":{"Values":[]}})", R"(Try to do AsArray() on None token! (name="Columes"))"},
        {"table that is no object", R"({"t":[1]})", R"(Try to do AsObject() on Array token! (name="t"))"},
        {"row that is no array", R"({"t":{"Columes":["a"],"Values":[[1],2]}})",
         R"(Try to do AsArray() on Number token! (name=""))"},
        {"column name that is no string", R"({"t":{"Columes":["a",1],"Values":[]}})",
         R"(Try to do AsString() on Number token! (name=""))"},
        {"column named twice", R"({"t":{"Columes":["a","b","a"],"Values":[]}})",
         R"(The table "t" names the column "a" twice)"},
        {"text that does not parse", R"({"t":{"Columes":[)", "Input doesn't evaluate to proper JSON text"},
        {"an array at the top level", "[1,2]", "no error"},
        {"an empty text", "", "no error"},
    };
    for (const Case& c : cases) {
        JsonLiteDB db;
        // Each case starts from a loaded store, so the checks below also catch a table that
        // survives from the earlier load.
        db.Load("{" + good + "}");
        ASSERT_TRUE(db["good"]) << c.what;
        // The last two cases throw nothing, yet they drop the old tables just as a failure does.
        EXPECT_EQ(LoadError(db, c.text), c.error) << c.what;
        EXPECT_FALSE(db["good"]) << c.what << ": a table made before the failure is not served";
        EXPECT_FALSE(db["t"]) << c.what;
        db.Load("{" + good + "}");
        EXPECT_TRUE(db["good"]) << c.what << ": a later load completes";
    }
}

}  // namespace
