#include "frontend/runner/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <iostream>

namespace frontend {

std::optional<std::vector<int>> parsePickList(const std::string& text, std::string& error) {
    std::vector<int> picks;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int value = 0;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (item.empty() || ec != std::errc() || end != item.data() + item.size()) {
            error = "pick \"" + item + "\" is not a number";
            return std::nullopt;
        }
        if (value < 0 || value > 34) {
            error = "pick " + item + " is out of range, expected 0..34";
            return std::nullopt;
        }
        picks.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (picks.size() < 3 || picks.size() > 4) {
        error = "expected MAIN,PARTNER,ENEMY1[,ENEMY2] (3 or 4 picks), got " + std::to_string(picks.size());
        return std::nullopt;
    }
    return picks;
}

std::vector<int> defaultBattle(std::uint64_t seed) {
    const int main = 1 + static_cast<int>(seed % 7);
    const int partner = 1 + static_cast<int>((seed + 3) % 7);
    const int enemy = 1 + static_cast<int>((seed + 5) % 7);
    return {main, partner, enemy};
}

ParseResult parseOptions(int argc, char** argv) {
    Options o;
    CLI::App app{"Fuse Clash - a touch-screen hero fighting game"};
    app.name("fuseclash");
    std::string battle;
    int frames = -1;
    long long seed = 1;
    app.add_flag("--headless", o.headless, "run without a window (also the fallback without a display)");
    app.add_option("--frames", frames, "run N frames, then exit")->check(CLI::Range(0, 100000000));
    app.add_option("--seed", seed, "seed of the shared random generator")->check(CLI::NonNegativeNumber);
    app.add_flag("--autoplay", o.autoplay, "let the autoplayer play through the UI");
    app.add_option("--battle", battle, "start straight into a battle: MAIN,PARTNER,ENEMY1[,ENEMY2] pick numbers");
    app.add_option("--games", o.games, "number of games to autoplay (seeds S, S+1, ...)")->check(CLI::Range(1, 1000000));
    app.add_flag("--shuffle-updates", o.shuffleUpdates, "shuffle component update order by the seed");
    app.add_option("--record", o.record, "write the input log to FILE");
    app.add_option("--replay", o.replay, "play the input log in FILE back");
    app.add_option("--screenshot", o.screenshot, "write the last frame as a PNG (with --frames)");
    app.add_option("--ads", o.ads, "how the ad network answers: fill, nofill, error or slow (default: a seeded mix)")
        ->check(CLI::IsMember({"fill", "nofill", "error", "slow"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return ParseResult{std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "fuseclash: %s (see --help)\n", e.what());
        return ParseResult{std::nullopt, 2};
    }
    if (frames >= 0) o.frames = frames;
    o.seed = static_cast<std::uint64_t>(seed);
    if (!battle.empty()) {
        std::string error;
        auto picks = parsePickList(battle, error);
        if (!picks) {
            std::fprintf(stderr, "fuseclash: --battle %s: %s\n", battle.c_str(), error.c_str());
            return ParseResult{std::nullopt, 2};
        }
        o.battle = *picks;
    }
    if (!o.record.empty() && !o.replay.empty()) {
        std::fprintf(stderr, "fuseclash: --record and --replay cannot be used together\n");
        return ParseResult{std::nullopt, 2};
    }
    return ParseResult{o, 0};
}

}  // namespace frontend
