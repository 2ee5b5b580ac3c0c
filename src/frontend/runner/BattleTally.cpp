/*
 * Turns the battle's shared values into running totals by comparing the reading after each frame
 * with the one kept from the frame before, so a change that comes and goes between two calls is
 * not counted.
 */
#include "frontend/runner/BattleTally.h"

#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"

namespace frontend {

namespace {

// The fall of a health figure since the last frame; a rise is no damage.
int fallOf(float& last, float now) {
    // The starting -1 makes the first reading a base only. The fraction is cut per frame: a fall
    // from 50 to 42.5 adds 7.
    const int fall = last >= 0 && now < last ? static_cast<int>(last - now) : 0;
    last = now;
    return fall;
}

}   // namespace

void BattleTally::afterFrame() {
    dealt_ += fallOf(lastEnemy_, HealthBarScript::eCurrentHealth);
    taken_ += fallOf(lastPlayer_, HealthBarScript::pCurrentHealth);
    const int state = PlayerTurnScript::playState;
    if (state == 3 && lastPlayState_ != 3) ++specials_;
    lastPlayState_ = state;
    const bool blocked = ShieldPrepareScript::defendSucceed;
    if (blocked && !lastBlocked_) ++blocks_;
    lastBlocked_ = blocked;
    const int specialBlocks = ShieldSpecial::result;
    if (specialBlocks > lastSpecialBlocks_) blocks_ += specialBlocks - lastSpecialBlocks_;
    lastSpecialBlocks_ = specialBlocks;
}

std::string BattleTally::csv() const {
    return std::to_string(dealt_) + "," + std::to_string(taken_) + "," + std::to_string(specials_) + "," +
           std::to_string(blocks_);
}

}   // namespace frontend
