// The save manager reads the record when it is created, writes it on unlock requests, keeps an
// unreadable record aside before starting fresh, and never loses a stored record to a failed write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TestWorld.h"
#include "app/Helper.h"
#include "app/OpenedCharScript.h"
#include "app/SaveManager.h"
#include "content/Scene.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "platform/TempFolder.h"
#include "selection/CharSpaceScript.h"
#include <sqlite3.h>

namespace savetest {

using SM = ::SaveManager;
using OC = ::OpenedCharScript;

// Runs the save manager through whole launches, each a fresh world over a store that can outlive
// it, and checks both the state in memory and the text left in the store. A test picks its store
// with useStore, calls launch, raises requests through the static fields and steps frames so they
// are handled. The stores can be told to fail reads or writes, locked from a second connection, or
// left behind by a killed process. Throughout, bit 0 marks a saved first run and bits 1 to 25
// stand for gallery entries.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFramesPerSecond = 30;

// Uses Helper::Serialize for the text, so a test can put a record in and later compare the stored
// text with it character by character.
std::string recordText(int charOpen) {
    SaveState s;
    s.charOpen = charOpen;
    return Helper::Serialize(s);
}

// The charOpen the store holds under "save"; fails the test when it holds no readable record.
int storedCharOpen(const fc::KeyValueStore& store) {
    std::optional<std::string> text = store.getString(SM::kSaveKey);
    if (!text) {
        ADD_FAILURE() << "no record under \"save\"";
        // A function that returns a value cannot use the ASSERT macros, so the failure is added by
        // hand and a number that no test expects is returned.
        return INT_MIN + 12345;
    }
    std::string problem;
    std::optional<SaveState> s = Helper::Deserialize<SaveState>(*text, &problem);
    if (!s) {
        ADD_FAILURE() << "the record under \"save\" is unreadable: " << problem;
        return INT_MIN + 12345;
    }
    return s->charOpen;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    // The deeply nested record asks for 200000 copies of a three-character piece; reserving the
    // 600000 characters up front avoids repeated growth.
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Bit i stands for flag i, so the result can be compared with a charOpen value once bit 0 is left
// out. The local log keeps these lookups out of the world's log, whose lines some tests count.
int openFlags() {
    int mask = 0;
    fc::Log numbers;   // every number asked for is one of the 25
    for (int i = 1; i <= OC::kGalleryCount; ++i)
        if (OC::openChar(i, numbers)) mask |= 1 << i;
    return mask;
}

// useStore has to come before launch, because a world is given its store when it is built.
class SaveManager : public WorldTest {
protected:
    // The store the worlds of later launches are given, as a device keeps its file between runs;
    // none: each world has a fresh one in memory.
    void useStore(std::shared_ptr<fc::KeyValueStore> store) { store_ = std::move(store); }
    // A launch of the application: a fresh world (class-wide fields at their start values) with
    // the save manager created in it.
    SM& launch() {
        // The old world goes before the new one is built, so two save managers never exist side by
        // side. A reference returned by an earlier launch must not be used after this.
        world.reset();
        world = std::make_unique<fc::World>(fc::WorldSettings{}, withStore(store_));
        fc::GameObject& o = world->createObject("SaveManager");
        SM& m = o.addComponent<SM>();
        // Tests look at notFirstGame and the stored record straight after launch, so reading the
        // record and writing the first one must be done without a frame being stepped.
        world->begin();
        return m;
    }
    // Sets the number and the open flag before raising executeSave, then steps one frame in which
    // the manager handles the request. Numbers outside 1 to 25, such as 31, have no flag, and
    // asking for one would log a content fault, so they go to the save alone.
    void requestUnlock(int galleryNumber) {
        SM::charToOpen = galleryNumber;
        if (galleryNumber >= 1 && galleryNumber <= OC::kGalleryCount) OC::openChar(galleryNumber, world->log()) = true;
        SM::executeSave = true;
        world->frame(kFrame);
    }
    // The cast drops a part of a frame: 2 seconds give 60 frames and 1.1 seconds give 33, both
    // past the one-second wait before the flags open.
    void seconds(float s) { world->frames(static_cast<int>(s * kFramesPerSecond), kFrame); }

private:
    // The fixture's share keeps the store alive across world.reset(). To close a database file,
    // both the world and this pointer have to let go of it.
    std::shared_ptr<fc::KeyValueStore> store_;
};

TEST_F(SaveManager, FirstLaunchSecondLaunchAndUnlocksSurviveClosingAndReopeningTheSaveFile) {
    fc::test::TempFolder folder;
    // Nothing in the test creates the data folder, so the store has to make it before it can open
    // the file.
    const auto file = folder.path() / "data" / "save.db";
    useStore(std::make_shared<fc::SqliteStore>(file));

    SM& first = launch();
    EXPECT_EQ(SM::Instance.get().get(), &first);
    EXPECT_FALSE(SM::notFirstGame) << "no record yet: a first run";
    EXPECT_EQ(storedCharOpen(world->store()), 1) << "the first save sets bit 0";
    seconds(2);
    EXPECT_EQ(openFlags(), 0);

    requestUnlock(3);
    requestUnlock(25);
    EXPECT_FALSE(SM::executeSave) << "the request is cleared once saved";
    // Bits 0, 3 and 25 add up to 33554441: the second request adds to the first one's record
    // instead of replacing it.
    EXPECT_EQ(storedCharOpen(world->store()), 1 + 8 + (1 << 25));

    // the application ends: the world and the database connection go
    world.reset();
    // The next line builds its new store before the old pointer is replaced. Without letting go
    // here, two connections would be open on the file for a moment.
    useStore(nullptr);
    useStore(std::make_shared<fc::SqliteStore>(file));

    SM& second = launch();
    EXPECT_TRUE(SM::notFirstGame);
    EXPECT_EQ(second.state.charOpen, 1 + 8 + (1 << 25));
    // 28 frames end just short of one second; the 3 frames further down bring the total to 31 and
    // cross it.
    world->frames(kFramesPerSecond - 2, kFrame);
    EXPECT_EQ(openFlags(), 0) << "the flags open one second after start-up, not before";
    world->frames(3, kFrame);
    EXPECT_EQ(openFlags(), 8 + (1 << 25));
}

TEST_F(SaveManager, SecondLaunchAfterTheFirstOpensNoGalleryEntryForBitZero) {
    auto store = std::make_shared<fc::MemoryStore>();
    useStore(store);
    launch();
    SM& again = launch();
    EXPECT_TRUE(SM::notFirstGame) << "the store outlives the world";
    EXPECT_EQ(again.state.charOpen, 1);
    seconds(2);
    EXPECT_EQ(openFlags(), 0);
}

TEST_F(SaveManager, WithoutAnInstalledStoreEveryWorldStartsAsAFirstRun) {
    launch();
    requestUnlock(4);
    EXPECT_EQ(storedCharOpen(world->store()), 1 + 16);
    launch();
    EXPECT_FALSE(SM::notFirstGame) << "nothing carried over from the last world";
    EXPECT_EQ(storedCharOpen(world->store()), 1);
}

TEST_F(SaveManager, BitNumberIsTheIndexsLowFiveBits) {
    struct Row {
        int index;
        int mask;
    };
    // The expected masks follow from index & 31: 33 gives bit 1, 63 and -1 give bit 31, and -32
    // and INT_MIN give bit 0. Bit 31 alone is INT_MIN as a signed number.
    const Row rows[] = {{0, 1},  {1, 2},        {25, 1 << 25}, {26, 1 << 26}, {31, INT_MIN}, {32, 1},
                        {33, 2}, {63, INT_MIN}, {-1, INT_MIN}, {-32, 1},      {INT_MIN, 1},  {INT_MAX, INT_MIN}};
    SM& m = launch();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(SM::bitMask(row.index), row.mask);
        // Cleared for each row, since unlocks add up and rows such as 0 and 32 share a bit.
        m.state.charOpen = 0;
        EXPECT_FALSE(m.IsCharOwned(row.index));
        m.UnlockChar(row.index);
        EXPECT_EQ(m.state.charOpen, row.mask) << "only that bit, in memory";
        EXPECT_TRUE(m.IsCharOwned(row.index));
        // The addition is done in unsigned because INT_MAX + 1 would overflow a signed int. There
        // it wraps to INT_MIN, whose low five bits select bit 0.
        EXPECT_FALSE(
            m.IsCharOwned(static_cast<int>(static_cast<unsigned>(row.index) + 1u)));   // the next bit, wrapping
    }
    EXPECT_EQ(storedCharOpen(world->store()), 1) << "UnlockChar writes nothing";
}

TEST_F(SaveManager, BitThirtyOneIsStoredAsANegativeNumberAndReadBack) {
    auto store = std::make_shared<fc::MemoryStore>();
    useStore(store);
    launch();
    requestUnlock(31);
    // Bit 31 is worth -2147483648 and bit 0 from the first run adds 1, which gives the -2147483647
    // looked for here.
    EXPECT_NE(store->getString(SM::kSaveKey)->find("<charOpen>-2147483647</charOpen>"), std::string::npos)
        << *store->getString(SM::kSaveKey);
    SM& again = launch();
    EXPECT_TRUE(SM::notFirstGame);
    EXPECT_EQ(again.state.charOpen, INT_MIN + 1);
    EXPECT_TRUE(again.IsCharOwned(31));
    EXPECT_TRUE(again.IsCharOwned(-1));
    seconds(2);
    EXPECT_EQ(openFlags(), 0) << "bits 0 and 31 have no gallery entry";
}

TEST_F(SaveManager, StoredRecordWithDeclarationAndNamespacesIsRead) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->setString(SM::kSaveKey,
                     "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                     "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
                     "  <charOpen>11</charOpen>\r\n</SaveState>");
    useStore(store);
    SM& m = launch();
    EXPECT_TRUE(SM::notFirstGame);
    EXPECT_EQ(m.state.charOpen, 11);
    seconds(1.1f);
    EXPECT_EQ(openFlags(), 2 + 8) << "OpenChar1 and OpenChar3";
    EXPECT_FALSE(store->hasKey(SM::kUnreadableKey));
}

