// Names for the values of the battle's two shared numbers. `PlayerTurnScript::playState` and
// `PlayerTurnScript::gameResult` stay plain integers (every screen of the battle reads or writes
// them); compare and assign them only through these names.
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
