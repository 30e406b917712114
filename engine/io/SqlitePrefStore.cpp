#include "engine/io/SqlitePrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/io/PrefStoreError.h"

namespace engine::io {

namespace {

// Long enough to ride out a brief lock by a backup tool, short enough that a second running game
// hears at once that the store is taken.
constexpr int BusyTimeoutMs = 250;

std::string CreateSchemaSql(int version) {
    return "BEGIN IMMEDIATE;"
           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY NOT NULL)"
           " STRICT, WITHOUT ROWID;"
           "PRAGMA user_version = " +
           std::to_string(version) + ";COMMIT;";
}

// The player's alone, whatever the umask.
constexpr mode_t kOwnerOnly = 0600;

bool IsReadOnlyError(int error) { return error == EACCES || error == EPERM || error == EROFS; }

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Floats are kept as their shortest exact text: SQLite would turn a NaN bound as a real into NULL.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

enum class SqlitePrefStore::ValueType : int { String = 1, Int = 2, Float = 3 };

// One use of a prepared statement: resets it when done so that no read transaction stays open
// between calls.
class SqlitePrefStore::StatementRun {
public:
    explicit StatementRun(sqlite3_stmt* statement) : statement_(statement) {}
    StatementRun(sqlite3_stmt* statement, std::string_view key) : statement_(statement) { BindText(1, key); }
    ~StatementRun() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementRun(const StatementRun&) = delete;
    StatementRun& operator=(const StatementRun&) = delete;

    int BindText(int index, std::string_view text) {
        // An empty view may have no data pointer, which SQLite would bind as NULL.
        return sqlite3_bind_text(statement_, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT);
    }
    int BindInt(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    sqlite3_stmt* operator*() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

void SqlitePrefStore::CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePrefStore::SqlitePrefStore(std::filesystem::path path) : path_(std::move(path)) { Open(); }

SqlitePrefStore::~SqlitePrefStore() = default;

void SqlitePrefStore::Open() {
    PrepareFile();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    db_.reset(db);
    if (rc != SQLITE_OK) Fail("opened");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    Exec("PRAGMA locking_mode = EXCLUSIVE", "locked");

    // Everything that could refuse the file runs before anything writes to it.
    int version = ReadSchemaVersion();
    if (version > SchemaVersion)
        Refuse("has schema version " + std::to_string(version) + ", newer than this game reads (" +
               std::to_string(SchemaVersion) + ")");
    if (version == SchemaVersion) CheckIntegrity();

    UseWriteAheadLog();
    Exec("PRAGMA synchronous = NORMAL", "set up");
    if (version == 0) Exec(CreateSchemaSql(SchemaVersion).c_str(), "set up");

    select_ = Prepare("SELECT type, value FROM prefs WHERE key = ?1");
    replace_ = Prepare("REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM prefs");
    TightenFiles();
}

// SQLite would quietly open a file it cannot write for reading only, and fail at the first write
// with an I/O error; and it makes the file, then its WAL and SHM files with the file's permissions,
// under the umask. Made here first, they are the player's alone.
void SqlitePrefStore::PrepareFile() const {
    const std::filesystem::path dir = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
    if (::access(dir.c_str(), W_OK) != 0 && IsReadOnlyError(errno)) RefuseReadOnly(dir);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (fd >= 0) {
        ::fchmod(fd, kOwnerOnly);
        ::close(fd);
    } else if (errno == EEXIST && ::access(path_.c_str(), W_OK) != 0 && IsReadOnlyError(errno)) {
        RefuseReadOnly(path_);
    }
}

// A store an older build left under the umask loses its group and other bits, and so do the logs
// beside it; nothing is loosened, and a file that is not the player's to change stays as it is.
void SqlitePrefStore::TightenFiles() const {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path_.string() + suffix;
        struct stat status {};
        if (::stat(file.c_str(), &status) == 0) ::chmod(file.c_str(), status.st_mode & kOwnerOnly);
    }
}

void SqlitePrefStore::RefuseReadOnly(const std::filesystem::path& what) const {
    throw PrefStoreError("Preference store \"" + path_.string() + "\" cannot write \"" + what.string() + "\": read-only");
}

int SqlitePrefStore::ReadSchemaVersion() {
    Statement version = Prepare("SELECT (SELECT user_version FROM pragma_user_version),"
                                " (SELECT count(*) FROM sqlite_schema)");
    if (sqlite3_step(version.get()) != SQLITE_ROW) Fail("read");
    int schemaVersion = sqlite3_column_int(version.get(), 0);
    // Version 0 is a file we have not set up yet; one with tables in it belongs to something else.
    if (schemaVersion == 0 && sqlite3_column_int(version.get(), 1) != 0)
        Refuse("is a database of another program, not a preference store");
    return schemaVersion;
}

void SqlitePrefStore::CheckIntegrity() {
    Statement check = Prepare("PRAGMA quick_check(1)");
    if (sqlite3_step(check.get()) != SQLITE_ROW) Fail("checked");
    if (ColumnText(check.get(), 0) != "ok") Refuse("is damaged");
}

void SqlitePrefStore::UseWriteAheadLog() {
    Statement mode = Prepare("PRAGMA journal_mode = WAL");
    if (sqlite3_step(mode.get()) != SQLITE_ROW) Fail("switched to write-ahead logging");
    if (ColumnText(mode.get(), 0) != "wal") Refuse("cannot be switched to write-ahead logging");
}

void SqlitePrefStore::Exec(const char* sql, const char* action) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(action);
}

SqlitePrefStore::Statement SqlitePrefStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    Statement owned(statement);
    if (rc != SQLITE_OK) Fail("read");
    return owned;
}

