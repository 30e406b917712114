#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JArray.h"
#include "data/json/JObject.h"

namespace ZOdirid::Data::JsonLiteDB {

// A read-only, in-memory store of named tables loaded from one JSON object whose members are the
// tables: {"name": {"Columes": [column names], "Values": [rows of cells]}}. Cells are looked up by
// row number and column name. Rows and cells are the parsed document's tokens, handed out without
// copying: changing a returned token changes the store. Main thread only.
class JsonLiteDB {
public:
    class TableReader;

    // One table: column numbers by name and the rows in input order. A table is a handle: copies
    // share the same rows, and a copy stays usable after the store is reset.
    class Table {
    public:
        // Reads "Columes" (the column names, in column order) and "Values" (the rows). A missing
        // member, a row that is not an array or a column name that is not a string throws
        // JInvalidTypeException; a column named twice throws std::invalid_argument.
        explicit Table(const Json::JObject& table);

        std::int32_t RowsCount() const;
        // The column's number, or -1 when there is no such column.
        std::int32_t GetColumeOrdinal(std::string_view columeName) const;
        // The cell, or empty when the row does not exist or is shorter than the column number.
        Json::JTokenPtr GetValue(std::int32_t row, std::int32_t colume) const;
        // The row, or empty when it does not exist.
        Json::JArrayPtr GetRow(std::int32_t row) const;
        // A reader before the first row.
        TableReader GetReader() const;

    private:
        struct Content {
            std::map<std::string, std::int32_t, std::less<>> columes;
            std::vector<Json::JArrayPtr> values;
        };

        std::shared_ptr<const Content> content_;
    };

    // Walks a table's rows forward, once.
    class TableReader {
    public:
        explicit TableReader(Table table) : table_(std::move(table)) {}

        // Moves to the next row; true while that row exists.
        bool Read();
        // The current row's cell in that column; empty for an undeclared column, before the first
        // Read and after the last row.
        Json::JTokenPtr operator[](std::string_view columeName) const;
        // The current row's compact JSON text; "" when the reader stands on no row.
        std::string ToString() const;

    private:
        Table table_;
        std::int32_t index_ = -1;
    };

    // Empties the store, parses the text and loads its object. Text whose top level is not an object
    // (an array, an empty text) leaves the store empty and not loaded; text that does not parse
    // throws JsonException and leaves it so too.
    void Load(std::string_view json);
    // Replaces the content with the object's tables. When a table throws, the store stays not
    // loaded: every lookup gives none until a later load completes.
    void Load(const Json::JObject& json);
    // Empties the store and marks it not loaded.
    void Reset();
    // The table of that name; none while the store is not loaded or when no table has the name.
    std::optional<Table> operator[](std::string_view name) const;

private:
    std::map<std::string, Table, std::less<>> tables_;
    bool inited_ = false;
};

}  // namespace ZOdirid::Data::JsonLiteDB
