// The save file: a key-value store in one SQLite database. Every write is its own transaction,
// committed with a full sync, so a crash or a pulled battery leaves either the old value or the
// new one on the device, never half of either. Two copies of the game may use one file: a file
// busy with the other's write is waited for and tried again, and update() reads and writes in one
// transaction, so neither copy writes over what the other has just written.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"

struct sqlite3;

namespace fc {

class SqliteStore final : public KeyValueStore {
public:
    // Opens the database file, creating it and its missing folders. When that fails a line of
    // `log` (stdout when none is given) says why, and the store is unavailable (reads find
    // nothing, writes fail). Later lines go to the log of the world using the store. Only a
    // regular file is opened (a folder, a device or a pipe is refused before it is touched), and
    // only an SQLite database or an empty file: a text file is not taken for a save.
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
    // Why the file could not be opened ("is a folder", "file is not a database", ...); empty
    // while the store is available.
    [[nodiscard]] const std::string& openError() const { return openError_; }

    [[nodiscard]] Read read(std::string_view key) const override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;
    bool update(std::string_view key, const Change& change) override;
    void reportTo(std::shared_ptr<Log> log) override { log_ = std::move(log); }

private:
    bool open();
    [[nodiscard]] std::string refusal() const;   // why the file is not even tried, or empty
    void fail(std::string_view reason);
    // Runs `body` inside one write transaction, taken up front; a busy file is waited for. false
    // when the transaction could not be had or `body` failed (nothing is then written).
    bool inTransaction(std::string_view key, const std::function<bool()>& body);
    void writeFailed(std::string_view key);
    // Runs one parameterised write (key, and value when given); the caller holds the transaction.
    bool write(const char* sql, std::string_view key, const std::string_view* value);

    std::filesystem::path file_;
    std::string openError_;
    std::shared_ptr<Log> log_;
    sqlite3* db_ = nullptr;
};

}   // namespace fc
