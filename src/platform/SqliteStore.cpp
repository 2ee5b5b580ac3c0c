#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/Log.h"

namespace fc {
namespace {

// Frees a prepared statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    [[nodiscard]] bool ok() const { return stmt != nullptr; }
    bool bind(int index, std::string_view text) {
        return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
};

constexpr int kBusyTimeoutMs = 1000;   // another copy of the game may hold the file for a moment
constexpr int kBusyAttempts = 5;       // a file still busy then is tried again: five seconds in all

bool isBusy(int rc) { return rc == SQLITE_BUSY || rc == SQLITE_LOCKED; }

// Runs a statement without parameters; a file still busy after the wait is tried again.
bool exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    for (int attempt = 1; attempt < kBusyAttempts && isBusy(rc); ++attempt)
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr const char* kSelect = "SELECT value FROM kv WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";

}   // namespace

SqliteStore::SqliteStore(std::filesystem::path file, std::shared_ptr<Log> log)
    : file_(std::move(file)), log_(log ? std::move(log) : Log::toStdout()) {
    open();
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

std::filesystem::path SqliteStore::defaultPathFor(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    std::filesystem::path base;
    if (xdgDataHome && *xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) base = xdgDataHome;
    else if (home && *home && std::filesystem::path(home).is_absolute())
        base = std::filesystem::path(home) / ".local" / "share";
    else return {};
    return base / "fuseclash" / "save.db";
}

std::filesystem::path SqliteStore::defaultPath() {
    return defaultPathFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::unique_ptr<SqliteStore> SqliteStore::openDefault() { return std::make_unique<SqliteStore>(defaultPath()); }

std::string SqliteStore::refusal() const {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(file_, ec);
    if (!fs::exists(status)) return {};   // a new save file
    if (fs::is_directory(status)) return "is a folder, expected a save file";
    // SQLite would put its journal beside a device or a pipe, and read what comes out of it
    if (!fs::is_regular_file(status)) return "is not a regular file, expected a save file";
    if (::access(file_.c_str(), R_OK | W_OK) != 0)
        return std::string("cannot be read and written (") + std::strerror(errno) + ")";
    return {};
}

bool SqliteStore::open() {
    if (file_.empty()) {
        fail("no data folder (neither XDG_DATA_HOME nor HOME is an absolute folder)");
        return false;
    }
    if (std::string why = refusal(); !why.empty()) {
        fail(why);
        return false;
    }
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        fail("cannot create folder " + file_.parent_path().string() + ": " + ec.message());
        return false;
    }
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        fail(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        return false;
    }
    // SQLite quietly falls back to read-only for a write-protected file; a save we cannot write
    // is a failure to open.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        fail("the file is read-only");
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Full sync: a commit returns only once the journal and the database are on the device.
    // The first statement that reads the file finds a text file or a locked one out.
    if (!exec(db_, "PRAGMA synchronous = FULL") || !exec(db_, kCreateTable)) {
        const int rc = sqlite3_errcode(db_);
        if (rc == SQLITE_NOTADB) fail("is not a save file (not an SQLite database)");
        else if (isBusy(rc)) fail("is locked by another program");
        else fail(sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

void SqliteStore::fail(std::string_view reason) {
    openError_ = reason;
    log_->write("save store: cannot open " + file_.string() + ": " + std::string(reason) +
                "; progress will not be kept");
    sqlite3_close(db_);
    db_ = nullptr;
}

// An unavailable store has nothing in it; a statement that fails on an open file (busy past the
// timeout, or broken) is a failed read, and the caller says what it does about it.
KeyValueStore::Read SqliteStore::read(std::string_view key) const {
    if (!db_) return {Read::Status::Missing, {}};
    auto failed = [&] { return Read{Read::Status::Failed, sqlite3_errmsg(db_)}; };
    Statement select(db_, kSelect);
    if (!select.ok() || !select.bind(1, key)) return failed();
    int rc = sqlite3_step(select.stmt);
    for (int attempt = 1; attempt < kBusyAttempts && isBusy(rc); ++attempt) {
        sqlite3_reset(select.stmt);
        rc = sqlite3_step(select.stmt);
    }
    if (rc == SQLITE_DONE) return {Read::Status::Missing, {}};
    if (rc != SQLITE_ROW) return failed();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.stmt, 0));
    int bytes = sqlite3_column_bytes(select.stmt, 0);
    return {Read::Status::Found, text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string()};
}

bool SqliteStore::setString(std::string_view key, std::string_view value) {
    return inTransaction(key, [&] { return write(kUpsert, key, &value); });
}

bool SqliteStore::deleteKey(std::string_view key) {
    return inTransaction(key, [&] { return write(kDelete, key, nullptr); });
}

bool SqliteStore::update(std::string_view key, const Change& change) {
    return inTransaction(key, [&] {
        const Read current = read(key);
        if (current.failed()) return false;
        const std::optional<std::string> next = change(current);
        if (!next) return true;
        const std::string_view value = *next;
        return write(kUpsert, key, &value);
    });
}

bool SqliteStore::inTransaction(std::string_view key, const std::function<bool()>& body) {
    if (!db_) return false;
    // IMMEDIATE takes the write lock up front: no statement inside fails half-way for a lock, and
    // no other copy of the game writes between what the transaction reads and what it writes.
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        writeFailed(key);
        return false;
    }
    if (body() && exec(db_, "COMMIT")) return true;
    writeFailed(key);
    exec(db_, "ROLLBACK");
    return false;
}

void SqliteStore::writeFailed(std::string_view key) {
    const char* why = isBusy(sqlite3_errcode(db_)) ? "the file is locked by another program" : sqlite3_errmsg(db_);
    log_->write("save store: cannot write " + std::string(key) + " to " + file_.string() + ": " + why);
}

bool SqliteStore::write(const char* sql, std::string_view key, const std::string_view* value) {
    Statement write(db_, sql);
    return write.ok() && write.bind(1, key) && (!value || write.bind(2, *value)) &&
           sqlite3_step(write.stmt) == SQLITE_DONE;
}

}   // namespace fc
