/*
 * Ties the shared plane spawner to the spawnSpecial3 request flag.
 */
#include "specials/ParkerThirdLeftPro.h"

#include "specials/ParkerSpecialScript.h"

bool ParkerSpecialScript::*ParkerThirdLeftPro::request() const { return &ParkerSpecialScript::spawnSpecial3; }
