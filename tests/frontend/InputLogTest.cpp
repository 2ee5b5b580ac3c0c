// The input log round-trips, and a malformed replay names the file, the line and what was expected.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "frontend/runner/InputLog.h"
#include "platform/TempFolder.h"

using frontend::InputLog;

// Sends input logs through writing, parsing and file reading, and compares the outcome with exact
// expected values, down to the full text of each refusal. Events go in by game number and frame,
// toText turns them into lines, and parse or readFile gives back either a log or an empty result
// with the reason in its error argument. The limits 1280 and 720 are passed with each read because
// positions are checked against them. A log's first line may also carry the recorded game, which
// travels as a LogGame through headerLine and comes back through recordedIn. Rows in the tables
// are independent of each other, so one can be added or removed alone.
TEST(InputLog, WrittenLogReadsBackTheSameEvents) {
    frontend::InputLog log;
    // The arguments are the game number, the frame in that game, then the event. Frames start over
    // with game 2, so frame 4 there may follow frame 13 of game 1; order is required only within
    // one game.
    log.add(1, 12, {fc::InputKind::Tap, {640.5f, 90}});
    log.add(1, 13, {fc::InputKind::BackKey, {}});
    log.add(2, 4, {fc::InputKind::PointerDown, {10, 20}});
    log.add(2, 9, {fc::InputKind::PointerUp, {10, 20}});
    const std::string text = log.toText("test");
    std::string error;
    auto back = InputLog::parse(text, "log.txt", 1280, 720, error);
    ASSERT_TRUE(back) << error;
    // Writing the parsed log again and comparing whole texts covers every event at once; the
    // checks below then look at single fields through game().
    EXPECT_EQ(back->toText("test"), text);
    ASSERT_EQ(back->game(1).size(), 2u);
    EXPECT_EQ(back->game(1)[0].frame, 12u);
    EXPECT_EQ(back->game(1)[1].event.kind, fc::InputKind::BackKey);
    EXPECT_EQ(back->game(2)[1].event.kind, fc::InputKind::PointerUp);
    // Asking for a game with no events gives an empty list, not a failure, so a caller need not
    // know how many games were logged.
    EXPECT_TRUE(back->game(3).empty());
}

