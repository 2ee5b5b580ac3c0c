/*
 * Creates a flame below itself when the special asks and no child is there, then lowers the
 * request after kFlameRequestLasts.
 */
#include "specials/GingaFlame.h"

#include "effects/Spawning.h"
#include "specials/GingaSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::hasChild;
using spawner_request::kFlameRequestLasts;

void GingaFlame::becameActive() { GSScript = getComponentInParent<GingaSpecial>(); }

void GingaFlame::frameUpdate() {
    GingaSpecial* ginga = GSScript.get();
    // The request stays up for many frames; the child test keeps each of them from adding a flame.
    if (!ginga || !ginga->spawningFlames || hasChild(*this)) return;
    spawning::asChild(*this, whatToSpawn, "GingaFlame");
    startSequence(lowerSoon());
}

fc::Sequence GingaFlame::lowerSoon() {
    co_await fc::waitSeconds(kFlameRequestLasts);
    // Fetched anew, because the special may have gone during the wait.
    if (GingaSpecial* ginga = GSScript.get()) ginga->spawningFlames = false;
}
