// The save file in a browser: the same SQLite store as on the desktop, on a folder that
// Emscripten keeps in the browser's IndexedDB. The folder is read in from IndexedDB before the
// game starts (mountSaveFolder), and every write that went through is copied back out at once,
// so the record survives a reload or a closed tab.
#pragma once
#include <functional>
#include <memory>

#include "platform/KeyValueStore.h"

namespace frontend {

class BrowserStore final : public fc::KeyValueStore {
public:
    static constexpr const char* kFolder = "/save";   // mounted on IndexedDB
    static constexpr const char* kFile = "/save/save.db";

    // Mounts the save folder on IndexedDB and reads what the browser kept into it; `ready` runs
    // once that is done (a failed read is logged and the game starts with an empty folder).
    static void mountSaveFolder(std::function<void()> ready);

    // Opens the store on the save file of the mounted folder.
    BrowserStore();
    ~BrowserStore() override;

    [[nodiscard]] bool isAvailable() const override { return file_->isAvailable(); }
    [[nodiscard]] Read read(std::string_view key) const override { return file_->read(key); }
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;

private:
    std::unique_ptr<fc::KeyValueStore> file_;
};

}   // namespace frontend