TEST_F(SaveManager, UnreadableRecordIsKeptAsideAndTheGameStartsFresh) {
    struct Row {
        const char* what;
        std::string text;
    };
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. The binary row passes
    // its length because a leading zero byte would otherwise end the text. In the entity row each
    // level repeats the one before eight times, so expanding it all would give 10 * 8 * 8 * 8 * 8
    // = 40960 letters.
    const Row rows[] = {
        {"malformed", "<SaveState><charOpen>11</charOpen>"},
        {"wrong root", "<Progress><charOpen>11</charOpen></Progress>"},
        {"bad number", "<SaveState><charOpen>eleven</charOpen></SaveState>"},
        {"too big", "<SaveState><charOpen>4294967296</charOpen></SaveState>"},
        {"empty", ""},
        {"truncated", "<?xml version=\"1.0\"?><SaveState><charOp"},
        {"binary", std::string("\0\xff\xfe<\x01SaveState>\x80", 14)},
        {"50 MB", "<SaveState><charOpen>1</charOpen>" + std::string(50u << 20, ' ') + "<"},
        {"deeply nested", "<SaveState>" + repeated("<a>", 200000) + "<charOpen>3</charOpen>" + "</SaveState>"},
        // an internal entity is never expanded: "&a;" is not a number, so nothing reads as 7
        {"internal entity", "<!DOCTYPE SaveState [<!ENTITY a \"7\">]><SaveState><charOpen>&a;</charOpen></SaveState>"},
        {"entity expansion",
         "<!DOCTYPE SaveState [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
         "<SaveState><charOpen>&d;&d;&d;&d;&d;&d;&d;&d;</charOpen></SaveState>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto store = std::make_shared<fc::MemoryStore>();
        store->setString(SM::kSaveKey, row.text);
        useStore(store);
        SM& m = launch();
        // The copy must match the original exactly, zero bytes and length included, so that
        // nothing of the player's record is lost.
        EXPECT_EQ(store->getString(SM::kUnreadableKey), row.text);
        EXPECT_FALSE(SM::notFirstGame);
        EXPECT_EQ(m.state.charOpen, 1);
        EXPECT_EQ(storedCharOpen(*store), 1);
        ASSERT_EQ(world->log().lines().size(), 1u);
        const std::string& line = world->log().lines().front();
        // The 50 MB row would break this limit at once if the message quoted the record.
        EXPECT_LT(line.size(), 400u) << "one short line, whatever the record held";
        EXPECT_EQ(line.find("aaaaaaaaaa"), std::string::npos) << "no entity is expanded";
        // rfind with position 0 tests whether the line starts with this text, without searching
        // the rest of it.
        EXPECT_EQ(line.rfind("Save record under \"save\" is unreadable (SaveState: ", 0), 0u) << line;
        EXPECT_NE(line.find("kept it under \"save.unreadable\" and starting with a fresh record"), std::string::npos)
            << line;
    }
}

TEST_F(SaveManager, AnEarlierKeptAsideRecordIsNeverOverwritten) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->setString(SM::kUnreadableKey, "older");
    // The first copy takes the plain key and later ones a number from 2 up. With both of these
    // taken, the next free key ends in 3.
    store->setString("save.unreadable.2", "old");
    store->setString(SM::kSaveKey, "garbage");
    useStore(store);
    launch();
    EXPECT_EQ(store->getString(SM::kUnreadableKey), "older");
    EXPECT_EQ(store->getString("save.unreadable.2"), "old");
    EXPECT_EQ(store->getString("save.unreadable.3"), "garbage");
    // The size is tested first in the same condition, so front() is not called on an empty list.
    EXPECT_TRUE(world->log().lines().size() == 1 &&
                world->log().lines().front().find("\"save.unreadable.3\"") != std::string::npos);
}

