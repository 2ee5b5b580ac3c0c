/*
 * Runs the in-memory store through its key operations, then again with writes switched to fail,
 * where a refused change must return false and leave the contents as they were.
 */
#include "platform/MemoryStore.h"

#include <gtest/gtest.h>

namespace fc {

TEST(MemoryStore, SetGetReplaceDelete) {
    MemoryStore store;
    EXPECT_FALSE(store.hasKey("save"));
    // An absent key reads as no value at all, which callers can tell from a stored empty text.
    EXPECT_EQ(store.getString("save"), std::nullopt);
    EXPECT_TRUE(store.setString("save", "one"));
    EXPECT_TRUE(store.setString("save", "two"));
    EXPECT_TRUE(store.hasKey("save"));
    EXPECT_EQ(store.getString("save"), "two");
    EXPECT_TRUE(store.deleteKey("save"));
    EXPECT_FALSE(store.hasKey("save"));
    EXPECT_TRUE(store.deleteKey("save")) << "deleting an absent key leaves it absent: success";
}

TEST(MemoryStore, FailedWritesKeepTheStoredValues) {
    MemoryStore store;
    ASSERT_TRUE(store.setString("save", "kept"));
    store.setFailWrites(true);
    EXPECT_FALSE(store.setString("save", "lost"));
    EXPECT_FALSE(store.setString("other", "lost"));
    // Deleting counts as a write, so it fails as well and the key survives.
    EXPECT_FALSE(store.deleteKey("save"));
    EXPECT_EQ(store.getString("save"), "kept");
    EXPECT_FALSE(store.hasKey("other"));
}

}   // namespace fc
