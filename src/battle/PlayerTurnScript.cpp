// The turn flow of the battle: start of a battle, the frame's order of requests, the hand-over
// after an attack phase, the way back to the player, a replacement enemy, and the fighters' meshes.
// The attack phase itself (buttons, cues, combos, countdown, watchdog) is in
// PlayerTurnScriptAttack.cpp.
#include "battle/PlayerTurnScript.h"

#include "battle/CombinationAttack.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/ShieldPrepareScript.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/CamChooserFields.h"
#include "signals/CameraRequests.h"
#include "signals/HealthBarFields.h"

namespace {
// The first component of a kind under a fighter container. The character inside comes and goes,
// so an empty container is an ordinary moment of the battle, not a fault.
template <typename T>
T* firstUnder(const fc::Ref<fc::GameObject>& container) {
    fc::GameObject* c = container.get();
    return c ? c->getComponentInChildren<T>() : nullptr;
}

// A pending request to show or hide one fighter's mesh: the fighter's controller is looked up
// again and its mesh shown or hidden.
void actOnMeshRequest(fc::ClassWide<bool>& requested, fc::Ref<PlayerScript>& script,
                      const fc::Ref<fc::GameObject>& container, bool visible) {
    if (!fc::takeRequest(requested)) return;
    script = firstUnder<PlayerScript>(container);
    script->Rend->visible = visible;
}

bool isGone(const fc::Ref<fc::Animator>& anim) { return anim.isEmpty(); }

void show(const fc::Ref<fc::GameObject>& obj, bool on) { obj->setActive(on); }

// The hand-over comes when this little of its delay is left.
constexpr float kHandOverMarginSeconds = 0.1f;
// An enemy of more maximum health than this gets its turn; a weaker one never does.
constexpr float kWeakEnemyHealth = 20;

}   // namespace

void PlayerTurnScript::beforeFirstFrame() {
    timer = mainTimer;
    lookUpFighters();
    lookUpButtons();
}

void PlayerTurnScript::lookUpFighters() {
    mainAnim = firstUnder<fc::Animator>(mainChar);
    partnerAnim = firstUnder<fc::Animator>(partnerChar);
    enemyAnim = firstUnder<fc::Animator>(enemy1Char);
    playerMeshRender = firstUnder<fc::MeshRenderer>(mainChar);
    enemy1MeshRender = firstUnder<fc::MeshRenderer>(enemy1Char);
    partnerMeshRender = firstUnder<fc::MeshRenderer>(partnerChar);
}

void PlayerTurnScript::lookUpButtons() {
    redButn = Redon->getComponent<fc::Button>();
    yeButn = Yellon->getComponent<fc::Button>();
    grButn = Greon->getComponent<fc::Button>();
}

void PlayerTurnScript::setDifficultyByEnemyLevel() {
    const int level = HealthBarFields::enemyLevel;
    difficulties = level <= 3                  ? kLowLevelDifficulty
                   : level <= kHighestMidLevel ? kMidLevelDifficulty
                                               : kHighLevelDifficulty;
}

// The turn flow's frame: what others asked for, the attack phase and its end, the hand-over, the
// enemy's turn, a replacement enemy, and what the screen shows of it all.
void PlayerTurnScript::frameUpdate() {
    const float dt = world().deltaTime();   // read before a battle start sets the time scale
    takeNoticeRequests();
    // a battle starts in the first frame of a phase that nobody has started yet
    if (!Gamestarted && playState > PlayState::kNoBattle) {
        GameJustStart();
        Gamestarted = true;
    }
    runAttackPhaseSteps();
    if (fc::takeRequest(attackSpace)) endCurrentAttack();
    runComboWindow();
    show(SpeedLiningCombo, comboCount > 0);
    endPhaseWhenTimeIsUp();
    countDownHandOver(dt);
    if (fc::takeRequest(prepareEnemyAttack)) startEnemyTurn();
    show(cautionNotice, calculating);
    takeTurnRequests();
    takeOverReplacementEnemy();
    if (fc::takeRequest(negateAttackBecauseEnemyDied)) stopAttackOnDeadEnemy();
    showGaugeLabels();
    actOnMeshRequests();
    // the enemy's character is gone in the middle of an attack phase: a replacement is coming
    if (isGone(enemyAnim) && playState == PlayState::kPlayerAttack) Purge = true;
    if (fc::takeRequest(turnOnZoomEnemy)) show(zoomEnemy, true);
    if (playState == PlayState::kNoBattle || HealthBarFields::gameEnds) hideSpeedLines();
}