bool SqlitePrefStore::HasKey(std::string_view key) const {
    return Lookup(key, false, [](ValueType, sqlite3_stmt*) { return true; });
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Lookup(key, std::string(defaultValue), [&](ValueType type, sqlite3_stmt* row) {
        if (type != ValueType::String || sqlite3_column_type(row, 1) != SQLITE_TEXT) return std::string(defaultValue);
        return std::string(ColumnText(row, 1));
    });
}

std::int32_t SqlitePrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Lookup(key, defaultValue, [&](ValueType type, sqlite3_stmt* row) {
        if (type != ValueType::Int || sqlite3_column_type(row, 1) != SQLITE_INTEGER) return defaultValue;
        sqlite3_int64 value = sqlite3_column_int64(row, 1);
        bool fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
        return fits ? static_cast<std::int32_t>(value) : defaultValue;
    });
}

float SqlitePrefStore::GetFloat(std::string_view key, float defaultValue) const {
    return Lookup(key, defaultValue, [&](ValueType type, sqlite3_stmt* row) {
        if (type != ValueType::Float || sqlite3_column_type(row, 1) != SQLITE_TEXT) return defaultValue;
        return ParseFloat(ColumnText(row, 1)).value_or(defaultValue);
    });
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    Write(key, ValueType::String, [&](StatementRun& run) { return run.BindText(3, value); });
}

void SqlitePrefStore::SetInt(std::string_view key, std::int32_t value) {
    Write(key, ValueType::Int, [&](StatementRun& run) { return run.BindInt(3, value); });
}

void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    std::string text = FloatText(value);
    Write(key, ValueType::Float, [&](StatementRun& run) { return run.BindText(3, text); });
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
    StatementRun run(delete_.get(), key);
    if (sqlite3_step(*run) != SQLITE_DONE) Fail("written");
}

void SqlitePrefStore::DeleteAll() {
    StatementRun run(deleteAll_.get());
    if (sqlite3_step(*run) != SQLITE_DONE) Fail("written");
}

void SqlitePrefStore::Save() {
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
        Fail("saved");
}

template <typename T, typename Read>
T SqlitePrefStore::Lookup(std::string_view key, T missing, Read read) const {
    StatementRun run(select_.get(), key);
    int rc = sqlite3_step(*run);
    if (rc == SQLITE_DONE) return missing;
    if (rc != SQLITE_ROW) Fail("read");
    return read(static_cast<ValueType>(sqlite3_column_int(*run, 0)), *run);
}

// A single statement outside any open transaction commits on its own: one transaction per write.
template <typename Bind>
void SqlitePrefStore::Write(std::string_view key, ValueType type, Bind bindValue) {
    StatementRun run(replace_.get(), key);
    run.BindInt(2, static_cast<int>(type));
    if (bindValue(run) != SQLITE_OK || sqlite3_step(*run) != SQLITE_DONE) Fail("written");
}

void SqlitePrefStore::Fail(const std::string& action) const {
    switch (sqlite3_errcode(db_.get()) & 0xff) {
        case SQLITE_NOTADB: Refuse("is not a database");
        case SQLITE_CORRUPT: Refuse("is damaged");
        case SQLITE_BUSY:
        case SQLITE_LOCKED: Refuse("is locked by another process");
        case SQLITE_READONLY: RefuseReadOnly(path_);
        default: Refuse("cannot be " + action + ": " + sqlite3_errmsg(db_.get()));
    }
}

void SqlitePrefStore::Refuse(const std::string& reason) const {
    throw PrefStoreError("Preference store \"" + path_.string() + "\" " + reason);
}

}  // namespace engine::io
