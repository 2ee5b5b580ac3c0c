// Names for the values of the battle's shared numbers. `PlayerTurnScript::playState`,
// `PlayerTurnScript::gameResult` and `HealthBarScript::dieReasonE`/`dieReasonP` stay plain integers
// (every screen of the battle reads or writes them); compare and assign them only through these
// names.
#pragma once

// The battle phase, `PlayerTurnScript::playState`. No code writes 4.
namespace PlayState {
inline constexpr int kNoBattle = 0;        // selection, collection, intro, after a loss
inline constexpr int kPlayerAttack = 1;    // the player's attack phase (the value at program start)
inline constexpr int kPartnerOption = 2;   // a partner combination option is offered
inline constexpr int kPlayerSpecial = 3;   // the player's special move, with its mashing
inline constexpr int kEnemyTurn = 5;       // the enemy's turn
}   // namespace PlayState

// The battle's outcome record, `PlayerTurnScript::gameResult`. No other value is written.
namespace GameResult {
inline constexpr int kUndecided = 0;   // from battle start
inline constexpr int kLost = 2;        // once the player has lost
}   // namespace GameResult

// What the end of the enemy's "Died" means, `HealthBarScript::dieReasonE`.
namespace EnemyDieReason {
inline constexpr int kKnockedDown = 0;   // it gets up again (from battle start)
inline constexpr int kShowDeath = 1;     // the last enemy falls: its death is shown
inline constexpr int kNextEnemy = 2;     // the first of two falls: the second enemy comes
inline constexpr int kBattleWon = 3;     // its death was shown: the battle is won
}   // namespace EnemyDieReason

// Whether the main hero's "Died" is its death, `HealthBarScript::dieReasonP`.
namespace PlayerDieReason {
inline constexpr int kStands = 0;   // knocked down, it gets up (from battle start)
inline constexpr int kDead = 1;     // the battle is lost
}   // namespace PlayerDieReason
