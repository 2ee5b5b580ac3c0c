/*
 * Keeps values in an ordered map of strings, behind two switches that make reads or writes fail
 * before the map is touched. A missing key and a failed read give different statuses, so a caller
 * can tell them apart.
 */
#include "platform/MemoryStore.h"

namespace fc {

KeyValueStore::Read MemoryStore::read(std::string_view key) const {
    if (failReads_) return {Read::Status::Failed, "reads are failing"};
    auto it = values_.find(key);
    if (it == values_.end()) return {Read::Status::Missing, {}};
    return {Read::Status::Found, it->second};
}

bool MemoryStore::setString(std::string_view key, std::string_view value) {
    if (failWrites_) return false;
    auto it = values_.find(key);
    if (it == values_.end()) values_.emplace(std::string(key), std::string(value));
    else it->second.assign(value);
    return true;
}

bool MemoryStore::deleteKey(std::string_view key) {
    if (failWrites_) return false;
    auto it = values_.find(key);
    // Deleting an absent key still succeeds.
    if (it != values_.end()) values_.erase(it);
    return true;
}

}   // namespace fc