// The speed lines are the battle's: none outlives it onto the win screen, the card draw or the
// screens after it.
void PlayerTurnScript::hideSpeedLines() {
    show(zoomPlayer, false);
    show(zoomEnemy, false);
    show(SpeedLiningCombo, false);
}

// Notices and switches raised by others.
void PlayerTurnScript::takeNoticeRequests() {
    if (fc::takeRequest(enemySpecialAttackState)) show(EnemySpecialText, true);
    if (fc::takeRequest(testMeshDisabling)) playerMeshDisabled = true;
    if (fc::takeRequest(testMeshEnabling)) playerMeshEnabled = true;
    if (fc::takeRequest(reloadPartner)) {
        partnerMeshRender = firstUnder<fc::MeshRenderer>(partnerChar);
        partnerAnim = firstUnder<fc::Animator>(partnerChar);
    }
    if (fc::takeRequest(removeCue)) RemoveAllActiveCue();
    if (fc::takeRequest(deActivatePlayingButton)) {
        show(playing3Button, false);
        show(middleGuideUI, false);
    }
    if (fc::takeRequest(activatePlayingButton)) {
        show(playing3Button, true);
        show(middleGuideUI, true);
    }
    if (fc::takeRequest(deActivateZoomLine)) {
        show(zoomPlayer, false);
        show(zoomEnemy, false);
    }
}

// The current attack is over: a finishing move goes straight into the special.
void PlayerTurnScript::endCurrentAttack() {
    RemoveAllActiveCue();
    if (!FinishingMove) {
        attackEnded = true;
        return;
    }
    errDisp = false;
    GoToPlayerSpecial();
    attackEnded = false;
    // the special is the hand-over: one still pending after the countdown would offer the
    // partner over it
    calculating = false;
    calculationDelay = -1;
}

// The countdown has run out and no combo is in progress: the phase ends.
void PlayerTurnScript::endPhaseWhenTimeIsUp() {
    if (timer > 0 || noAttackYet || !playerCanAttack || playState != PlayState::kPlayerAttack || comboCount != 0)
        return;
    calculating = true;
    calculationDelay = kHandOverDelay;
    setButtonsInteractable(false);
    playerCanAttack = false;
    CamChooserFields::PlayerTurnEnded = true;
    RemoveAllActiveCue();
}

// The hand-over comes 1.4 s after the phase ended.
void PlayerTurnScript::countDownHandOver(float dt) {
    if (!calculating || calculationDelay < 0) return;
    // a battle left during the hand-over (the menu) hands over to nobody: "Turn over!" goes
    if (playState == PlayState::kNoBattle) {
        calculating = false;
        calculationDelay = -1;
        return;
    }
    calculationDelay -= dt;
    if (calculationDelay <= kHandOverMarginSeconds) {
        NextState();
        calculationDelay = -1;
        calculating = false;
    }
}

// The enemy's turn starts; its animations and the shield screens carry it on.
void PlayerTurnScript::startEnemyTurn() {
    playState = PlayState::kEnemyTurn;
    playerMeshDisabled = true;
    CameraRequests::spECamOn = true;
    CameraRequests::camChangeNow = true;
    enemyAnim = firstUnder<fc::Animator>(enemy1Char);
    enemyAnim->play("Taunt");
    mainAnim->play("idle");
    show(EnemyAboutToAttackText, true);
}

// The shield screen, the player's special and the player's turn again, as others ask.
void PlayerTurnScript::takeTurnRequests() {
    if (enemyNormalAttackState) MakeShieldActive();
    if (fc::takeRequest(executePlayerSpecial)) GoToPlayerSpecial();
    if (backToPlayerAttack) Restart3ButtonPlay();
}

