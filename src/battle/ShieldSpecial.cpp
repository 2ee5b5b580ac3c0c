#include "battle/ShieldSpecial.h"

#include <algorithm>
#include <cmath>

#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/TransformShieldScript.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/CameraRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/ImageScalingInFields.h"
#include "signals/SpecialScriptFields.h"
#include "signals/TimedInstructionFields.h"

namespace {
constexpr float kInstructionSeconds = 4;   // the instruction stays this long before the first cycle

// The share of the enemy's special that reaches the player, by blocked strikes.
constexpr float kSpecialShare[ShieldSpecial::kStrikes + 1] = {1.0f, 0.9f, 0.75f, 0.5f};
}   // namespace

float ShieldSpecialFields::damageAfterBlocks(float damage, int blocked) {
    return std::trunc(damage * kSpecialShare[std::clamp(blocked, 0, kStrikes)]);
}

void ShieldSpecial::frameUpdate() {
    if (resetSpecialShield) ResettingSpecialShield();

    // The blue shield of a cycle is the tap window; when it runs out untapped the strike is missed.
    if (BlueShield->activeSelf()) {
        curentTimer -= world().deltaTime();
        if (curentTimer <= 0) {
            if (buttonListener) {
                showText(*failedText);
                numberOfTouches += 1;
            }
            timeToInitial = true;
            BlueShield->setActive(false);
        }
    }

    if (numberOfTouches == kStrikes && !messageSent) {
        ExecuteSpecial();
        messageSent = true;
    }

    // The next cycle, while strikes are left: after the third the halves stay at the edges.
    if (fc::takeRequest(timeToInitial)) {
        buttonListener = false;
        curentTimer = InitialTimer;
        if (numberOfTouches < kStrikes) TransformShieldScript::backToInitial = true;
    }

    if (screenTouchPanel->activeSelf() != static_cast<bool>(buttonListener))
        screenTouchPanel->setActive(buttonListener);

    if (cancelShield2) KillSpecialShield();
}

void ShieldSpecial::ResettingSpecialShield() {
    InitialTimer = ShieldPrepareScript::tapWindowForLevel(HealthBarFields::enemyLevel);
    PlayerTurnScript::playerMeshDisabled = true;
    SpecialShield->setActive(true);
    LeftShield->setActive(true);
    outlineGlow->setActive(true);
    outlineShield->setActive(true);
    fc::Vec3 left = LeftShield->transform().position();
    left.x = 0;
    LeftShield->transform().setPosition(left);
    RightShield->setActive(true);
    fc::Vec3 right = RightShield->transform().position();
    right.x = static_cast<float>(world().screenWidth());
    RightShield->transform().setPosition(right);
    Instruction->setActive(true);
    BlueShield->setActive(false);
    GoldShield->setActive(false);
    successText->setActive(false);
    failedText->setActive(false);
    messageSent = false;
    screenTouchPanel->setActive(false);
    TimedInstructionFields::InstructTime = kInstructionSeconds;
    curentTimer = InitialTimer;
    result = 0;
    numberOfTouches = 0;
    // Whatever a cancelled shield left running starts over: the first cycle waits for the
    // instruction.
    timeToInitial = false;
    buttonListener = false;
    TransformShieldScript::backToInitial = false;
    TransformShieldScript::resetTimer = false;
    TransformShieldScript::repositionShield = true;
    resetSpecialShield = false;
}

void ShieldSpecial::SpecialEnemyButton() {
    numberOfTouches += 1;
    if (BlueShield->activeSelf()) {
        showText(*successText);
        result += 1;
    } else {
        showText(*failedText);
    }
    // After the first strike's tap the cycle runs out with the blue shield's window; after later
    // taps the next cycle starts at once.
    if (numberOfTouches > 1) timeToInitial = true;
    buttonListener = false;
    screenTouchPanel->setActive(false);
}

// Three strikes met: the enemy's special is released with the blocked count.
void ShieldSpecial::ExecuteSpecial() {
    PlayerTurnScript::playerMeshDisabled = true;
    CameraRequests::enemyTrackCamOn = true;
    CameraRequests::camChangeNow = true;
    PlayerTurnScript::enemyAnim->play("Special");
    HealthBarFields::hideHealthBar = true;
    screenTouchPanel->setActive(false);
    SpecialShield->setActive(false);
    if (HealthBarFields::fillerPartner < HealthBarFields::partnerFillGauge)
        HealthBarFields::setBackPartnerGauge(kPartnerSetBack);

    if (result >= kStrikes) {
        GoldShield->setActive(true);
        perfectText->setActive(true);
        // A perfect defence cannot kill a player who is still standing.
        if (HealthBarFields::pCurrentHealth > 0) HealthBarFields::isLethalForPlayer = false;
    } else {
        HealthBarFields::isLethalForPlayer = true;
    }
    SpecialScriptFields::damageInflicted =
        static_cast<int>(damageAfterBlocks(PlayerStat::comSpecialDamageEnemy, result));
}

void ShieldSpecial::KillSpecialShield() {
    for (auto* o : {&SpecialShield, &LeftShield, &RightShield, &BlueShield, &GoldShield, &screenTouchPanel,
                    &successText, &failedText, &Instruction, &outlineGlow, &outlineShield, &perfectText})
        (*o)->setActive(false);
    messageSent = false;
    numberOfTouches = 0;
    cancelShield2 = false;
}

void ShieldSpecial::showText(fc::GameObject& text) {
    // one strike's word at a time: a miss after a block replaces "BLOCKED!", and the other way round
    fc::GameObject& other = &text == successText.get() ? *failedText : *successText;
    other.setActive(false);
    if (text.activeSelf()) ImageScalingInFields::restartScalingIn = true;
    else text.setActive(true);
}

void ShieldSpecial::addOperations() {
    fc::addOperations<ShieldSpecial>({
        {"SpecialEnemyButton", &ShieldSpecial::SpecialEnemyButton},
    });
}
