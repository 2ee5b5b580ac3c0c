/*
 * Ties the ray's release to N3Special's letGoBeam, returned by reference so that the base works on
 * the flag itself.
 */
#include "specials/DB3BeamScript.h"

#include "specials/N3Special.h"

fc::ClassWide<bool>& DB3BeamScript::release() const { return N3Special::letGoBeam; }
