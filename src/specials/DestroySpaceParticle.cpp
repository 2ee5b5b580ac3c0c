/*
 * Turns its object's deactivation into a class-wide destroyDummy request, then destroys the
 * object.
 */
#include "specials/DestroySpaceParticle.h"

#include "platform/GameObject.h"
#include "signals/SelectionCamScriptFields.h"

void DestroySpaceParticle::becameInactive() {
    SelectionCamScriptFields::destroyDummy = true;
    gameObject().destroy();
}
