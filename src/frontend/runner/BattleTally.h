// What one battle came to, for the balance report: damage dealt and taken, specials released,
// attacks blocked. It watches the battle's shared numbers after every frame, so it counts the
// same whoever presses — the autoplayer, a replay or the monkey.
#pragma once
#include <string>

namespace frontend {

class BattleTally {
public:
    void afterFrame();
    [[nodiscard]] int dealt() const { return dealt_; }
    [[nodiscard]] int taken() const { return taken_; }
    [[nodiscard]] int specials() const { return specials_; }
    [[nodiscard]] int blocks() const { return blocks_; }

    // "DEALT,TAKEN,SPECIALS,BLOCKS", the tally's columns of a report row.
    [[nodiscard]] std::string csv() const;

private:
    // Health only ever goes down by damage; going up it is a new enemy, a heal or a new battle.
    float lastPlayer_ = -1, lastEnemy_ = -1;
    int lastPlayState_ = 0;
    bool lastBlocked_ = false;
    int lastSpecialBlocks_ = 0;
    int dealt_ = 0, taken_ = 0, specials_ = 0, blocks_ = 0;
};

}   // namespace frontend
