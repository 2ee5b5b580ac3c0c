#include "battle/TransformShieldScript.h"

#include "battle/ShieldPrepareScript.h"
#include "platform/World.h"
#include "signals/HealthBarFields.h"
#include "signals/ShieldSpecialFields.h"

namespace {
void setX(fc::GameObject& o, float x) {
    fc::Vec3 p = o.transform().position();
    p.x = x;
    o.transform().setPosition(p);
}
}   // namespace

// A strike of the shield: the halves are put at the edges, wait there a moment, slide together
// and, where they meet, open the strike's tap window.
void TransformShieldScript::fixedStep() {
    const float width = static_cast<float>(world().screenWidth());
    checkLeftPos = leftCurPos;
    if (fc::takeRequest(repositionShield)) putHalvesAtEdges(width);
    waitAtEdges();
    if (fc::takeRequest(backToInitial)) askForNextStrike();
    if (shieldTransform && leftCurPos < centerScreen) slideHalves(width);
    readLevelSpeeds();
}

void TransformShieldScript::putHalvesAtEdges(float width) {
    shieldTransform = false;
    leftShield->setActive(true);
    rightShield->setActive(true);
    midShield->setActive(false);
    leftCurPos = 0;
    rightCurPos = width;
    placeHalves();
    centerScreen = width / 2;
    pointer->setActive(true);
}

// A short pause at the edges before the halves start.
void TransformShieldScript::waitAtEdges() {
    if (resetTimer && curtime >= 0) curtime -= world().fixedDeltaTime();
    if (curtime <= 0 && resetTimer) {
        shieldTransform = true;
        button->setActive(true);
        pointer->setActive(false);
        resetTimer = false;
    }
}

// The halves go back to the edges next step and wait there; a tap is awaited in the next strike.
void TransformShieldScript::askForNextStrike() {
    repositionShield = true;
    shieldTransform = false;
    curtime = timer;
    resetTimer = true;
    ShieldSpecialFields::buttonListener = true;
    button->setActive(false);
}

void TransformShieldScript::slideHalves(float width) {
    const float step = world().fixedDeltaTime() * transformTime;
    leftCurPos += step;
    rightCurPos -= step;
    placeHalves();
    if (leftCurPos < centerScreen) return;
    // The halves have met: the blue shield opens this strike's tap window.
    leftCurPos = centerScreen;
    midShield->setActive(true);
    leftShield->setActive(false);
    rightShield->setActive(false);
    setX(*leftShield, 0);
    setX(*rightShield, width);
    shieldTransform = false;
}

// The sliding speed and the tap window follow the enemy's level.
void TransformShieldScript::readLevelSpeeds() {
    transformTime = ShieldPrepareScript::slidingSpeedForLevel(HealthBarFields::enemyLevel);
    timer = ShieldPrepareScript::tapWindowForLevel(HealthBarFields::enemyLevel);
}

void TransformShieldScript::placeHalves() {
    setX(*leftShield, leftCurPos);
    setX(*rightShield, rightCurPos);
}