// The enemy died in the middle of the attack phase: the attack stops where it is. The end of its
// death brings the next enemy in, so a hand-over still pending from a countdown that ran out
// under the last hit is off too: it would start the dead enemy's turn over its death.
void PlayerTurnScript::stopAttackOnDeadEnemy() {
    playerCanAttack = false;
    timer = 0;
    comboCount = 0;
    calculating = false;
    calculationDelay = -1;
    mainAnim->play("idle");
    show(middleGuideUI, false);
    show(playing3Button, false);
}

// The "special gauge full" labels.
void PlayerTurnScript::showGaugeLabels() {
    if (!playerSpecialFull) show(maxedTextP, false);
    else if (!maxedTextP->activeSelf()) show(maxedTextP, true);
    show(maxedTextE, enemySpecialFull);
}

void PlayerTurnScript::takeOverReplacementEnemy() {
    if (!Purge || !isGone(enemyAnim)) return;
    enemyAnim = firstUnder<fc::Animator>(enemy1Char);
    if (isGone(enemyAnim)) return;   // not instantiated yet: try again next frame
    enemyAnim->play("newEnter");
    CameraRequests::enemyTrackCamOn = true;
    CameraRequests::camChangeNow = true;
    // the new enemy publishes its own damage values, and with them the name the top bar shows
    PlayerStat::comDamageEnemy = 0;
    playerCanAttack = false;
    setDifficultyByEnemyLevel();
    Purge = false;
}

void PlayerTurnScript::actOnMeshRequests() {
    // In one frame a hide request comes after the show request of the same fighter, so it wins.
    actOnMeshRequest(playerMeshEnabled, mainCharScript, mainChar, true);
    if (fc::takeRequest(playerMeshDisabled)) {
        mainCharScript = firstUnder<PlayerScript>(mainChar);
        playerMeshRender->visible = false;
    }
    actOnMeshRequest(partnerMeshEnabled, partnerScript, partnerChar, true);
    actOnMeshRequest(partnerMeshDisabled, partnerScript, partnerChar, false);
    actOnMeshRequest(enemy1MeshEnabled, enemy1Script, enemy1Char, true);
    actOnMeshRequest(enemy1MeshDisabled, enemy1Script, enemy1Char, false);
}

void PlayerTurnScript::GameJustStart() {
    timer = mainTimer;
    setDifficultyByEnemyLevel();
    lookUpFighters();
    lookUpButtons();
    playerSpecialFull = false;
    gameNotOver = true;
    gameResult = GameResult::kUndecided;
    world().setTimeScale(1);
    enemyAnim->speed = 1;
    mainAnim->speed = 1;
    show(healthBAR, true);
    HealthBarFields::StatGathered = false;
    mainAnim->play("idle");
    if (partnerAnim.get()) partnerAnim->play("idle");
    enemyAnim->play("idle");
    playerMeshRender->visible = true;
    enemy1MeshRender->visible = true;
    show(ShieldScreen, false);
    enemyAnim->setBool("EnemyNormalAttack", false);
    // Until the first press the countdown runs silently from its own start; the first press
    // restarts it with the full phase.
    timer = kFirstPhaseTimer;
    partnerReady = true;
    playerCanAttack = false;
    noAttackYet = true;
    firstCombo = false;
    show(assistAttack, false);
    show(middleGuideUI, true);
    show(playing3Button, true);
    attackEnded = true;
    combinationAttackOption = false;
    enemyNormalAttackState = false;
    enemySpecialAttackState = false;
    HealthBarFields::showHealthBar = true;
    HealthBarFields::isLethalForPlayer = false;
    Gamestarted = false;
    CombinationAttack::combinationDefendActivated = false;
    CombinationAttack::combinationSpecialActivated = false;
    CombinationAttack::combinationAttackActivated = false;
    CombinationAttack::resetCharPos = true;
    Purge = false;
    negateAttackBecauseEnemyDied = false;
    show(timerTextCase, false);
    show(timeUpCase, false);   // the last battle's countdown may have run out; this one has not begun
    executePlayerSpecial = false;
    FinishingMove = false;
    playState = PlayState::kPlayerAttack;
    CameraRequests::mainCamOn = true;
    CameraRequests::camChangeNow = true;
}