TEST_F(SaveManager, UnreadableRecordThatCannotBeKeptAsideStaysUntilItCanBe) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->setString(SM::kSaveKey, "<SaveState><charOpen>x</charOpen></SaveState>");
    store->setFailWrites(true);
    useStore(store);
    SM& m = launch();
    EXPECT_FALSE(SM::notFirstGame);
    requestUnlock(2);
    // The old text may be replaced only after a copy of it has been stored. While the copy fails,
    // the unlock's save has to leave it where it is.
    EXPECT_EQ(store->getString(SM::kSaveKey), "<SaveState><charOpen>x</charOpen></SaveState>");
    EXPECT_EQ(store->size(), 1u);
    EXPECT_TRUE(m.IsCharOwned(2)) << "the unlock lives on in memory";

    store->setFailWrites(false);
    requestUnlock(5);
    EXPECT_EQ(store->getString(SM::kUnreadableKey), "<SaveState><charOpen>x</charOpen></SaveState>");
    // 1 + 4 + 32 is 37: bit 2 from the request that could not be written is saved together with
    // bit 5.
    EXPECT_EQ(storedCharOpen(*store), 1 + 4 + 32);
}

// A read that fails says nothing about what the store holds: the run goes on in memory, and a
// later save adds its unlocks to the stored record (every unlock of earlier runs) without taking
// any of them back.
TEST_F(SaveManager, FailedReadLosesNoStoredUnlockAndLaterSavesAddToIt) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->setString(SM::kSaveKey, recordText(1 + 8 + 16));
    store->setFailReads(true);
    useStore(store);
    SM& m = launch();
    EXPECT_FALSE(SM::notFirstGame);
    ASSERT_EQ(world->log().lines().size(), 1u);
    EXPECT_EQ(world->log().lines().front(),
              "Save record under \"save\" could not be read from the store (reads are failing); starting with a "
              "fresh record, which later saves add to the stored one");
    requestUnlock(5);
    EXPECT_TRUE(m.IsCharOwned(5));
    EXPECT_EQ(store->lostSaves(), 1);
    store->setFailReads(false);   // the file is free again later in the run
    EXPECT_EQ(store->getString(SM::kSaveKey), recordText(1 + 8 + 16)) << "a save that cannot read writes nothing";
    requestUnlock(6);
    EXPECT_EQ(storedCharOpen(*store), 1 + 8 + 16 + 32 + 64);
    EXPECT_EQ(store->size(), 1u);
}

