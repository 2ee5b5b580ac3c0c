#include "battle/HealthBarScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "platform/World.h"
#include "signals/CameraRequests.h"
#include "signals/IntroCamFields.h"
#include "signals/SelectionPicks.h"
#include "signals/ShieldSpecialFields.h"
#include "signals/SoundRequests.h"
#include "signals/SpawnerCFields.h"

namespace {
constexpr float kEnemyHitGauge = 20;     // enemy gauge per enemy normal hit and per player special hit
constexpr float kSpecialHitGauge = 20;   // player gauge per enemy special hit
constexpr float kBadAttackGaugeFactor = 1.5f;
constexpr float kSpeedBonusPerSpeed = 0.1f;   // seconds of attack phase per point of speed
constexpr float kPlayAgainDelay = 2;          // seconds after a loss
constexpr float kFinishingPercent = 3;        // of the enemy's maximum health

float whole(float v) { return std::trunc(v); }

// Health never goes below nothing, not even for the rest of the frame a hit lands in.
float lessHealth(float health, float damage) { return std::max(0.0f, health - damage); }

// A fill of `current` out of `maximum`; an unset maximum draws an empty bar.
float fillOf(float current, float maximum) { return maximum > 0 ? current / maximum : 0; }

// Numbers as the damage label shows them: whole numbers without a decimal point.
std::string numberText(float v) {
    constexpr float kLargestWhole = 1e9f;   // larger ones are shown in the short form
    char buf[32];
    if (v == std::trunc(v) && std::fabs(v) < kLargestWhole)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    else std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void setPortrait(fc::Ref<fc::Image>& image, const std::string& picture, bool mirrored) {
    image->picture = picture;
    if (mirrored) image->transform().localScale = fc::Vec3(-1, 1, 0);
}

void setFill(fc::Ref<fc::Image>& image, float fill) { image->fillAmount = fill; }
}   // namespace

void HealthBarScript::becameActive() { setUp(true); }

// The set-up runs on activation; until the battle starts it runs again (without the parts that must
// happen once) after a frame in which a fighter of the battle published its values, so values the
// fighters publish a little later reach the bars. The bars' own parts are looked up once; a fighter
// once it stands in its container.
void HealthBarScript::setUp(bool firstTime) {
    if (firstTime) findBarParts();
    hideEndScreens();
    readFighterHealth(firstTime);
    resetBarsAndGauges(firstTime);
    resetBattleState(firstTime);
    showTeam();
    showSecondEnemy(firstTime);
    PlayerTurnScript::speedBonus = PlayerStat::playerSpeed * kSpeedBonusPerSpeed;
    if (firstTime) resetDamageDisplay();
}

void HealthBarScript::findBarParts() {
    RedP = redBarPlayer->getComponent<fc::Image>();
    RedE = redBarEnemy->getComponent<fc::Image>();
    BlueP = blueBarPlayer->getComponent<fc::Image>();
    BlueE = blueBarEnemy->getComponent<fc::Image>();
    gaugeP = gaugePlayer->getComponent<fc::Image>();
    gaugeE = gaugeEnemy->getComponent<fc::Image>();
    DamageText = enemyDamageText->getComponent<fc::TextLabel>();
    getPlayerImage = playerPic->getComponent<fc::Image>();
    getPartnerImage = PartnerPic->getComponent<fc::Image>();
    getEnemy1Image = Enemy1Pic->getComponent<fc::Image>();
    getEnemy2Image = Enemy2Pic->getComponent<fc::Image>();
    PartnerFillingProcess = partnerFillImage->getComponent<fc::Image>();
}

void HealthBarScript::hideEndScreens() {
    newEnemyAppearScreen->setActive(false);
    YouWin->setActive(false);
    playAgainButton->setActive(false);
}

// The fighters may not stand in their containers yet; their values come on a later pass. A lone
// enemy has twice its health.
void HealthBarScript::readFighterHealth(bool firstTime) {
    if (firstTime || !playerStatistic) playerStatistic = playerContainer->getComponentInChildren<PlayerStat>();
    if (firstTime || !enemy1Statistic) enemy1Statistic = enemy1Container->getComponentInChildren<PlayerStat>();
    if (playerStatistic) {
        playerHealth = playerStatistic->Health + SelectionPicks::bonusHealth;
        pCurrentHealth = playerHealth;
    }
    if (enemy1Statistic) {
        const int enemies = SelectionPicks::EnemyTotalNumber;
        if (enemies == 2) enemyHealth = enemy1Statistic->Health;
        if (enemies == 1) enemyHealth = enemy1Statistic->Health * 2;
        enemyLevel = enemy1Statistic->LevelofChar;
    }
    eCurrentHealth = enemyHealth;
}

// Full health bars (the trailing red ones only at the first set-up) and empty gauges.
void HealthBarScript::resetBarsAndGauges(bool firstTime) {
    setFill(BlueP, 1);
    setFill(BlueE, 1);
    if (firstTime) {
        setFill(RedP, 1);
        setFill(RedE, 1);
    }
    setFill(gaugeP, 0);
    setFill(gaugeE, 0);
    playerGauge = enemyGauge = 0;
    fillerPartner = partnerFillGauge = IntroCamFields::PartnerFill;   // the partner gauge starts full
}

void HealthBarScript::resetBattleState(bool firstTime) {
    HoldSpecial = false;
    gameEnds = false;
    playerHealthNot0 = enemyHealthNot0 = true;
    if (!firstTime) return;
    dieReasonP = PlayerDieReason::kStands;
    dieReasonE = EnemyDieReason::kKnockedDown;
    resetEnemyBar = false;
    EnemyDieScreen = false;
}

// The names and portraits of the hero, the partner and the first enemy.
void HealthBarScript::showTeam() {
    PlayerNameText->text = PlayerStat::playerName;
    EnemyNameText->text = PlayerStat::enemy1Name;
    setPortrait(getPlayerImage, SelectionPicks::char1Icon, false);
    setPortrait(getPartnerImage, SelectionPicks::char2Icon, false);
    setPortrait(getEnemy1Image, SelectionPicks::char3Icon, true);
}

// The second enemy's portrait shows while one waits in its container.
void HealthBarScript::showSecondEnemy(bool firstTime) {
    if (firstTime) secondEnemy = enemy2Container->getComponent<CharStatusScript>();
    enemyJustOne = secondEnemy->childNumber == 0;
    EnemyPicContainer->setActive(!enemyJustOne);
    Enemy2Pic->setActive(!enemyJustOne);
    if (!enemyJustOne) setPortrait(getEnemy2Image, SelectionPicks::char4Icon, true);
}

void HealthBarScript::resetDamageDisplay() {
    enemyDamageText->setActive(false);
    enemyDamageCase->setActive(false);
    damageShownFor = -1;
    PlayerStat::comDamageEnemy = 0;
    StatGathered = true;
}

void HealthBarScript::ReGatherStat() { setUp(false); }

// The bars' frame runs after every frame update, so a hit reported during the frame is applied
// in it. The order is the battle's: the death and name requests first, then what the bars show,
// the end of the battle watched for, the hits of the frame, the result, and the display requests.
void HealthBarScript::afterFrameUpdate() {
    const float dt = world().deltaTime();
    takeEnemyRequests();
    drawHealth();
    fillPartnerGauge(dt);
    drawGauges(dt);
    watchForTheEnd();
    capFullGauges();
    // values the fighters publish late still reach the bars before the battle starts
    if (fc::takeRequest(fighterPublished) && !PlayerTurnScript::Gamestarted && StatGathered) ReGatherStat();
    hideOldDamage(dt);
    applyEnemyHit();
    applyHitOnEnemy();
    applySpecialOnEnemy();
    applyEnemySpecial();
    if (fc::takeRequest(Youwinning)) showWin();
    // A lethal enemy special asks for the loss twice (the hit, then the special's end): a battle is
    // lost once, with one re-spin for it and one play-again button.
    if (fc::takeRequest(YouLosing) && !gameEnds) showLoss();
    takeDisplayRequests();
    if (changeEnemy) ChangeEnemyProcedure();   // the second enemy replaces the first
}

// The last enemy plays its death, whose end declares the win; a replacement enemy's name.
void HealthBarScript::takeEnemyRequests() {
    if (fc::takeRequest(EnemyDieScreen)) {
        CameraRequests::enemyTargetCamOn = true;
        CameraRequests::camChangeNow = true;
        setEnemyDead(true);
        PlayerTurnScript::enemyAnim->speed = 0.5f;
        dieReasonE = EnemyDieReason::kBattleWon;
    }
    if (fc::takeRequest(resetEnemyBar)) EnemyNameText->text = PlayerStat::enemy1Name;
}

// Health bars; the player's health never leaves [0, maximum].
void HealthBarScript::drawHealth() {
    setFill(BlueE, fillOf(eCurrentHealth, enemyHealth));
    setFill(BlueP, fillOf(pCurrentHealth, playerHealth));
    if (pCurrentHealth < 0) pCurrentHealth = 0;
    if (pCurrentHealth > playerHealth) pCurrentHealth = playerHealth;
}

// The partner gauge fills by one unit per second of game time.
void HealthBarScript::fillPartnerGauge(float dt) {
    setFill(PartnerFillingProcess, fillOf(fillerPartner, partnerFillGauge));
    if (partnerFillGauge <= fillerPartner && !PlayerTurnScript::partnerReady) {
        fillerPartner = partnerFillGauge;
        PlayerTurnScript::partnerReady = true;
        PartnerPic2->setActive(false);
        partnerFULLImage->setActive(true);
    }
    if (partnerFillGauge > fillerPartner) {
        PlayerTurnScript::partnerReady = false;
        fillerPartner += dt;
        partnerFULLImage->setActive(false);
        setFill(PartnerFillingProcess, fillOf(fillerPartner, partnerFillGauge));
    }
}

// Special gauges; the trailing bars drain down to the health they trail.
void HealthBarScript::drawGauges(float dt) {
    setFill(gaugeP, playerGauge / kGaugeMax);
    setFill(gaugeE, enemyGauge / kGaugeMax);
    if (RedP->fillAmount >= BlueP->fillAmount) RedP->fillAmount -= dt * kTrailingDrainPerSecond;
    if (RedE->fillAmount >= BlueE->fillAmount) RedE->fillAmount -= dt * kTrailingDrainPerSecond;
}

// The finishing move, and the fall of the first of two enemies.
void HealthBarScript::watchForTheEnd() {
    if (!PlayerTurnScript::Gamestarted) return;
    // Compared as whole shares so that exactly 3 % counts.
    if (eCurrentHealth * 100 <= enemyHealth * kFinishingPercent && !gameEnds && enemyJustOne &&
        !PlayerTurnScript::FinishingMove) {
        PlayerScript::enemyFinish = true;
        PlayerTurnScript::FinishingMove = true;
        PlayerTurnScript::timeIsOn = false;
    }
    if (eCurrentHealth <= 0 && !enemyJustOne) {
        PlayerTurnScript::playState = PlayState::kEnemyTurn;
        dieReasonE = EnemyDieReason::kNextEnemy;
    }
}

// A full gauge stops at its maximum, and the turn flow hears that it is full.
void HealthBarScript::capFullGauges() {
    if (playerGauge < kGaugeMax) PlayerTurnScript::playerSpecialFull = false;
    if (playerGauge >= kGaugeMax) {
        playerGauge = kGaugeMax;
        PlayerTurnScript::playerSpecialFull = true;
    }
    if (enemyGauge < kGaugeMax) PlayerTurnScript::enemySpecialFull = false;
    if (enemyGauge >= kGaugeMax) {
        enemyGauge = kGaugeMax;
        PlayerTurnScript::enemySpecialFull = true;
    }
}

// The enemy's normal hit on the player.
void HealthBarScript::applyEnemyHit() {
    if (!fc::takeRequest(DamageDoneP)) return;
    showDamage(PlayerScript::getDamage);
    pCurrentHealth = lessHealth(pCurrentHealth, whole(PlayerScript::getDamage));
    enemyGauge += kEnemyHitGauge;
    playerGaugeStep(PlayerStat::rateOfGaugeP);
}

// A hit on the enemy; a bad attack fills the enemy's gauge half as much again.
void HealthBarScript::applyHitOnEnemy() {
    if (!fc::takeRequest(DamageDoneE)) return;
    showDamage(PlayerStat::DamageDoneToEnemy);
    eCurrentHealth = lessHealth(eCurrentHealth, whole(PlayerStat::DamageDoneToEnemy));
    playerGauge += PlayerStat::rateOfGaugeP;
    enemyGauge +=
        PlayerStat::damageHalven ? PlayerStat::rateOfGaugeE * kBadAttackGaugeFactor : PlayerStat::rateOfGaugeE.get();
}

// The player's special hit on the enemy.
void HealthBarScript::applySpecialOnEnemy() {
    if (!fc::takeRequest(damSPE)) return;
    showDamage(static_cast<float>(spEnemyDamage));
    eCurrentHealth = lessHealth(eCurrentHealth, static_cast<float>(spEnemyDamage));
    if (eCurrentHealth > 0 && enemyGauge < kGaugeMax) enemyGauge += kEnemyHitGauge;
}

// The enemy's special hit, softened by the strikes the player blocked. A hit the special judged
// survivable leaves a standing player at least one point of health.
void HealthBarScript::applyEnemySpecial() {
    if (!fc::takeRequest(damSPP)) return;
    const float before = pCurrentHealth;
    pCurrentHealth = lessHealth(pCurrentHealth, ShieldSpecialFields::damageAfterBlocks(
                                                    PlayerStat::comSpecialDamageEnemy, ShieldSpecialFields::result));
    if (!isLethalForPlayer && before > 0 && pCurrentHealth < 1) pCurrentHealth = 1;
    enemyGauge = 0;
    playerGaugeStep(kSpecialHitGauge);
}

void HealthBarScript::showWin() {
    YouWin->setActive(true);
    HealthBarFolder->setActive(false);
    CameraRequests::playerTargetCamOn = true;
    CameraRequests::camChangeNow = true;
    setEnemyDead(false);
    world().setTimeScale(1);
    gameEnds = true;
    SelectionPicks::restartSpin += SelectionPicks::StageBonus.get();
    SoundRequests::play(SoundRequests::ResultOn);
}

// Every battle bonus is gone with a loss, and the play-again button follows.
void HealthBarScript::showLoss() {
    playAgainButton->setActive(false);
    YouLoseText->setActive(true);
    SelectionPicks::restartSpin += 1;
    SelectionPicks::mergeBonusAttack = 0;
    SelectionPicks::bonusHealth = 0;
    SelectionPicks::bonusSpecial = 0;
    SelectionPicks::bonusSpeed = 0;
    PlayerTurnScript::playState = PlayState::kNoBattle;
    PlayerTurnScript::gameNotOver = false;
    world().setTimeScale(1);
    gameEnds = true;
    SoundRequests::play(SoundRequests::ResultOn);
    startSequence(PlayAgainButtonActive());
}

// Show or hide the whole health display.
void HealthBarScript::takeDisplayRequests() {
    if (fc::takeRequest(showHealthBar)) HealthBarFolder->setActive(true);
    if (fc::takeRequest(hideHealthBar)) HealthBarFolder->setActive(false);
}

// Adds G to the player's gauge; a lethal hit that left the player with nothing ends the battle.
void HealthBarScript::playerGaugeStep(float amount) {
    playerGauge += amount;
    if (pCurrentHealth <= 0 && isLethalForPlayer) {
        playerHealthNot0 = false;
        dieReasonP = PlayerDieReason::kDead;
        PlayerTurnScript::gameResult = GameResult::kLost;
        PlayerTurnScript::gameNotOver = false;
        YouLosing = true;
    }
}

void HealthBarScript::showDamage(float amount) {
    DamageText->text = numberText(amount);
    enemyDamageText->setActive(true);
    enemyDamageCase->setActive(true);
    damageShownFor = 0;
}

// A hit's number is read and goes: it does not stand into later turns, nor come back with the bars
// after a mashing or a special with the number of a hit long gone. Each hit shows it afresh.
void HealthBarScript::hideOldDamage(float dt) {
    if (damageShownFor < 0) return;
    damageShownFor += dt;
    if (damageShownFor <= kDamageShownSeconds) return;
    enemyDamageText->setActive(false);
    enemyDamageCase->setActive(false);
    damageShownFor = -1;
}

void HealthBarScript::setEnemyDead(bool dead) { PlayerTurnScript::enemyAnim->setBool("isDead", dead); }

// The second enemy's bar is drawn against the first enemy's maximum health: enemyHealth and
// enemyLevel stay as they were.
void HealthBarScript::ChangeEnemyProcedure() {
    newEnemyAppearScreen->setActive(true);
    setFill(BlueE, 1);
    setFill(RedE, 1);
    setFill(gaugeE, 0);
    Enemy2Pic->setActive(false);
    EnemyPicContainer->setActive(false);
    setPortrait(getEnemy1Image, SelectionPicks::char4Icon, true);
    EnemyNameText->text = PlayerStat::enemy2Name;
    SpawnerCFields::spawningEnemyAgain = true;
    PlayerTurnScript::Purge = true;
    enemyJustOne = true;
    changeEnemy = false;
}

fc::Sequence HealthBarScript::PlayAgainButtonActive() {
    co_await fc::waitSeconds(kPlayAgainDelay);
    playAgainButton->setActive(true);
    SoundRequests::play(SoundRequests::GameOverSoundOn);
}