void PlayerTurnScript::NextState() {
    // The enemy's maximum health decides, not what is left of it.
    const float maxHealth = HealthBarFields::enemyHealth;
    if (maxHealth > kWeakEnemyHealth) {
        show(middleGuideUI, false);
        show(playing3Button, false);
        if (partnerReady) {
            CombinationAttackScreen();
            playState = PlayState::kPartnerOption;
        } else if (playerSpecialFull) {
            GoToPlayerSpecial();
        } else {
            playState = PlayState::kEnemyTurn;
            prepareEnemyAttack = true;
        }
    } else if (maxHealth > 0) {
        // a weak enemy never gets a turn
        if (partnerReady) {
            CombinationAttackScreen();
            playState = PlayState::kPartnerOption;
        } else {
            GoToPlayerSpecial();
        }
    } else if (HealthBarFields::enemyJustOne) {
        HealthBarFields::Youwinning = true;
    } else {
        HealthBarFields::changeEnemy = true;
    }
}

void PlayerTurnScript::showCombinationScreen(fc::Ref<fc::GameObject>& screen) {
    show(screen, true);
    show(middleGuideUI, false);
    show(playing3Button, false);
    combinationAttackOption = true;
}

void PlayerTurnScript::CombinationAttackScreen() { showCombinationScreen(assistAttack); }
void PlayerTurnScript::CombinationDefenseScreen() { showCombinationScreen(assistDefense); }
void PlayerTurnScript::CombinationSpecialScreen() { showCombinationScreen(assistSpecial); }

void PlayerTurnScript::GoToPlayerSpecial() {
    HealthBarFields::playerGauge = 0;
    CameraRequests::spPCamOn = true;
    CameraRequests::camChangeNow = true;
    show(middleGuideUI, false);
    show(playing3Button, false);
    HealthBarFields::goMash = false;
    HealthBarFields::hideHealthBar = true;
    if (partnerAnim.get()) partnerAnim->play("idle");
    CombinationAttack::deActivatePartnerMesh = true;
    playState = PlayState::kPlayerSpecial;
}

void PlayerTurnScript::MakeShieldActive() {
    if (!ShieldScreen->activeSelf()) {
        playState = PlayState::kEnemyTurn;
        show(ShieldScreen, true);
        ShieldPrepareScript::PreparingShield = true;
    }
    enemyNormalAttackState = false;
}

void PlayerTurnScript::Restart3ButtonPlay() {
    show(zoomEnemy, false);   // the enemy's speed lines go with its turn
    timeIsOn = true;
    calculating = false;
    timer = mainTimer;
    playState = PlayState::kPlayerAttack;
    backToPlayerAttack = false;
    show(ShieldScreen, false);
    playerCanAttack = true;
    show(middleGuideUI, true);
    show(playing3Button, true);
    attackEnded = true;
    combinationAttackOption = false;
    enemyNormalAttackState = false;
    enemySpecialAttackState = false;
    enemyAnim->speed = 1;
    mainAnim->speed = 1;
    world().setTimeScale(1);
    show(timeUpCase, false);
    show(timerTextCase, true);
    mainAnim->play("idle");
    HealthBarFields::isLethalForPlayer = false;
}

void PlayerTurnScript::addOperations() {
    fc::addOperations<PlayerTurnScript>({
        {"PuchingButton", &PlayerTurnScript::PuchingButton},
        {"KickingButton", &PlayerTurnScript::KickingButton},
        {"EnergyButton", &PlayerTurnScript::EnergyButton},
        {"RemoveAllActiveCue", &PlayerTurnScript::RemoveAllActiveCue},
        {"BadAttack", &PlayerTurnScript::BadAttack},
        {"GameJustStart", &PlayerTurnScript::GameJustStart},
        {"CombinationAttackScreen", &PlayerTurnScript::CombinationAttackScreen},
        {"CombinationDefenseScreen", &PlayerTurnScript::CombinationDefenseScreen},
        {"CombinationSpecialScreen", &PlayerTurnScript::CombinationSpecialScreen},
        {"GoToPlayerSpecial", &PlayerTurnScript::GoToPlayerSpecial},
        {"Restart3ButtonPlay", &PlayerTurnScript::Restart3ButtonPlay},
    });
}
