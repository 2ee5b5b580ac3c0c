/*
 * Ties the shared plane spawner to the spawnSpecial request flag.
 */
#include "specials/ParkerLeftPro.h"

#include "specials/ParkerSpecialScript.h"

bool ParkerSpecialScript::*ParkerLeftPro::request() const { return &ParkerSpecialScript::spawnSpecial; }