// Another process holds the save file locked for longer than the store waits.
TEST_F(SaveManager, SaveFileHeldLockedAtStartIsNotTakenForAFirstRun) {
    fc::test::TempFolder folder;
    const auto file = folder.path() / "save.db";
    {
        fc::SqliteStore earlier(file);
        ASSERT_TRUE(earlier.setString(SM::kSaveKey, recordText(1 + 8 + 16)));
    }
    auto store = std::make_shared<fc::SqliteStore>(file);
    ASSERT_TRUE(store->isAvailable());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    useStore(store);
    launch();
    EXPECT_FALSE(SM::notFirstGame);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(world->log().lines().size(), 1u);
    EXPECT_NE(world->log().lines().front().find("could not be read from the store (database is locked)"),
              std::string::npos)
        << world->log().lines().front();
    requestUnlock(6);
    EXPECT_EQ(storedCharOpen(*store), 1 + 8 + 16 + 64) << "the stored unlocks and the new one";
}

TEST_F(SaveManager, FailedWriteKeepsTheStoredRecordAndTheNextSaveCatchesUp) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->setString(SM::kSaveKey, recordText(11));
    useStore(store);
    SM& m = launch();
    store->setFailWrites(true);
    // Drops the lines logged during launch, so the count of one below covers just the refused
    // save.
    world->log().clearLines();
    requestUnlock(5);
    EXPECT_EQ(store->getString(SM::kSaveKey), recordText(11));
    EXPECT_TRUE(m.IsCharOwned(5));
    EXPECT_EQ(world->log().lines().size(), 1u);
    EXPECT_TRUE(
        world->log().hasLine("Save record not written (the store refused it); the stored record is unchanged "
                             "and this run's unlocks are kept in memory"));

    store->setFailWrites(false);
    requestUnlock(6);
    // 11 + 32 + 64 is 107: the save writes the whole state, so bit 5 from the refused write goes
    // in along with bit 6.
    EXPECT_EQ(storedCharOpen(*store), 11 + 32 + 64);
}

