/*
 * Runs the save store against real files in a temporary folder that goes away with the test.
 * Persistence is shown by letting one SqliteStore go out of scope and opening another on the same
 * file, so what is read back has been through the disk. A store that could not open is still an
 * object to call: it reports itself unavailable, and the calls tried on it answer false or
 * nullopt. The failure tests share a Log with the store and look there for its message.
 */
#include "platform/SqliteStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace fc {
namespace {

// Binary mode keeps the bytes as they are on disk for an exact comparison; a file that cannot be
// opened gives an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Searching with rfind from position 0 can match only at the start of a line, so the text after
// the prefix is left open.
bool hasLineStartingWith(const Log& log, std::string_view prefix) {
    for (const auto& line : log.lines())
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

}   // namespace

TEST(SqliteStore, ValueIsKeptAcrossCloseAndReopen) {
    test::TempFolder folder;
    const auto file = folder.path() / "nested" / "save.db";   // missing folders are created
    {
        SqliteStore store(file);
        ASSERT_TRUE(store.isAvailable());
        EXPECT_TRUE(store.setString("save", "<SaveState><charOpen>1</charOpen></SaveState>"));
        EXPECT_TRUE(store.setString("save", "<SaveState><charOpen>11</charOpen></SaveState>"));
        EXPECT_TRUE(store.setString("other", "x"));
    }
    SqliteStore reopened(file);
    ASSERT_TRUE(reopened.isAvailable());
    EXPECT_TRUE(reopened.hasKey("save"));
    EXPECT_EQ(reopened.getString("save"), "<SaveState><charOpen>11</charOpen></SaveState>");
    EXPECT_EQ(reopened.getString("other"), "x");
    EXPECT_FALSE(reopened.hasKey("missing"));
    EXPECT_EQ(reopened.getString("missing"), std::nullopt);
}

TEST(SqliteStore, DeleteRemovesOnlyThatKeyForGood) {
    test::TempFolder folder;
    const auto file = folder.path() / "save.db";
    {
        SqliteStore store(file);
        ASSERT_TRUE(store.setString("save", "a"));
        ASSERT_TRUE(store.setString("keep", "b"));
        EXPECT_TRUE(store.deleteKey("save"));
        EXPECT_FALSE(store.hasKey("save"));
        EXPECT_TRUE(store.deleteKey("save")) << "an absent key is already deleted";
    }
    SqliteStore reopened(file);
    EXPECT_FALSE(reopened.hasKey("save"));
    EXPECT_EQ(reopened.getString("keep"), "b");
}

TEST(SqliteStore, KeysAndValuesAreDataNeverSql) {
    test::TempFolder folder;
    SqliteStore store(folder.path() / "save.db");
    // Spliced into a statement, the quote would end the literal and the rest would run as SQL.
    const std::string nasty = "x'); DROP TABLE kv; --";
    // The length 21 is needed because the constructor would otherwise stop at the NUL and keep
    // only the "a".
    const std::string withNul("a\0b \"quoted\" 'single'", 21);
    ASSERT_TRUE(store.setString("keep", "safe"));
    EXPECT_TRUE(store.setString(nasty, withNul));
    EXPECT_EQ(store.getString(nasty), withNul);
    EXPECT_EQ(store.getString("keep"), "safe");
    EXPECT_TRUE(store.setString("empty", ""));
    EXPECT_EQ(store.getString("empty"), "") << "an empty value is still a value";
}

TEST(SqliteStore, UnwritablePathFailsCleanly) {
    test::TempFolder folder;
    // A plain file where the data folder should be: no folder can be made, not even by root.
    const auto blocker = folder.path() / "blocker";
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // store tries the path.
    std::ofstream(blocker) << "not a folder";
    auto log = std::make_shared<Log>();
    SqliteStore store(blocker / "fuseclash" / "save.db", log);
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(log->lines().size(), 1u);
    EXPECT_TRUE(hasLineStartingWith(*log, "save store: cannot open " + (blocker / "fuseclash" / "save.db").string()));
    EXPECT_FALSE(store.setString("save", "x"));
    EXPECT_FALSE(store.deleteKey("save"));
    EXPECT_FALSE(store.hasKey("save"));
    EXPECT_EQ(store.getString("save"), std::nullopt);
}

TEST(SqliteStore, FileThatIsNotADatabaseIsLeftUntouched) {
    test::TempFolder folder;
    const auto file = folder.path() / "save.db";
    const std::string junk(4096, 'J');
    std::ofstream(file, std::ios::binary) << junk;
    auto log = std::make_shared<Log>();
    {
        // The store is destroyed before the file is read back, so a write made on closing would be
        // noticed too.
        SqliteStore store(file, log);
        EXPECT_FALSE(store.isAvailable());
        EXPECT_TRUE(hasLineStartingWith(*log, "save store: cannot open "));
        EXPECT_FALSE(store.setString("save", "fresh start"));
    }
    EXPECT_EQ(readFile(file), junk) << "whatever the player had on disk stays for them to recover";
}

TEST(SqliteStore, DefaultPathFollowsTheDataFolderRules) {
    struct Row {
        const char* name;
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // An empty expected path means that no folder could be chosen: a null, empty or relative xdg
    // falls through to home, and a null or relative home ends the search.
    const Row rows[] = {
        {"xdg wins", "/data", "/home/p", "/data/fuseclash/save.db"},
        {"home fallback", nullptr, "/home/p", "/home/p/.local/share/fuseclash/save.db"},
        {"empty xdg ignored", "", "/home/p", "/home/p/.local/share/fuseclash/save.db"},
        {"relative xdg ignored", "rel/data", "/home/p", "/home/p/.local/share/fuseclash/save.db"},
        {"no folder at all", nullptr, nullptr, {}},
        {"relative home refused", nullptr, "home", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SqliteStore::defaultPathFor(row.xdg, row.home), row.expected);
    }
}

TEST(SqliteStore, NoDataFolderGivesAnUnavailableStore) {
    auto log = std::make_shared<Log>();
    SqliteStore store(std::filesystem::path{}, log);
    EXPECT_FALSE(store.isAvailable());
    // The empty path prints as nothing, which leaves the space before the colon.
    EXPECT_TRUE(hasLineStartingWith(*log, "save store: cannot open : no data folder"));
    EXPECT_FALSE(store.setString("save", "x"));
}

}   // namespace fc
