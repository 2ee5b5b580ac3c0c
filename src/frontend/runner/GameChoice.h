// What both the command line and an input log's header say about the game to play: the picks of
// a battle, read and written, and the most games of one run. Options and InputLog both use them.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace frontend {

constexpr int kMostGames = 1000000;   // games of one run, on the command line or in a log's header

// "4,5,6,7" -> {4,5,6,7}; each a pick number 0..34, three or four of them, the main hero not a
// partner-only pick (0, 8, 9) and the partner not a fused one (10..34). Empty on error with the
// reason in `error`.
std::optional<std::vector<int>> parsePickList(const std::string& text, std::string& error);

// {4,5,6,7} -> "4,5,6,7".
std::string pickListText(const std::vector<int>& picks);

}   // namespace frontend
