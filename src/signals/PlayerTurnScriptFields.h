// The turn controller's requests and the battle's phase, read and raised all through the battle.
// `PlayerTurnScript` derives from it, so `PlayerTurnScript::playState` reads the same; a reader
// that does not look the controller up includes only this.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Handle.h"

struct PlayerTurnScriptFields {
    // with their program-start values
    static inline fc::ClassWide<fc::Ref<fc::Animator>> mainAnim{}, partnerAnim{}, enemyAnim{};
    static inline fc::ClassWide<bool> attackSpace{false};     // request: the current attack is over
    static inline fc::ClassWide<bool> attacksucceed{false};   // the last press was a good attack
    static inline fc::ClassWide<bool> comboIsActive{false};   // the last press started or continued a combo
    static inline fc::ClassWide<bool> attackEnded{false};     // request: show a new cue pattern
    static inline fc::ClassWide<bool> Gamestarted{false};     // this controller started the battle
    static inline fc::ClassWide<bool> gameNotOver{true};      // false once the player has lost
    static inline fc::ClassWide<bool> combinationAttackOption{false};
    static inline fc::ClassWide<bool> enemyNormalAttackState{false};    // request: open the shield screen
    static inline fc::ClassWide<bool> enemySpecialAttackState{false};   // request: show the enemy-special notice
    static inline fc::ClassWide<bool> backToPlayerAttack{false};        // request: the player's turn again
    static inline fc::ClassWide<bool> prepareEnemyAttack{false};        // request: start the enemy's turn
    static inline fc::ClassWide<bool> playerSpecialFull{false};
    static inline fc::ClassWide<bool> enemySpecialFull{false};
    static inline fc::ClassWide<bool> executePlayerSpecial{false};      // request: the player's special move
    static inline fc::ClassWide<bool> deActivateZoomLine{false};        // request: hide both speed-line overlays
    static inline fc::ClassWide<bool> deActivatePlayingButton{false};   // requests: hide / show the button
    static inline fc::ClassWide<bool> activatePlayingButton{false};     //   panel and the guide panel
    static inline fc::ClassWide<bool> playerMeshEnabled{false}, partnerMeshEnabled{false}, enemy1MeshEnabled{false};
    static inline fc::ClassWide<bool> playerMeshDisabled{false}, partnerMeshDisabled{false}, enemy1MeshDisabled{false};
    static inline fc::ClassWide<bool> Purge{false};         // request: take a replacement enemy over
    static inline fc::ClassWide<bool> partnerReady{true};   // the partner options may be offered
    static inline fc::ClassWide<bool> lastButtonYellow{false}, lastButtonRed{false}, lastButtonGreen{false};
    static inline fc::ClassWide<bool> waitForAttack{false};   // a press is awaited; buttons are on only then
    static inline fc::ClassWide<bool> FinishingMove{false};   // the next attack end leads into the special
    static inline fc::ClassWide<bool> negateAttackBecauseEnemyDied{false};
    static inline fc::ClassWide<bool> removeCue{false};         // request: hide every cue and combo mark
    static inline fc::ClassWide<bool> timeIsOn{false};          // the countdown text is live
    static inline fc::ClassWide<int> comboCount{0};             // hits in the current combo, 0..3
    static inline fc::ClassWide<int> gameResult{0};             // 0 from battle start, 2 once lost
    static inline fc::ClassWide<int> playState{1};              // battle phase: 0 none, 1 attack, 2 partner
                                                                // option, 3 player special, 5 enemy turn
    static inline fc::ClassWide<float> speedBonus{0.0f};        // seconds added per combo hit
    static inline fc::ClassWide<float> mainTimer{5.0f};         // seconds of a full attack phase
    static inline fc::ClassWide<bool> reloadPartner{false};     // request: look the partner up again
    static inline fc::ClassWide<bool> turnOnZoomEnemy{false};   // request: show the enemy speed lines
};
