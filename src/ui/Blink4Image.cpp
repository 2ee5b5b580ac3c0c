/*
 * A single countdown drives the cycle, and each switch-off moment is measured back from its total.
 */
#include "ui/Blink4Image.h"

#include "platform/World.h"

void Blink4Image::becameActive() { startCycle(); }

void Blink4Image::frameUpdate() {
    timer -= world().deltaTime();
    const float step = blinkrateControl;
    // With a step of 0.5 the total is 2: top goes off at 1.5 left, below at 1, below1 at 0.5.
    if (timer <= totalTime - step) top->setActive(false);
    if (timer <= totalTime - 2 * step) below->setActive(false);
    if (timer <= totalTime - 3 * step) below1->setActive(false);
    // below2 is never switched off: the stack always keeps its base
    if (timer <= 0) startCycle();
}

void Blink4Image::startCycle() {
    totalTime = 4 * blinkrateControl;
    timer = totalTime;
    for (fc::Ref<fc::GameObject>* picture : {&top, &below, &below1, &below2}) (*picture)->setActive(true);
}
