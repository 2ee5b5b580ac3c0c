/*
 * Binds the shared ray behaviour to the flag that RayOn raises and RayOff lowers.
 */
#include "specials/GundartBeamScript.h"

#include "specials/GunDartSpecialScript.h"

fc::ClassWide<bool>& GundartBeamScript::release() const { return GunDartSpecialScript::letGoBeam; }
