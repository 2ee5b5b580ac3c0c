// The persistent store of text values by key. The game keeps its one save record in it; tests
// use the in-memory store, the game the SQLite file in the player's data folder.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fc {

class Log;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // false when the store could not be opened: every read then finds nothing and every write
    // fails, so nothing already saved on the device is touched.
    [[nodiscard]] virtual bool isAvailable() const = 0;

    // What a read found: the value, a key that is not there, or a read that failed (the file
    // busy or broken), which says nothing about whether the key is there.
    struct Read {
        enum class Status { Found, Missing, Failed };
        Status status = Status::Missing;
        std::string value;   // what was found, or why the read failed
        [[nodiscard]] bool found() const { return status == Status::Found; }
        [[nodiscard]] bool failed() const { return status == Status::Failed; }
    };
    [[nodiscard]] virtual Read read(std::string_view key) const = 0;

    // Only for callers to whom a failed read and a missing key are the same.
    [[nodiscard]] bool hasKey(std::string_view key) const { return read(key).found(); }
    // The value under the key, or nothing when the key is absent or could not be read.
    [[nodiscard]] std::optional<std::string> getString(std::string_view key) const {
        Read r = read(key);
        if (!r.found()) return std::nullopt;
        return std::move(r.value);
    }
    // Replaces the value under the key. false when the value could not be written; the previous
    // value is then still there.
    virtual bool setString(std::string_view key, std::string_view value) = 0;
    // Removes the key. true when the key is gone afterwards (also when it was never there).
    virtual bool deleteKey(std::string_view key) = 0;

    // Reads the value under the key and stores what `change` makes of it, as one step: on a file
    // that another process writes too, nothing it writes in between is lost. `change` is given
    // what the read found (the value, or a missing key; never a failed read) and returns the new
    // value, or nothing to leave the value as it is. false when the read or the write failed; the
    // value is then as it was. This one, for stores no other process writes, reads then writes.
    using Change = std::function<std::optional<std::string>(const Read& current)>;
    virtual bool update(std::string_view key, const Change& change) {
        const Read current = read(key);
        if (current.failed()) return false;
        const std::optional<std::string> next = change(current);
        return !next || setString(key, *next);
    }

    // Saves the game meant to keep and could not write; a runner that was given the store says so
    // in its exit status.
    void countLostSave() { ++lostSaves_; }
    [[nodiscard]] int lostSaves() const { return lostSaves_; }

    // Where the store tells what went wrong from now on: the world that uses it hands in its own
    // log when it is made. A store with nothing to tell ignores it.
    virtual void reportTo(std::shared_ptr<Log> log) { (void)log; }

private:
    int lostSaves_ = 0;
};

}   // namespace fc
