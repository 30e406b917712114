#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::io {

// The preference store on disk: one SQLite file in WAL mode, one transaction per write, so a crash
// or kill of the process never loses a finished write nor leaves a torn value. The connection holds
// the file exclusively while open, so two running games cannot overwrite each other's saves.
// Main thread only.
class SqlitePrefStore final : public PrefStore {
public:
    // Opens the store file, creating it when missing. A file that is not a store of ours, is damaged,
    // is locked by another process or has a newer schema is left untouched: PrefStoreError, naming it.
    explicit SqlitePrefStore(std::filesystem::path path);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Checkpoints the write-ahead log, so every write so far also survives a power loss.
    void Save() override;

    // The newest schema this game reads and writes (kept in the file's user version).
    static constexpr int SchemaVersion = 1;

private:
    struct CloseConnection {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    class StatementRun;
    enum class ValueType : int;

    void Open();

    void PrepareFile() const;
    void TightenFiles() const;

    [[noreturn]] void RefuseReadOnly(const std::filesystem::path& what) const;
    int ReadSchemaVersion();
    void CheckIntegrity();
    void UseWriteAheadLog();
    void Exec(const char* sql, const char* action);
    Statement Prepare(const char* sql);
    // Calls read(type, row) on the key's row and returns its result; returns missing without a row.
    template <typename T, typename Read>
    T Lookup(std::string_view key, T missing, Read read) const;
    template <typename Bind>
    void Write(std::string_view key, ValueType type, Bind bindValue);
    // Throws PrefStoreError for the connection's last error; action completes "cannot be ...".
    [[noreturn]] void Fail(const std::string& action) const;
    // Throws PrefStoreError naming the file, followed by the reason ("is damaged").
    [[noreturn]] void Refuse(const std::string& reason) const;

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, CloseConnection> db_;
    Statement select_;
    Statement replace_;
    Statement delete_;
    Statement deleteAll_;
};

}  // namespace engine::io
