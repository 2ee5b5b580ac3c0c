/*
 * A press on a mission button becomes a set of class-wide fields that other components read.
 * mission() picks the page's scene data by number, and choose() writes it out as templates, an
 * enemy count and request flags, then hides the page. The two page buttons swap this page for its
 * neighbour, and addOperations() makes the button methods reachable by name.
 */
#include "selection/EnemySelectionScript.h"

#include "battle/CombinationAttack.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "selection/SelectionCamScript.h"
#include "signals/AdRequests.h"
#include "signals/CameraRequests.h"
#include "signals/SoundRequests.h"
#include "staging/SpawnerC.h"
#include "staging/SpawnerD.h"
#include "staging/StageSpawn.h"

namespace {}   // namespace

EnemySelectionScript::Mission EnemySelectionScript::mission(int n) const {
    switch (n) {
    case 1: return {enemySet1Enemy1, enemySet1Enemy2, stage1, StageBonus1};
    case 2: return {enemySet2Enemy1, enemySet2Enemy2, stage2, StageBonus2};
    // Any number but 1 and 2 lands here, so mission(7) also gives the third set; the buttons pass
    // only 1 to 3.
    default: return {enemySet3Enemy1, enemySet3Enemy2, stage3, StageBonus3};
    }
}

void EnemySelectionScript::becameActive() {
    // Looked up afresh on each activation; a canvas without the controller is logged as a content
    // fault and the page still opens.
    MainScript = fc::Ref<PlayerTurnScript>(canvasMain->getComponent<PlayerTurnScript>());
    if (MainScript) MainScript->setEnabled(true);
    else
        world().log().contentFault("EnemySelectionScript on " + gameObject().name + ": no turn controller on " +
                                   canvasMain->name);
    theHealthBarScript->setActive(false);
    constexpr float kFirstPickSeconds = 0.4f;
    timer0 = kFirstPickSeconds;
}

void EnemySelectionScript::choose(const Mission& m) {
    SpawnerC::spawnEnemy1 = m.enemy1;
    SpawnerC::spawningEnemy = true;
    int count = 1;
    // Without a second enemy the SpawnerD fields stay untouched, so no second spawn is asked for
    // here and the count stays 1.
    if (m.enemy2) {
        SpawnerD::spawnEnemy2 = m.enemy2;
        SpawnerD::spawningEnemy2 = true;
        count = 2;
    }
    CharSpaceScript::EnemyTotalNumber = count;
    AdRequests::showInterstitialAdNow = true;
    StageSpawn::StagePrefab = m.stage;
    StageSpawn::spawningStage = true;
    CharSpaceScript::StageBonus = m.StageBonus;
    PlayerTurnScript::Gamestarted = false;
    CameraRequests::introCamOn = true;
    CameraRequests::camChangeNow = true;
    CombinationAttack::getRenderer = true;
    SoundRequests::play(SoundRequests::goToFightSceneOn);
    // The requests live in class-wide fields, so they outlast the page that raised them.
    gameObject().setActive(false);
}

// The last page leads to itself: its next button must not close the only page showing.
void EnemySelectionScript::GoToNextScreen() {
    if (nextScreen.get() == &gameObject()) return;
    SelectionCamScript::numberOfTouches += 1;
    SoundRequests::play(SoundRequests::ButtonClick1On);
    nextScreen->setActive(true);
    gameObject().setActive(false);
}

void EnemySelectionScript::GoToPrevScreen() {
    // A previous page that is already showing makes the press do nothing: no touch is counted and
    // no click is played.
    if (prevScreen->activeSelf()) return;
    SelectionCamScript::numberOfTouches += 1;
    SoundRequests::play(SoundRequests::ButtonClick1On);
    prevScreen->setActive(true);
    gameObject().setActive(false);
}

void EnemySelectionScript::addOperations() {
    fc::addOperations<EnemySelectionScript>({
        {"EnemySet1", &EnemySelectionScript::EnemySet1},
        {"EnemySet2", &EnemySelectionScript::EnemySet2},
        {"EnemySet3", &EnemySelectionScript::EnemySet3},
        {"GoToNextScreen", &EnemySelectionScript::GoToNextScreen},
        {"GoToPrevScreen", &EnemySelectionScript::GoToPrevScreen},
    });
}
