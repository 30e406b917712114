/*
 * Turns one JSON object into tables that are read by row number and column name. Load empties the
 * store, builds a Table from each member and marks the store loaded only at the end. Table handles
 * then answer lookups directly or through a TableReader, which keeps its own row position. A
 * lookup that misses gives an empty result, while a malformed table throws during the load.
 */
#include "data/tables/JsonLiteDB.h"

#include <stdexcept>

namespace ZOdirid::Data::JsonLiteDB {

using Json::JArrayPtr;
using Json::JObject;
using Json::JTokenPtr;

JsonLiteDB::Table::Table(const JObject& table) {
    auto content = std::make_shared<Content>();
    const JArrayPtr names = table["Columes"]->AsArray();
    for (std::int32_t i = 0; i < names->Count(); ++i) {
        std::string name = (*names)[i]->AsString();
        if (!content->columes.emplace(name, i).second)
            throw std::invalid_argument("The table \"" + table.Name() + "\" names the column \"" + name + "\" twice");
    }
    const JArrayPtr rows = table["Values"]->AsArray();
    for (std::int32_t i = 0; i < rows->Count(); ++i) content->values.push_back((*rows)[i]->AsArray());
    // Filled through a mutable pointer and const from here on, so copies of the table can share
    // the content.
    content_ = std::move(content);
}

std::int32_t JsonLiteDB::Table::RowsCount() const { return static_cast<std::int32_t>(content_->values.size()); }

std::int32_t JsonLiteDB::Table::GetColumeOrdinal(std::string_view columeName) const {
    const auto found = content_->columes.find(columeName);
    // GetValue rejects the -1, so reading an undeclared column by name ends in an empty cell.
    return found == content_->columes.end() ? -1 : found->second;
}

JTokenPtr JsonLiteDB::Table::GetValue(std::int32_t row, std::int32_t colume) const {
    const JArrayPtr cells = GetRow(row);
    // Rows may be shorter than the column list: with columns "a" and "b" and the row [1], column 1
    // is not below the count 1 and gives an empty cell.
    if (!cells || colume < 0 || colume >= cells->Count()) return nullptr;
    return (*cells)[colume];
}

JArrayPtr JsonLiteDB::Table::GetRow(std::int32_t row) const {
    if (row < 0 || row >= RowsCount()) return nullptr;
    return content_->values[static_cast<std::size_t>(row)];
}

JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const { return TableReader(*this); }

// The index starts at -1, so Read must come before the first cell access. With two rows the calls
// give 0 and true, 1 and true, then 2 and false from there on.
bool JsonLiteDB::TableReader::Read() {
    // Past the end the reader stays one past the last row.
    if (index_ < table_.RowsCount()) ++index_;
    return index_ < table_.RowsCount();
}

JTokenPtr JsonLiteDB::TableReader::operator[](std::string_view columeName) const {
    return table_.GetValue(index_, table_.GetColumeOrdinal(columeName));
}

std::string JsonLiteDB::TableReader::ToString() const {
    const JArrayPtr row = table_.GetRow(index_);
    return row ? row->ToString() : std::string();
}

void JsonLiteDB::Load(std::string_view json) {
    // A load starts by emptying the store, so text that does not parse leaves it not loaded too.
    Reset();
    if (const Json::JObjectPtr root = JObject::Parse(json)) Load(*root);
}

void JsonLiteDB::Load(const JObject& json) {
    // emplace keeps an existing entry, so without this a table of an earlier load would win over a
    // new one of the same name.
    Reset();
    for (const JObject::Member& member : json.Members()) tables_.emplace(member.name, Table(*member.token->AsObject()));
    // Set last: if a table throws, those already added stay hidden, because lookups test this flag
    // first.
    inited_ = true;
}

void JsonLiteDB::Reset() {
    tables_.clear();
    inited_ = false;
}

std::optional<JsonLiteDB::Table> JsonLiteDB::operator[](std::string_view name) const {
    if (!inited_) return std::nullopt;
    const auto found = tables_.find(name);
    if (found == tables_.end()) return std::nullopt;
    return found->second;
}

}  // namespace ZOdirid::Data::JsonLiteDB
