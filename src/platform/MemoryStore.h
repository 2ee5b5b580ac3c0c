// A key-value store that lives only as long as the object: for tests and for runs that must not
// touch the player's save.
#pragma once
#include <map>

#include "platform/KeyValueStore.h"

namespace fc {

class MemoryStore final : public KeyValueStore {
public:
    [[nodiscard]] bool isAvailable() const override { return true; }
    [[nodiscard]] Read read(std::string_view key) const override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;

    // Makes every later write fail (the values stay as they are), to test how callers cope.
    void setFailWrites(bool fail) { failWrites_ = fail; }
    // Makes every later read fail, as a busy or broken file would.
    void setFailReads(bool fail) { failReads_ = fail; }
    [[nodiscard]] std::size_t size() const { return values_.size(); }

private:
    std::map<std::string, std::string, std::less<>> values_;
    bool failWrites_ = false;
    bool failReads_ = false;
};

}   // namespace fc
