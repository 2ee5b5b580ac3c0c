/*
 * Loads the unlock record at creation, keeps it in memory as a bit set, and writes it back on
 * request. Load() tells apart a failed read, an empty store, unreadable text and a good record;
 * only the good one starts the delayed copy of its bits to the gallery flags. The first and third
 * outcomes are remembered in storedUnreachable_ and unreadable_, which Save() consults before it
 * writes, so that a record nobody could read is not overwritten.
 */
#include "app/SaveManager.h"

#include "app/Helper.h"
#include "app/OpenedCharScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"

namespace {

constexpr int kMostKeptAside = 1000;   // "save.unreadable" to "save.unreadable.1000"

std::string quotedKey(std::string_view key) { return "\"" + std::string(key) + "\""; }

}   // namespace

int SaveManager::bitMask(int index) {
    // The low five bits of the index, for negative indices too; bit 31 is the sign bit.
    const unsigned bit = static_cast<unsigned>(index) & 31u;
    // The shift is done unsigned because bit 31 does not fit a positive int. Index 33 gives bit 1,
    // mask 2; index -1 gives bit 31.
    return static_cast<int>(1u << bit);
}

void SaveManager::created() {
    Instance = fc::Ref<SaveManager>(this);
    Load();
}

void SaveManager::frameUpdate() {
    // The save comes before the check, so a check raised in the same frame already sees the bit
    // that save sets.
    if (fc::takeRequest(executeSave)) Save();
    if (fc::takeRequest(checkIfSaved)) world().log().write(IsCharOwned(WhatToCheck) ? "True" : "False");
}

void SaveManager::Load() {
    fc::KeyValueStore::Read stored = world().store().read(kSaveKey);
    // Tested before found(): a failed read taken for an empty store would lead to startFresh(),
    // which writes.
    if (stored.failed()) {
        // The store could not say what it holds (the file busy or broken): whatever it holds is
        // left exactly as it is.
        storedUnreachable_ = true;
        world().log().write(
            "Save record under \"save\" could not be read from the store (" + stored.value +
            "); starting with a fresh record that is kept in memory only, the stored one is left untouched");
        state = SaveState{};
        notFirstGame = false;
        return;
    }
    if (!stored.found()) {
        startFresh();
        return;
    }
    std::string problem;
    std::optional<SaveState> read = Helper::Deserialize<SaveState>(stored.value, &problem);
    if (!read) {
        // Moved before the call below, since keepUnreadableAside() takes the text from this
        // member.
        unreadable_ = std::move(stored.value);
        const std::string what = "Save record under \"save\" is unreadable (" + problem + "); ";
        if (std::optional<std::string> key = keepUnreadableAside()) {
            world().log().write(what + "kept it under " + quotedKey(*key) + " and starting with a fresh record");
            // Only after the copy succeeded, because the Save() inside replaces the text under
            // "save".
            startFresh();
        } else {
            world().log().write(what +
                                "it could not be kept aside, so it stays under \"save\" and this run starts with a "
                                "fresh record kept in memory only");
            state = SaveState{};
            state.charOpen |= bitMask(charToOpen);   // as the first save would
            notFirstGame = false;
        }
        return;
    }
    state = *read;
    startSequence(openUnlockedChars());
    notFirstGame = true;
}

void SaveManager::startFresh() {
    state = SaveState{};
    Save();
    notFirstGame = false;
}

// Needs unreadable_ to hold a text. On failure the text stays there, so the next Save() tries
// again; on success it is cleared, which lets saves through.
std::optional<std::string> SaveManager::keepUnreadableAside() {
    fc::KeyValueStore& kv = world().store();
    for (int n = 1; n <= kMostKeptAside; ++n) {
        std::string key(kUnreadableKey);
        if (n > 1) key += "." + std::to_string(n);
        const fc::KeyValueStore::Read earlier = kv.read(key);
        if (earlier.failed()) return std::nullopt;   // nothing is written over what may be there
        if (earlier.found()) continue;               // an earlier unreadable record stays where it is
        if (!kv.setString(key, *unreadable_)) return std::nullopt;
        unreadable_.reset();
        return key;
    }
    return std::nullopt;
}

fc::Sequence SaveManager::openUnlockedChars() {
    co_await fc::waitSeconds(kOpenCharsAfter);
    // Ownership is tested after the wait, so characters unlocked during that second are opened
    // too. Bit 0 has no gallery number and is passed over.
    for (int i = 1; i <= kGalleryCount; ++i)
        if (IsCharOwned(i)) OpenedCharScript::openChar(i, world().log()) = true;
}

void SaveManager::Save() {
    // Set before the early returns, so the unlock counts in this run even when nothing can be
    // written.
    state.charOpen |= bitMask(charToOpen);
    if (storedUnreachable_) return;   // the stored record could not be read; it is not replaced
    if (unreadable_) {
        std::optional<std::string> key = keepUnreadableAside();
        if (!key) {
            world().log().write(
                "Save record not written: the unreadable record under \"save\" still could not be kept aside");
            return;
        }
        world().log().write("Unreadable save record kept under " + quotedKey(*key) + "; writing the fresh record");
    }
    if (!world().store().setString(kSaveKey, Helper::Serialize(state)))
        world().log().write(
            "Save record not written (the store refused it); the stored record is unchanged and this run's "
            "unlocks are kept in memory");
}

// Compared with 0 for inequality, as the mask of bit 31 is negative.
bool SaveManager::IsCharOwned(int index) const { return (state.charOpen & bitMask(index)) != 0; }

// Changes memory only; the unlock reaches the store with the next successful Save().
void SaveManager::UnlockChar(int index) { state.charOpen |= bitMask(index); }

void SaveManager::ResetSave() {
    if (!world().store().deleteKey(kSaveKey))
        world().log().write("Save record could not be deleted; the store still holds it");
}

void SaveManager::addOperations() {
    fc::addOperations<SaveManager>({
        {"Load", &SaveManager::Load},
        {"Save", &SaveManager::Save},
        {"ResetSave", &SaveManager::ResetSave},
    });
}