TEST_F(SaveManager, UnavailableStoreRunsFromMemory) {
    useStore(std::make_shared<fc::SqliteStore>(std::filesystem::path()));
    SM& m = launch();
    EXPECT_FALSE(SM::notFirstGame);
    requestUnlock(7);
    // Bit 0 of the first run and bit 7 of the unlock are both held in memory, although nothing can
    // be stored.
    EXPECT_EQ(m.state.charOpen, 1 + 128);
}

TEST_F(SaveManager, ResetSaveDeletesOnlyTheStoredRecord) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->setString(SM::kSaveKey, recordText(11));
    useStore(store);
    SM& m = launch();
    // Sets bit 4 in memory without saving it, so the checks after the reset can tell the running
    // state from the stored record.
    m.UnlockChar(4);
    m.ResetSave();
    EXPECT_FALSE(store->hasKey(SM::kSaveKey));
    EXPECT_EQ(m.state.charOpen, 11 + 16);
    requestUnlock(2);
    // The reset left the state in memory alone, so the next save brings back 11 and 16 and adds 4,
    // which makes 31.
    EXPECT_EQ(storedCharOpen(*store), 11 + 16 + 4) << "every bit of the run is written again";

    m.ResetSave();
    launch();
    EXPECT_FALSE(SM::notFirstGame) << "with no save after the reset the next launch is a first run";
    EXPECT_EQ(storedCharOpen(*store), 1);
}

TEST_F(SaveManager, CheckIfSavedLogsTheBitOnceAsTrueOrFalse) {
    auto store = std::make_shared<fc::MemoryStore>();
    store->setString(SM::kSaveKey, recordText(11));
    useStore(store);
    SM& m = launch();
    world->log().clearLines();
    m.WhatToCheck = 3;
    m.checkIfSaved = true;
    // Two frames, because a request that was not cleared after the first would log its answer
    // again in the second.
    world->frames(2, kFrame);
    m.WhatToCheck = 2;
    m.checkIfSaved = true;
    world->frames(2, kFrame);
    EXPECT_EQ(world->log().lines(), (std::vector<std::string>{"True", "False"}));
}

TEST_F(SaveManager, RequestRaisedTwiceInAFrameSavesOnlyTheLaterBit) {
    auto store = std::make_shared<fc::MemoryStore>();
    useStore(store);
    launch();
    // charToOpen holds a single number, so the 4 set below replaces this 3 before a frame runs,
    // and the stored record ends up as 1 + 16.
    SM::charToOpen = 3;
    OC::OpenChar3 = true;
    SM::charToOpen = 4;
    SM::executeSave = true;
    SM::executeSave = true;
    world->frame(kFrame);
    EXPECT_EQ(storedCharOpen(*store), 1 + 16);
    EXPECT_TRUE(OC::OpenChar3) << "the earlier unlock stays open for the run";
}

