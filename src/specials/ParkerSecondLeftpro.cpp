/*
 * Ties the shared plane spawner to the spawnSpecial2 request flag.
 */
#include "specials/ParkerSecondLeftpro.h"

#include "specials/ParkerSpecialScript.h"

bool ParkerSpecialScript::*ParkerSecondLeftpro::request() const { return &ParkerSpecialScript::spawnSpecial2; }
