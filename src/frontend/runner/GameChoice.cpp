#include "frontend/runner/GameChoice.h"

#include "selection/Roster.h"

#include <charconv>

namespace frontend {

namespace {
// The fallback partner and the partner-only heroes: drawn as partners, never fighting otherwise.
bool isPartnerOnly(int pick) {
    return pick == Roster::kFirstPick || pick == Roster::kFusionPartnerPick || pick == Roster::kUpgradePartnerPick;
}
}   // namespace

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
        if (value < Roster::kFirstPick || value > Roster::kLastPick) {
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
    // The roles the picks can have in a game: the partner-only heroes and the fallback partner never
    // lead a team, and a fused character is always the main hero.
    const int main = picks[0], partner = picks[1];
    if (isPartnerOnly(main)) {
        error = "main hero pick " + std::to_string(main) + " is a partner only, expected 1..7 or 10..34";
        return std::nullopt;
    }
    if (partner >= Roster::kFirstFusedPick) {
        error = "partner pick " + std::to_string(partner) + " is a fused character, expected 0..9";
        return std::nullopt;
    }
    // No mission sends a partner-only hero or the fallback partner in as an enemy.
    for (std::size_t k = 2; k < picks.size(); ++k)
        if (isPartnerOnly(picks[k])) {
            error = "enemy pick " + std::to_string(picks[k]) + " is a partner only, expected 1..7 or 10..34";
            return std::nullopt;
        }
    return picks;
}

std::string pickListText(const std::vector<int>& picks) {
    std::string out;
    for (std::size_t i = 0; i < picks.size(); ++i) out += (i ? "," : "") + std::to_string(picks[i]);
    return out;
}

}   // namespace frontend
