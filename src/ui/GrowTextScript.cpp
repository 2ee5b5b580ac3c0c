#include "ui/GrowTextScript.h"

#include "platform/World.h"

namespace {
constexpr float kWidest = 1.25f, kNarrowest = 1.0f;
}

void GrowTextScript::becameActive() {
    transform().localScale = fc::Vec3(1, 1, 1);
    changeToThis = fc::Vec3(1, 1, 1);
    ThisObject = &transform();
    xValue = 1;
    upward = true;
}

void GrowTextScript::frameUpdate() {
    // what shows is last frame's value: the scale on screen lags by a frame
    ThisObject->localScale = changeToThis;
    changeToThis = fc::Vec3(xValue, 1, 1);
    const float change = world().deltaTime() * zoomSpeed;
    xValue += upward ? change : -change;
    if (xValue >= kWidest || xValue <= kNarrowest) upward = xValue <= kNarrowest;
}
