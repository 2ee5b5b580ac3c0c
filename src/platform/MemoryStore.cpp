#include "platform/MemoryStore.h"

namespace fc {

bool MemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<std::string> MemoryStore::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStore::setString(std::string_view key, std::string_view value) {
    if (failWrites_) return false;
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::string(value));
    else
        it->second.assign(value);
    return true;
}

bool MemoryStore::deleteKey(std::string_view key) {
    if (failWrites_) return false;
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
    return true;
}

}  // namespace fc
