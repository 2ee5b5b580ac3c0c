// The first enemy's spawn requests. `SpawnerC` derives from it, so `SpawnerC::spawningEnemy`
// reads the same; the health bars ask for the second enemy through this header.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Templates.h"

struct SpawnerCFields {
    static inline fc::ClassWide<bool> spawningEnemy{false};              // request: spawn the first enemy
    static inline fc::ClassWide<fc::TemplateRef> spawnEnemy1{nullptr};   // the first enemy's template
    static inline fc::ClassWide<bool> spawningEnemyAgain{false};         // request: the second replaces the first
};
