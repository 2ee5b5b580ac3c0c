/*
 * Earlier copies are not removed here, so reactivation adds another; an unset template only logs a
 * content fault.
 */
#include "staging/ChamberScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void ChamberScript::becameActive() {
    if (whatToSpawn) world().instantiate(whatToSpawn->name, &gameObject());
    else world().log().contentFault("ChamberScript on " + gameObject().name + ": nothing to spawn");
}
