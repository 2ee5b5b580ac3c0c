/*
 * Polls DestroyPlanes and destroys its own object while that is up. The flag is only read, so one
 * raise can clear several planes.
 */
#include "specials/ParkerTimedDestroyer.h"

#include "platform/GameObject.h"
#include "specials/ParkerSpecialScript.h"

void ParkerTimedDestroyer::becameActive() { spcScript = getComponentInParent<ParkerSpecialScript>(); }

void ParkerTimedDestroyer::frameUpdate() {
    if (ParkerSpecialScript* parker = spcScript.get(); parker && parker->DestroyPlanes) gameObject().destroy();
}
