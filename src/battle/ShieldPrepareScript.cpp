#include "battle/ShieldPrepareScript.h"

#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/CameraRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/ImageScalingInFields.h"
#include "signals/PlayerTurnScriptFields.h"

namespace {
// The shields get tighter with the enemy's level: a shorter tap window and faster halves.
struct ShieldLevel {
    int upToLevel;        // this row holds for levels up to here
    float tapWindow;      // seconds
    float slidingSpeed;   // pixels per second
};
constexpr ShieldLevel kShieldLevels[] = {
    {2, 1.2f, 1800},
    {3, 1.0f, 2100},
    {4, 0.9f, 2400},
    {5, 0.8f, 2700},
};
constexpr ShieldLevel kHardest{0, 0.7f, 3000};   // level 6 and above

const ShieldLevel& rowFor(int level) {
    for (const auto& row : kShieldLevels)
        if (level <= row.upToLevel) return row;
    return kHardest;
}

void setAnimSpeeds(float speed) {
    PlayerTurnScriptFields::enemyAnim->speed = speed;
    PlayerTurnScriptFields::mainAnim->speed = speed;
}
}   // namespace

float ShieldPrepareScript::tapWindowForLevel(int level) { return rowFor(level).tapWindow; }
float ShieldPrepareScript::slidingSpeedForLevel(int level) { return rowFor(level).slidingSpeed; }

void ShieldPrepareScript::frameUpdate() {
    if (PreparingShield) prepare();

    if (waitingForReaction) BlueShield->setActive(true);
    if (waitingForReaction && InitialTimer >= 0) InitialTimer -= world().deltaTime();

    // No tap in the window: the hit lands in full.
    if (InitialTimer <= 0 && waitingForReaction) {
        InitialTimer = 0;
        defendSucceed = false;
        waitingForReaction = false;
        showText(*failedText);
        outlineGlow->setActive(false);
        outlineShield->setActive(false);
        BlueShield->setActive(false);
        screenTouchPanel->setActive(false);
        HealthBarFields::isLethalForPlayer = true;
        world().setTimeScale(1);
        setAnimSpeeds(1);
        goShieldGo = false;
    }

    if (goShieldGo) {
        if (!buttonPushed) screenTouchPanel->setActive(true);
        pointer->setActive(false);
        Instruction->setActive(false);
    }

    if (fc::takeRequest(foldShields)) {
        outlineGlow->setActive(false);
        outlineShield->setActive(false);
        screenTouchPanel->setActive(false);
    }

    if (fc::takeRequest(failedShields)) {
        showText(*failedText);
        screenTouchPanel->setActive(false);
        outlineGlow->setActive(false);
        outlineShield->setActive(false);
    }

    if (cancelShield) KillShield();
}

// The enemy's normal attack is about to start: the halves wait at the edges and the enemy's
// clip runs in slow motion until it sends them in.
void ShieldPrepareScript::prepare() {
    InitialTimer = tapWindowForLevel(HealthBarFields::enemyLevel);
    LeftShield->setActive(true);
    outlineGlow->setActive(true);
    outlineShield->setActive(true);
    const fc::Vec3 here = transform().position();
    LeftShield->transform().setPosition(fc::Vec3(0, here.y, here.z));
    RightShield->setActive(true);
    RightShield->transform().setPosition(fc::Vec3(static_cast<float>(world().screenWidth()), here.y, here.z));
    Instruction->setActive(true);
    BlueShield->setActive(false);
    GoldShield->setActive(false);
    successText->setActive(false);
    failedText->setActive(false);
    screenTouchPanel->setActive(false);
    defendSucceed = false;
    buttonPushed = false;
    PlayerTurnScriptFields::enemyAnim->setBool("EnemyNormalAttack", true);
    PlayerTurnScriptFields::mainAnim->play("idle");
    CameraRequests::mainCamOn = true;
    CameraRequests::camChangeNow = true;
    world().setTimeScale(kSlowTimeScale);
    setAnimSpeeds(kSlowFighterSpeed);
    pointer->setActive(true);
    PreparingShield = false;
}

void ShieldPrepareScript::DefendScreenActiv() {
    if (buttonPushed) return;   // only the first tap of an attack counts
    if (waitingForReaction) {
        defendSucceed = true;
        outlineGlow->setActive(false);
        outlineShield->setActive(false);
        GoldShield->setActive(true);
        showText(*successText);
    } else {
        // Too early: the halves had not met yet.
        defendSucceed = false;
        outlineGlow->setActive(false);
        outlineShield->setActive(false);
        showText(*failedText);
    }
    BlueShield->setActive(false);
    waitingForReaction = false;
    HealthBarFields::isLethalForPlayer = true;
    world().setTimeScale(1);
    setAnimSpeeds(1);
    screenTouchPanel->setActive(false);
    goShieldGo = false;
    buttonPushed = true;
}

void ShieldPrepareScript::KillShield() {
    for (auto* o : {&LeftShield, &RightShield, &BlueShield, &GoldShield, &screenTouchPanel, &successText, &failedText,
                    &Instruction, &outlineGlow, &outlineShield})
        (*o)->setActive(false);
    goShieldGo = false;
    waitingForReaction = false;
    pointer->setActive(false);
    shieldPanel->setActive(false);
    cancelShield = false;
}

// A text that is already up pops in again instead of being shown twice.
void ShieldPrepareScript::showText(fc::GameObject& text) {
    if (text.activeSelf()) ImageScalingInFields::restartScalingIn = true;
    else text.setActive(true);
}

void ShieldPrepareScript::addOperations() {
    fc::addOperations<ShieldPrepareScript>({
        {"DefendScreenActiv", &ShieldPrepareScript::DefendScreenActiv},
    });
}