TEST_F(SaveManager, AuthoredSceneReadsAtStartAndSavesTheScansFireJackUnlock) {
    world.reset();
    // Built without a store of the test's own, so the authored scene starts as a first run.
    world = std::make_unique<fc::World>();
    content::buildScene(*world);
    world->begin();
    ASSERT_NE(world->find("SaveManager"), nullptr);
    ASSERT_TRUE(SM::Instance.get());
    EXPECT_FALSE(SM::notFirstGame);
    EXPECT_EQ(storedCharOpen(world->store()), 1);

    ::CharSpaceScript::charPickNumber = 10;
    ::CharSpaceScript::updateChar = true;
    world->frames(3, kFrame);
    EXPECT_TRUE(world->log().hasLine("SavingCommited10"));
    // The pick number 10 appears in the log line, while the record gains bit 1: the pick's number
    // and its gallery number are not the same.
    EXPECT_EQ(storedCharOpen(world->store()), 1 + 2);
    expectNoContentFaults();
}

// The writer of the kill test: a launch over the file that saves one unlock a frame, gallery
// numbers 1 to 25 over and over, and reports each number on the pipe once its save has returned
// (0 for the launch's first-run record).
[[noreturn]] void runSavingWriter(const std::filesystem::path& file, int reportFd) {
    fc::World world(fc::WorldSettings{}, withStore(std::make_shared<fc::SqliteStore>(file)));
    world.createObject("SaveManager").addComponent<SM>();
    world.begin();
    const char firstRunSaved = 0;   // the launch has written its first-run record: bit 0
    // _exit ends the forked child at once, without running the exit handlers and destructors it
    // inherited from the test process.
    if (::write(reportFd, &firstRunSaved, 1) != 1) ::_exit(1);
    for (int n = 0;; ++n) {
        const char galleryNumber = static_cast<char>(1 + n % OC::kGalleryCount);
        SM::charToOpen = galleryNumber;
        SM::executeSave = true;
        world.frame(kFrame);
        // Must follow the frame: a number reported before its save had returned could be missing
        // from the file after a kill, and the test would fail without cause.
        if (::write(reportFd, &galleryNumber, 1) != 1) ::_exit(1);
    }
}

// Pulls the plug on a writer at random moments, 200 times, each on a fresh file: the record
// must always open, and every unlock the writer had reported saved must be in it.
TEST_F(SaveManager, EveryUnlockReportedSavedSurvivesAKillAtAnyMoment) {
    fc::test::TempFolder folder;
    const auto file = folder.path() / "save.db";
    // A fixed seed repeats the same series of delays on every run, though the point each kill hits
    // still depends on the machine.
    std::mt19937 delays(20261223);
    int killsAfterAnUnlock = 0;
    for (int kill = 0; kill < 200; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::filesystem::remove(file);
        // A killed writer can leave its journal behind, and SQLite could apply that to the new
        // file of the same name, so both are removed.
        std::filesystem::remove(folder.path() / "save.db-journal");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Does not return, so the child never goes on into the parent's part of the loop.
            runSavingWriter(file, fds[1]);
        }
        ::close(fds[1]);
        // One kill in four lands anywhere from the start, the launch's own first save included;
        // the others wait for the first unlock saved, however slowly this machine starts a
        // process or syncs a file, and land a random moment later.
        int reported = 0;
        char number = 0;
        // The first report is 0 and makes the mask 1, which keeps the loop reading. The next one,
        // number 1, makes it 3 and ends the wait. A closed pipe ends it too.
        if (kill % 4 != 0)
            while (::read(fds[0], &number, 1) == 1 && (reported |= 1 << number) == 1) {}
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(delays)));
        ::kill(child, SIGKILL);
        // Waiting for the child first means its end of the pipe is closed. With the parent's own
        // write end closed as well, the loop below drains the remaining reports and then stops at
        // end of file.
        int status = 0;
        ::waitpid(child, &status, 0);
        while (::read(fds[0], &number, 1) == 1) reported |= 1 << number;
        ::close(fds[0]);
        // Masks out bit 0, so a kill that came after the first-run record but before an unlock is
        // not counted.
        if ((reported & ~1) != 0) ++killsAfterAnUnlock;

        // the next launch reads what the killed one left, through the same path the game takes
        useStore(std::make_shared<fc::SqliteStore>(file));
        const SM& next = launch();
        EXPECT_FALSE(world->store().hasKey(SM::kUnreadableKey)) << "no record may be found unreadable";
        // Asks that the reported bits be present, not that the two be equal: a kill between a save
        // and its report leaves one bit more in the file.
        EXPECT_EQ(next.state.charOpen & reported, reported) << "reported saved: " << reported;
        // World and store both let go of the database, so its connection is closed before the next
        // round deletes the file.
        world.reset();
        useStore(nullptr);
    }
    // 150 of the 200 rounds wait for a first unlock, which leaves a wide margin above 100. Without
    // this check the test could pass with hardly an unlock at stake.
    EXPECT_GT(killsAfterAnUnlock, 100) << "most kills must land after the writer has saved an unlock";
}

