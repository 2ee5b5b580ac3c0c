/*
 * Polls the special found on activation and answers its crack and impact requests with effects.
 * Without a special among the parents nothing is created.
 */
#include "specials/GingaCracks.h"

#include "effects/Spawning.h"
#include "specials/GingaSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

namespace {

constexpr float kImpactProjectileAfter = 0.4f;   // seconds from the impact to its projectile

}   // namespace

void GingaCracks::becameActive() { GSScript = getComponentInParent<GingaSpecial>(); }

void GingaCracks::frameUpdate() {
    GingaSpecial* ginga = GSScript.get();
    if (!ginga) return;
    answer(*this, ginga->groundSmashing, whatToSpawn, "GingaCracks");
    // Only an answered impact starts the wait, so the projectile follows an impact and not the
    // cracks.
    if (answer(*this, ginga->showingImpact, impactObject, "GingaCracks")) startSequence(projectileSoon());
}

fc::Sequence GingaCracks::projectileSoon() {
    co_await fc::waitSeconds(kImpactProjectileAfter);
    spawning::asChild(*this, ProjectileOBJECT, "GingaCracks");
}
