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
    if (stored.failed()) {
        // The store could not say what it holds (the file busy or broken): whatever it holds is
        // left as it is, and a later save adds this run's unlocks to it.
        world().log().write("Save record under \"save\" could not be read from the store (" + stored.value +
                            "); starting with a fresh record, which later saves add to the stored one");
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
        unreadable_ = std::move(stored.value);
        const std::string what = "Save record under \"save\" is unreadable (" + problem + "); ";
        if (std::optional<std::string> key = keepUnreadableAside()) {
            world().log().write(what + "kept it under " + quotedKey(*key) + " and starting with a fresh record");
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

std::optional<std::string> SaveManager::keepUnreadableAside() {
    fc::KeyValueStore& kv = world().store();
    for (int n = 1; n <= kMostKeptAside; ++n) {
        std::string key(kUnreadableKey);
        if (n > 1) key += "." + std::to_string(n);
        const fc::KeyValueStore::Read earlier = kv.read(key);
        if (earlier.failed()) return std::nullopt;   // nothing is written over what may be there
        if (earlier.found()) continue;               // an earlier unreadable record stays where it is
        if (!kv.setString(key, *unreadable_)) return std::nullopt;
        keptAside_ = std::move(*unreadable_);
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
    state.charOpen |= bitMask(charToOpen);
    if (unreadable_) {
        std::optional<std::string> key = keepUnreadableAside();
        if (!key) {
            notWritten("the unreadable record under \"save\" still could not be kept aside");
            return;
        }
        world().log().write("Unreadable save record kept under " + quotedKey(*key) + "; writing the fresh record");
    }
    // Another copy of the game on the same file may have saved since this one read the record: the
    // stored record is read again and merged as this one is written, in one step, so no unlock is
    // ever taken back. The record in memory stays this run's own.
    bool stillUnreadable = false;
    const bool done = world().store().update(kSaveKey, [&](const fc::KeyValueStore::Read& stored) {
        SaveState merged = state;
        if (stored.found() && stored.value != keptAside_) {
            const std::optional<SaveState> other = Helper::Deserialize<SaveState>(stored.value);
            stillUnreadable = !other;
            if (!other) return std::optional<std::string>();
            merged.charOpen |= other->charOpen;
        }
        return std::optional<std::string>(Helper::Serialize(merged));
    });
    if (!done) notWritten("the store refused it");
    else if (stillUnreadable) notWritten("the record under \"save\" has become unreadable; it is left as it is");
}

void SaveManager::notWritten(const std::string& why) {
    world().log().write("Save record not written (" + why +
                        "); the stored record is unchanged and this run's unlocks are kept in memory");
    world().store().countLostSave();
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
