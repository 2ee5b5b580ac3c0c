#include "frontend/web/BrowserStore.h"

#include <emscripten.h>

#include "platform/SqliteStore.h"

namespace {

std::function<void()>& readyCallback() {
    static std::function<void()> ready;
    return ready;
}

}   // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fc_web_save_folder_ready() {
    auto ready = std::move(readyCallback());
    if (ready) ready();
}

// IndexedDB answers later: the read-in calls back into the game, and copies out are queued so
// that a save made while the last one is still being copied is copied again afterwards.
// Module.fcSaveCopies counts them for the page and its test: requested, done (requested ones
// copied), failed.
EM_JS(void, fc_js_mount_save_folder, (const char* folder), {
    var path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    Module.fcSaveCopies = {requested : 0, done : 0, failed : 0, busy : false, again : false};
    FS.syncfs(
        true, function(error) {
            if (error) console.log("the browser's saved game could not be read (" + error + "); starting without it");
            _fc_web_save_folder_ready();
        });
});

EM_JS(void, fc_js_copy_save_folder_out, (), {
    var copies = Module.fcSaveCopies;
    copies.requested++;
    var copy = function() {
        var covered = copies.requested;
        copies.busy = true;
        copies.again = false;
        FS.syncfs(
            false, function(error) {
                copies.busy = false;
                if (error) {
                    copies.failed++;
                    console.log("the save could not be written to the browser's storage (" + error +
                                "); the next save tries again");
                } else {
                    copies.done = covered;
                }
                if (copies.again) copy();
            });
    };
    if (copies.busy) copies.again = true;
    else copy();
});

namespace frontend {

void BrowserStore::mountSaveFolder(std::function<void()> ready) {
    readyCallback() = std::move(ready);
    fc_js_mount_save_folder(kFolder);
}

BrowserStore::BrowserStore() : file_(std::make_unique<fc::SqliteStore>(kFile)) {}

BrowserStore::~BrowserStore() = default;

bool BrowserStore::setString(std::string_view key, std::string_view value) {
    if (!file_->setString(key, value)) return false;
    fc_js_copy_save_folder_out();
    return true;
}

bool BrowserStore::deleteKey(std::string_view key) {
    if (!file_->deleteKey(key)) return false;
    fc_js_copy_save_folder_out();
    return true;
}

}   // namespace frontend
