// The input log of a run: what was pressed, in which frame of which game. `--record` writes it,
// `--replay` plays it back. One event per line:
//
//   # fuseclash input log, seed 7, battle 4,5,6,7     (comment lines start with #)
//   game 1                                            (the games that follow are numbered from 1)
//   152 tap 640.0 90.0                                (frame, tap at x y in screen pixels)
//   153 down 300.0 200.0 / 160 up 300.0 200.0         (held presses)
//   300 back                                          (the back key)
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace frontend {

struct LoggedInput {
    std::uint64_t frame = 0;   // the world's frame number the event is delivered in
    fc::InputEvent event;
};

class InputLog {
public:
    void add(int game, std::uint64_t frame, const fc::InputEvent& e) { games_[game].push_back(LoggedInput{frame, e}); }
    [[nodiscard]] const std::vector<LoggedInput>& game(int game) const;
    [[nodiscard]] std::string toText(const std::string& header) const;
    [[nodiscard]] bool writeFile(const std::string& path, const std::string& header, std::string& error) const;

    // Reads a log; on a malformed line, `error` is "FILE:LINE: what; expected what" and nothing is
    // returned. Screen size bounds the positions.
    static std::optional<InputLog> parse(const std::string& text, const std::string& fileName, int screenWidth,
                                         int screenHeight, std::string& error);
    static std::optional<InputLog> readFile(const std::string& path, int screenWidth, int screenHeight, std::string& error);

private:
    std::map<int, std::vector<LoggedInput>> games_;
};

}  // namespace frontend
