// Request flags: one component raises a flag ("start the enemy's turn"), its owner acts on it in
// its next update and clears it. A request raised twice before it is acted on is acted on once,
// and when several instances watch one flag the first to see it takes it.
//
//     if (fc::takeRequest(prepareEnemyAttack)) startEnemyTurn();
//
// takes the request in one line: true once, and the flag reads false afterwards. It works on a
// class-wide flag (`ClassWide<bool>`) and on a plain `bool` field alike.
#pragma once

namespace fc {

template <typename Flag>
[[nodiscard]] bool takeRequest(Flag& flag) {
    bool& raised = flag;   // a ClassWide<bool> reads and writes like the bool it holds
    if (!raised) return false;
    raised = false;
    return true;
}

}   // namespace fc
