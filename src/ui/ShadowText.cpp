#include "ui/ShadowText.h"

#include "platform/World.h"

void ShadowText::beforeFirstFrame() {
    shadowImage = shadowChild->getComponent<fc::Image>();
    shadowTransform = shadowChild.get();
    r = shadowImage->color.r;
    g = shadowImage->color.g;
    b = shadowImage->color.b;
    tempAlphavalue = startingAlphaValue;
    curtimer = timer;
}

void ShadowText::frameUpdate() {
    const float dt = world().deltaTime();
    shadowChild->setActive(true);
    curtimer -= dt;
    destinedTransform += dt * alphaRate;
    // the opacity written is the one before this frame's fall, so it lags by a frame
    shadowImage->color = fc::Vec4(r, g, b, tempAlphavalue);
    tempAlphavalue -= dt * alphaRate;
    fc::Transform& t = shadowTransform->transform();
    t.localScale = fc::Vec3(destinedTransform, destinedTransform, t.localScale.z);

    // one showing is over: everything back for the next one, and the text goes away
    if (curtimer <= 0) {
        curtimer = timer;
        tempAlphavalue = startingAlphaValue;
        destinedTransform = 1;
        shadowChild->setActive(false);
        gameObject().setActive(false);
    }
}