// One of two copies of the game on one file: launches (reading the record), tells the test so,
// waits for its go, then saves unlocks of its own gallery numbers as fast as it can, reporting each
// saved number on `reportFd`.
[[noreturn]] void runSharingWriter(const std::filesystem::path& file, int first, int goFd, int reportFd) {
    fc::World world(fc::WorldSettings{}, withStore(std::make_shared<fc::SqliteStore>(file)));
    world.createObject("SaveManager").addComponent<SM>();
    world.begin();
    const char launched = 0;
    char go = 0;
    if (::write(reportFd, &launched, 1) != 1 || ::read(goFd, &go, 1) != 1) ::_exit(1);
    for (int galleryNumber = first; galleryNumber <= OC::kGalleryCount; galleryNumber += 2) {
        SM::charToOpen = galleryNumber;
        SM::executeSave = true;
        world.frame(kFrame);
        const char saved = static_cast<char>(galleryNumber);
        if (world.store().lostSaves() == 0 && ::write(reportFd, &saved, 1) != 1) ::_exit(1);
    }
    ::_exit(0);
}

// Two copies of the game launched on one save file, each saving its own unlocks: every unlock
// either reported saved is in the file afterwards, and so is every unlock stored before.
TEST_F(SaveManager, TwoProcessesOnOneFileLoseNoUnlock) {
    fc::test::TempFolder folder;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto file = folder.path() / ("save" + std::to_string(round) + ".db");
        {
            fc::SqliteStore earlier(file);
            ASSERT_TRUE(earlier.setString(SM::kSaveKey, recordText(1 + (1 << 30))));
        }
        int go[2], report[2][2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            ASSERT_EQ(::pipe(report[c]), 0);
            children[c] = ::fork();
            ASSERT_GE(children[c], 0);
            if (children[c] == 0) {
                ::close(report[c][0]);
                ::close(go[1]);
                runSharingWriter(file, 1 + c, go[0], report[c][1]);
            }
            ::close(report[c][1]);
        }
        ::close(go[0]);
        // both have read the record before either saves
        char number = 0;
        for (auto& r : report) ASSERT_EQ(::read(r[0], &number, 1), 1);
        const char both[2] = {1, 1};
        ASSERT_EQ(::write(go[1], both, 2), 2);
        ::close(go[1]);
        int reported = 0;
        for (int c = 0; c < 2; ++c) {
            while (::read(report[c][0], &number, 1) == 1) reported |= 1 << number;
            ::close(report[c][0]);
            int status = 0;
            ::waitpid(children[c], &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << c;
        }
        EXPECT_EQ(reported, (1 << 26) - 2) << "each writer saved all of its unlocks";
        const int stored = storedCharOpen(fc::SqliteStore(file));
        EXPECT_EQ(stored & reported, reported) << "reported saved: " << reported << ", stored: " << stored;
        EXPECT_EQ(stored & (1 + (1 << 30)), 1 + (1 << 30)) << "the unlocks stored before";
    }
}

}   // namespace savetest
