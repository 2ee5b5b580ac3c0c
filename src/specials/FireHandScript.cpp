/*
 * Keeps a burning hand on its anchor each frame and asks for its removal while fireTime is down;
 * deactivation destroys it.
 */
#include "specials/FireHandScript.h"

#include "platform/GameObject.h"
#include "specials/FJSpecial.h"
#include "specials/HandHold.h"

using hand_hold::holdOnAnchor;

void FireHandScript::beforeFirstFrame() { transform().localScale = fc::Vec3(1); }

void FireHandScript::frameUpdate() {
    holdOnAnchor(transform());
    if (!FJSpecial::fireTime) removeSoon();
}

void FireHandScript::becameInactive() { gameObject().destroy(); }
