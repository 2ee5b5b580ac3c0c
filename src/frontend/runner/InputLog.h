// The input log of a run: what was pressed, in which frame of which game. `--record` writes it,
// `--replay` plays it back. Its first line tells the game it was recorded in, so that a replay
// plays that game and no other; then one event per line:
//
//   # fuseclash input log 3: seed 7, battle 4,5,6,7, games 1, updates in order, ads mixed, from autoplay
//   # a comment                                       (other lines starting with # are comments)
//   game 1                                            (the games that follow are numbered from 1)
//   152 tap 640.0 90.0                                (frame, tap at x y in screen pixels from the
//                                                      bottom-left corner, y up)
//   153 down 300.0 200.0 / 160 up 300.0 200.0         (held presses)
//   300 back                                          (the back key)
//   420 close                                         (the player closed the advert on screen)
//   # end of log, check 89abcdef01234567              (a check of every line above: a log cut
//                                                      short or edited is refused; format 2 had none)
#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/World.h"

namespace frontend {

// The game a log was recorded in, from its first line.
struct LogGame {
    std::uint64_t seed = 1;
    std::vector<int> battle;
    int games = 1;
    bool shuffledUpdates = false;
    std::string ads;                   // as --ads names it; empty: the seeded mix
    std::string source = "autoplay";   // what recorded it: "autoplay", "window" or "browser"
    std::optional<int> savedUnlocks;   // the save record's unlocks at start-up; none: a first run

    [[nodiscard]] std::string headerLine() const;   // without the leading "# "
};

struct LoggedInput {
    std::uint64_t frame = 0;   // the world's frame number the event is delivered in
    fc::InputEvent event;
    bool advertClosed = false;   // instead of the event: the player closed the full-screen advert
};

// Queues one logged event in the world's input, to be delivered by its next frame.
void queueLogged(fc::World& world, const fc::InputEvent& e);

class InputLog {
public:
    void add(int game, std::uint64_t frame, const fc::InputEvent& e) { games_[game].push_back(LoggedInput{frame, e}); }
    void addAdvertClosed(int game, std::uint64_t frame) { games_[game].push_back(LoggedInput{frame, {}, true}); }
    [[nodiscard]] const std::vector<LoggedInput>& game(int game) const;
    // The recorded game; none for a log written by hand without the header line.
    [[nodiscard]] const std::optional<LogGame>& recordedIn() const { return recordedIn_; }
    [[nodiscard]] std::string toText(const std::string& header) const;
    [[nodiscard]] bool writeFile(const std::string& path, const std::string& header, std::string& error) const;

    // Reads a log; on a malformed line, `error` is "FILE:LINE: what; expected what" and nothing is
    // returned. Screen size bounds the positions. A recorded log must end with its check line (one
    // of format 2, which had none, is still read); a log of another format is refused.
    static std::optional<InputLog> parse(const std::string& text, const std::string& fileName, int screenWidth,
                                         int screenHeight, std::string& error);
    // A regular file and a pipe are read alike, once, up to 64 MiB and for at most `mostWait`.
    static std::optional<InputLog> readFile(const std::string& path, int screenWidth, int screenHeight,
                                            std::string& error, std::chrono::milliseconds mostWait = kMostReadWait);
    // The whole text of the file or pipe at `path`, within those bounds; nothing, with the reason
    // in `error`, past them.
    static std::optional<std::string> readBounded(const std::string& path, std::chrono::milliseconds mostWait,
                                                  std::string& error);

    static constexpr std::chrono::milliseconds kMostReadWait{10000};

    static constexpr int kFormat = 3;

private:
    std::map<int, std::vector<LoggedInput>> games_;
    std::optional<LogGame> recordedIn_;
};

}   // namespace frontend
