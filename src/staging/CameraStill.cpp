/*
 * Opens the mashing screen when its request is taken, and leaves the countdown and closing to the
 * step shared with CameraSpecialScript.
 */
#include "staging/CameraStill.h"

#include "platform/World.h"
#include "staging/CameraSpecialScript.h"

void CameraStill::frameUpdate() {
    // the double-special mashing screen opens on its "go" sign
    if (fc::takeRequest(activateMashingScreen)) {
        goText->setActive(true);
        BarImage->setActive(true);
        instruction2->setActive(true);
        damageText1->setActive(false);
        damageText2->setActive(false);
    }
    // Does nothing until goMash is set; on closing it hides these five parts, but not goText.
    CameraSpecialScript::countMashing(world(), damageText1.get(), damageText2.get(), panelButton.get(),
                                      instruction2.get(), BarImage.get());
}
