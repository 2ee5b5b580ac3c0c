// The save manager: keeps the record of unlocked gallery characters and writes it on request.
// It reads the record from the store's key "save" when its object is created; an unlock request
// (charToOpen, then executeSave) is written on its next frame, merged with what the store holds
// then (another copy of the game may share the file), so a save never takes an unlock back.
//
// The store it uses is its world's (World::store()): the game's SQLite file when a runner gave the
// world one, or else a fresh in-memory store, so tests and soak runs never touch the player's save.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/SaveState.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/KeyValueStore.h"
#include "platform/Sequence.h"
#include "signals/SaveManagerFields.h"

class SaveManager : public fc::Component, public SaveManagerFields {
public:
    SaveState state;             // the record in memory; every operation works on it
    bool checkIfSaved = false;   // diagnostic request: log whether bit WhatToCheck is set
    int WhatToCheck = 0;         // the bit the diagnostic request tests

    static inline fc::ClassWide<fc::Ref<SaveManager>> Instance{};   // set when the manager is created

    static constexpr std::string_view kSaveKey = "save";
    // An unreadable record is kept under this key (or "save.unreadable.2", ".3" ... when taken).
    static constexpr std::string_view kUnreadableKey = "save.unreadable";
    static constexpr float kOpenCharsAfter = 1.0f;   // seconds of scaled time
    static constexpr int kGalleryCount = 25;

    void created() override;
    void frameUpdate() override;

    void Load();
    void Save();
    [[nodiscard]] bool IsCharOwned(int index) const;
    void UnlockChar(int index);
    void ResetSave();

    // The mask of the bit an index stands for: its low five bits, so 32 is bit 0 and 31 the sign.
    [[nodiscard]] static int bitMask(int index);

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

private:
    fc::Sequence openUnlockedChars();
    void startFresh();
    // Keeps the unreadable text under the first free key and returns that key; nothing when it
    // could not be written.
    std::optional<std::string> keepUnreadableAside();

    // Says in the log that a save was not written, and why; the store counts it for the runner.
    void notWritten(const std::string& why);

    // Set while the stored record could not be read and has not been kept aside yet: saves then
    // leave the key "save" alone, so nothing on the device is lost.
    std::optional<std::string> unreadable_;
    // The unreadable record once it is kept aside: a save may write over it under "save".
    std::optional<std::string> keptAside_;
};
