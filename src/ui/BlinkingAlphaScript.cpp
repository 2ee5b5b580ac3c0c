#include "ui/BlinkingAlphaScript.h"

#include "platform/World.h"

void BlinkingAlphaScript::beforeFirstFrame() {
    theImage = getComponent<fc::Image>();
    r = theImage->color.r;
    g = theImage->color.g;
    b = theImage->color.b;
    tempAlphavalue = startingAlphaValue;
}

void BlinkingAlphaScript::frameUpdate() {
    const float change = world().deltaTime() * alphaRate;
    theImage->color = fc::Vec4(r, g, b, tempAlphavalue);
    if (!upward) tempAlphavalue += change;
    else tempAlphavalue -= change;
    // past either end the direction turns; the low end is tested last, so it wins a tie
    if (tempAlphavalue >= destinedAlphaValue) upward = true;
    if (tempAlphavalue <= startingAlphaValue) upward = false;
}
