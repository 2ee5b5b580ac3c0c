// The save file: a key-value store in one SQLite database. Every write is its own transaction,
// committed with a full sync, so a crash or a pulled battery leaves either the old value or the
// new one on the device, never half of either.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/KeyValueStore.h"

struct sqlite3;

namespace fc {

class SqliteStore final : public KeyValueStore {
public:
    // Opens the database file, creating it and its missing folders. When that fails a line of
    // `log` (stdout when none is given) says why, and the store is unavailable (reads find
    // nothing, writes fail). Later lines go to the log of the world using the store.
    explicit SqliteStore(std::filesystem::path file, std::shared_ptr<Log> log = nullptr);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // The save file in the player's data folder: $XDG_DATA_HOME/fuseclash/save.db, or
    // ~/.local/share/fuseclash/save.db. Empty when neither variable gives an absolute folder.
    [[nodiscard]] static std::filesystem::path defaultPathFor(const char* xdgDataHome, const char* home);
    [[nodiscard]] static std::filesystem::path defaultPath();   // from the environment
    [[nodiscard]] static std::unique_ptr<SqliteStore> openDefault();

    [[nodiscard]] bool isAvailable() const override { return db_ != nullptr; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    [[nodiscard]] Read read(std::string_view key) const override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;
    void reportTo(std::shared_ptr<Log> log) override { log_ = std::move(log); }

private:
    bool open();
    void fail(std::string_view reason);
    // Runs one parameterised write (key, and value when given) inside its own transaction.
    bool writeInTransaction(const char* sql, std::string_view key, const std::string_view* value);

    std::filesystem::path file_;
    std::shared_ptr<Log> log_;
    sqlite3* db_ = nullptr;
};

}   // namespace fc