TEST(InputLog, MalformedLinesAreRejectedWithTheirLineNumber) {
    struct Row {
        const char* name;
        // A std::string and not a char pointer, because one row holds a NUL byte: its length of 24
        // is given by hand (7 for "game 1" and its line end, 7 for "10 back", 1 for the NUL, 9 for
        // the rest), and a pointer would end the text at the NUL.
        std::string text;
        const char* error;
    };
    // The order of checks shows in "cut short": its last line "20 ta" also has an unknown event,
    // yet the missing line end is what gets reported. A half-written word therefore never passes
    // for a typing mistake.
    const Row rows[] = {
        {"event before game", "5 tap 1 1\n", "r.txt:1: an event before the first \"game K\" line; stopping"},
        {"bad frame", "game 1\nx tap 1 1\n",
         "r.txt:2: frame \"x\" is not a whole number, expected a frame number; stopping"},
        {"unknown event", "game 1\n3 poke 1 1\n",
         "r.txt:2: event \"poke\" is unknown, expected tap, down, up, back or close; stopping"},
        {"negative x", "# c\ngame 1\n3 tap -3 5\n", "r.txt:3: tap x is -3, expected 0..1279; stopping"},
        {"y too big", "game 1\n3 tap 3 720\n", "r.txt:2: tap y is 720, expected 0..719; stopping"},
        {"missing y", "game 1\n3 down 3\n", "r.txt:2: down needs x and y; stopping"},
        {"frames backwards", "game 1\n9 back\n3 back\n",
         "r.txt:3: frame 3 is before frame 9, expected frames in order; stopping"},
        {"games backwards", "game 2\ngame 1\n",
         "r.txt:2: game 1 comes after game 2, expected increasing game numbers; stopping"},
        {"back with position", "game 1\n3 back 1 2\n", "r.txt:2: \"back\" takes no position; stopping"},
        {"not a number", "game 1\n10 tap nan nan\n", "r.txt:2: tap x is \"nan\", expected a number; stopping"},
        {"no end", "game 1\n10 down 4 inf\n", "r.txt:2: down y is \"inf\", expected a number; stopping"},
        {"cut short", "game 1\n10 tap 4 5\n20 ta",
         "r.txt:3: the last line has no line end, expected a log written to its end (cut short?); stopping"},
        {"a NUL byte", std::string("game 1\n10 back\0 ignored\n", 24),
         "r.txt:2: a control byte 0x00 in the line, expected text; stopping"},
        {"empty", "",
         "r.txt: holds no input log (empty, or only comments), expected a header line or a \"game K\" line"},
        {"only comments", "# nothing\n\n",
         "r.txt: holds no input log (empty, or only comments), expected a header line or a \"game K\" line"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new string for each row, so a message left by the row before cannot make this one
        // pass.
        std::string error;
        // Width and height are exclusive limits: with 1280 by 720 the largest accepted position is
        // 1279, 719, which is why the row with y 720 is refused.
        EXPECT_FALSE(InputLog::parse(row.text, "r.txt", 1280, 720, error));
        EXPECT_EQ(error, row.error);
    }
}

// These are refused before any line is parsed, so the messages carry no line number. /dev/zero
// never ends: without a size limit on the read this row would not return.
TEST(InputLog, WhatIsNoInputLogFileIsAnError) {
    struct Row {
        const char* path;
        const char* error;
    } rows[] = {
        {"/nonexistent/replay.txt", "/nonexistent/replay.txt: cannot be read"},
        {"/tmp", "/tmp: is a folder, expected an input log"},
        {"/dev/zero", "/dev/zero: longer than 64 MiB, not an input log"},   // read only that far
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        std::string error;
        EXPECT_FALSE(InputLog::readFile(row.path, 1280, 720, error));
        EXPECT_EQ(error, row.error);
    }
}

// The first line carries the game the log was recorded in, and reads back as the same game.
TEST(InputLog, HeaderNamesTheRecordedGameAndReadsBack) {
    frontend::LogGame g;
    // The largest unsigned 64-bit value: a header that went through a signed or floating-point
    // number on its way would not give it back exactly.
    g.seed = 18446744073709551615ull;
    // Picks in order: main hero, partner, then one or two enemies. The partner 0 is a real pick
    // here, not a sign that none was chosen.
    g.battle = {26, 0, 1, 2};
    g.games = 3;
    g.shuffledUpdates = true;
    g.ads = "nofill";
    g.source = "window";
    // headerLine() gives the text without the leading "# " that the header has in a log file, as
    // the header rows of the next test show.
    EXPECT_EQ(
        g.headerLine(),
        "fuseclash input log 3: seed 18446744073709551615, battle 26,0,1,2, games 3, updates shuffled, ads nofill, "
        "from window");
    frontend::InputLog log;
    log.add(1, 4, fc::InputEvent{fc::InputKind::BackKey, {}});
    std::string error;
    auto back = frontend::InputLog::parse(log.toText(g.headerLine()), "r.log", 1280, 720, error);
    ASSERT_TRUE(back) << error;
    // Must hold before the next line dereferences it; a parsed log need not have a recorded game.
    ASSERT_TRUE(back->recordedIn());
    // Comparing the two header lines compares each field the header carries in one step.
    EXPECT_EQ(back->recordedIn()->headerLine(), g.headerLine());
    EXPECT_EQ(back->game(1).size(), 1u);

    // An ordinary comment on the first line is not taken for a header, and a log without a header
    // needs no end line either.
    auto bare = frontend::InputLog::parse("# written by hand\ngame 1\n3 back\n", "r.log", 1280, 720, error);
    ASSERT_TRUE(bare) << error;
    EXPECT_FALSE(bare->recordedIn()) << "a log without the header plays the flags' game";
}

// Each refusal is tied to the header, so most rows need no events after it. They use format 2,
// which is still read, to reach the checks of the single items. The first row also shows how a
// long header is quoted: only its first 40 characters appear, up to "battle 4,", while the 31
// characters of the format 4 header appear whole.
TEST(InputLog, LogOfAnotherFormatOrABrokenHeaderIsRefused) {
    struct Row {
        const char* name;
        const char* text;
        const char* error;
    } rows[] = {
        {"the first format", "# fuseclash input log, seed 9, battle 4,5,6,7\ngame 1\n",
         "r.log:1: an input log of another format (\"# fuseclash input log, seed 9, battle 4,\"), expected format 3; "
         "record it again with this build; stopping"},
        {"a later format", "# fuseclash input log 4: seed 9\n",
         "r.log:1: an input log of another format (\"# fuseclash input log 4: seed 9\"), expected format 3; record it "
         "again with this build; stopping"},
        {"header below the first line", "# note\n# fuseclash input log 2: seed 9, battle 1,2,3\n",
         "r.log:2: a header line below the first, expected it only as the first line; stopping"},
        {"no battle", "# fuseclash input log 2: seed 9\n", "r.log:1: the header names no seed or no battle; stopping"},
        {"a bad seed", "# fuseclash input log 2: seed 1e3, battle 1,2,3\n",
         "r.log:1: seed \"1e3\" is not a whole number; stopping"},
        {"a battle never played", "# fuseclash input log 2: seed 1, battle 8,2,3\n",
         "r.log:1: battle \"8,2,3\": main hero pick 8 is a partner only, expected 1..7 or 10..34; stopping"},
        {"another mode", "# fuseclash input log 2: seed 1, battle 1,2,3, from phone\n",
         "r.log:1: from \"phone\", expected autoplay, window or browser; stopping"},
        {"an unknown item", "# fuseclash input log 2: seed 1, battle 1,2,3, speed 2\n",
         "r.log:1: \"speed 2\" is not part of a header; stopping"},
        {"an enemy no mission sends", "# fuseclash input log 2: seed 1, battle 1,2,3,9\n",
         "r.log:1: battle \"1,2,3,9\": enemy pick 9 is a partner only, expected 1..7 or 10..34; stopping"},
        {"a key twice", "# fuseclash input log 2: seed 1, battle 1,2,3, seed 2\n",
         "r.log:1: \"seed\" comes twice in the header, expected each once; stopping"},
        {"a trailing comma", "# fuseclash input log 2: seed 1, battle 1,2,3, \n",
         "r.log:1: an empty item in the header, expected KEY VALUE between the commas; stopping"},
        {"more games than a run plays", "# fuseclash input log 2: seed 1, battle 1,2,3, games 2000000\n",
         "r.log:1: games \"2000000\" is not a count 1..1000000; stopping"},
        {"negative unlocks", "# fuseclash input log 2: seed 1, battle 1,2,3, save -5\n",
         "r.log:1: save \"-5\", expected none or the unlocks 0..4294967295; stopping"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_FALSE(InputLog::parse(row.text, "r.log", 1280, 720, error));
        EXPECT_EQ(error, row.error);
    }
}

// A named pipe is read like a file, once, as it comes; one nobody writes to is refused once the
// read's time is up, not waited on forever.
TEST(InputLog, NamedPipeIsReadAsItComesAndOneNobodyWritesToIsRefusedInTime) {
    fc::test::TempFolder folder;
    const std::string pipe = (folder.path() / "replay.log").string();
    // Asserted, since the rest of the test has nothing to read from if the pipe could not be made.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string error;
    // The steady clock is not moved by changes to the system time, so the measured wait stays
    // true.
    const auto start = std::chrono::steady_clock::now();
    // Opening a pipe for reading in the ordinary way blocks until a writer opens it, so the limit
    // has to cover the opening as well as the reading. The 300 ms come back in the message as 0.3
    // s; the 5 s bound below only leaves room for a slow machine.
    EXPECT_FALSE(InputLog::readFile(pipe, 1280, 720, error, std::chrono::milliseconds(300)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(error, pipe + ": not read to its end within 0.3 s (a pipe nobody writes to?), expected an input log");

    // a writer that comes a moment later, and writes in two pieces
    std::thread writer([&] {
        // Lets the read normally start before there is a writer. If the thread is early all the
        // same, opening the pipe for writing waits for the reader, so the test holds in either
        // order.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ofstream out(pipe, std::ios::binary);
        // The flush sends this piece before the pause; otherwise both pieces could sit in the
        // stream's buffer and arrive together. The reader must take the gap as a wait, not as the
        // end, which comes when the stream closes at the end of the thread.
        out << "game 1\n12 tap 640 360\n" << std::flush;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        out << "30 back\n";
    });
    auto log = InputLog::readFile(pipe, 1280, 720, error, std::chrono::seconds(5));
    // Joined before the assertion: a failed ASSERT returns from the test, and destroying a thread
    // that is still joinable ends the whole program.
    writer.join();
    ASSERT_TRUE(log) << error;
    ASSERT_EQ(log->game(1).size(), 2u);
    EXPECT_EQ(log->game(1)[1].frame, 30u);
}

// A recorded log ends with a check of its lines: one cut short, edited by hand (its header made to
// say another game) or followed by more lines is refused; one of the format before, which had no
// check, is still played.
TEST(InputLog, RecordedLogThatIsCutShortOrEditedIsRefused) {
    frontend::LogGame g;
    g.seed = 7;
    g.battle = {4, 5, 6, 7};
    InputLog log;
    log.add(1, 12, {fc::InputKind::Tap, {640, 90}});
    log.add(1, 40, {fc::InputKind::BackKey, {}});
    const std::string text = log.toText(g.headerLine());
    std::string error;
    // The untouched log has to be accepted first, or the refusals below would prove nothing about
    // the edits.
    ASSERT_TRUE(InputLog::parse(text, "r.log", 1280, 720, error)) << error;

    // Changes the first match in a copy of the log. If the wording is not found, replace throws
    // out_of_range, so a changed log format cannot quietly leave a row unedited.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string edited = text;
        edited.replace(edited.find(from), from.size(), to);
        return edited;
    };
    // Cutting here keeps the line end before it, so what remains is a run of complete lines and
    // only the end line is missing.
    const std::size_t endLine = text.rfind("# end of log");
    struct Row {
        const char* name;
        std::string text;
        const char* error;
    } rows[] = {
        {"updates said shuffled", replaced("updates in order", "updates shuffled"),
         "r.log:5: the log does not match its check (edited or damaged), expected the log as it was recorded; "
         "stopping"},
        {"an event moved", replaced("40 back", "41 back"),
         "r.log:5: the log does not match its check (edited or damaged), expected the log as it was recorded; "
         "stopping"},
        {"cut before its end line", text.substr(0, endLine),
         "r.log: the log ends before its end line (cut short?), expected the log as it was recorded"},
        {"a line after the end line", text + "50 back\n",
         "r.log:6: a line after the end line, expected the log to end there; stopping"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The error string is shared by the rows, so parse has to replace an earlier message and
        // not append to it.
        EXPECT_FALSE(InputLog::parse(row.text, "r.log", 1280, 720, error));
        EXPECT_EQ(error, row.error);
    }
    EXPECT_TRUE(InputLog::parse(text + "\n", "r.log", 1280, 720, error)) << "a blank line at the end is no edit";
    auto crlf = text;
    // Each insertion pushes the line feed one place on, so the search resumes at + 2. With a line
    // feed at 6, the carriage return takes 6 and the line feed 7, and the search goes on from 8;
    // from 7 it would find the same one forever.
    for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) crlf.insert(at, "\r");
    EXPECT_TRUE(InputLog::parse(crlf, "r.log", 1280, 720, error)) << "line ends changed by a text editor: " << error;

    const std::string before =
        "# fuseclash input log 2: seed 7, battle 4,5,6,7, games 1, updates shuffled, ads "
        "mixed, from autoplay\ngame 1\n12 tap 640.0 90.0\n";
    auto old = InputLog::parse(before, "old.log", 1280, 720, error);
    ASSERT_TRUE(old) << error;
    // Shows that the older header is read and not just skipped: a LogGame left alone says "updates
    // in order", as the edited row above relies on.
    EXPECT_TRUE(old->recordedIn()->shuffledUpdates);
}
