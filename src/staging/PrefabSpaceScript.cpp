/*
 * Copies the wired aim points into class-wide handles once, at creation.
 */
#include "staging/PrefabSpaceScript.h"

void PrefabSpaceScript::created() {
    enemyPlace = EnemyDir;
    playerPlace = playerDir;
    partnerPlace = partnerDir;
}
