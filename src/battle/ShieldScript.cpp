/*
 * Until a shared flag starts the slide, each fixed step pins the half to its edge and recomputes
 * the middle. Once moving, the step advances a stored coordinate and hands over to arrive() at the
 * middle. Both halves share the flags in ShieldPrepareScript, so the first to arrive opens the
 * window.
 */
#include "battle/ShieldScript.h"

#include "battle/ShieldPrepareScript.h"
#include "platform/World.h"
#include "signals/HealthBarFields.h"

void ShieldScript::becameActive() {
    shieldPicture = &transform();
    const fc::Vec3 p = shieldPicture->position();
    toZeroValue = xTransform ? p.x : p.y;
    // Either half clears these for both, so goShieldGo has to be raised after both are active.
    ShieldPrepareScript::goShieldGo = false;
    ShieldPrepareScript::waitingForReaction = false;
}

void ShieldScript::fixedStep() {
    const float width = static_cast<float>(world().screenWidth());
    const float height = static_cast<float>(world().screenHeight());
    const bool leftHalf = minusValue && xTransform;

    // Until the enemy's clip sends the shields in, each half waits at its edge.
    if (!ShieldPrepareScript::goShieldGo && !ShieldPrepareScript::waitingForReaction) {
        const float start = xTransform ? (minusValue ? 0.0f : width) : height;
        place(start);
        toZeroValue = start;
        centerScreen = xTransform ? width / 2 : height / 2;
    }

    if (ShieldPrepareScript::goShieldGo) {
        if (toZeroValue != centerScreen) place(toZeroValue);
        const float step = world().fixedDeltaTime() * transformTime;
        if (leftHalf) {
            if (toZeroValue <= centerScreen) toZeroValue += step;
            // Catches overshoot: with the middle at 500 and steps of 6, 498 becomes 504 and
            // arrive() sets 500.
            if (toZeroValue >= centerScreen) arrive();
        } else {
            if (toZeroValue >= centerScreen) toZeroValue -= step;
            if (toZeroValue <= centerScreen) arrive();
        }
    }

    // Read after the move, so a level change affects the speed from the next step.
    transformTime = ShieldPrepareScript::slidingSpeedForLevel(HealthBarFields::enemyLevel);
}

// The half has met the middle: the tap window opens and the half gives way to the blue shield.
void ShieldScript::arrive() {
    toZeroValue = centerScreen;
    ShieldPrepareScript::waitingForReaction = true;
    gameObject().setActive(false);
}

void ShieldScript::place(float coordinate) {
    fc::Vec3 p = shieldPicture->position();
    if (xTransform) p.x = coordinate;
    else p.y = coordinate;
    shieldPicture->setPosition(p);
}
