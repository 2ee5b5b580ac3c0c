#include "specials/OrbFlame.h"

#include "effects/Spawning.h"
#include "specials/OrbSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::hasChild;
using spawner_request::kFlameRequestLasts;

void OrbFlame::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

// one flame at a time for as long as the request stays up; each flame lowers it half a second later
void OrbFlame::frameUpdate() {
    OrbSpecial* orb = spcScript.get();
    if (!orb || !orb->spawningFire || hasChild(*this)) return;
    spawning::asChild(*this, whatToSpawn, "OrbFlame");
    startSequence(lowerSoon());
}

fc::Sequence OrbFlame::lowerSoon() {
    co_await fc::waitSeconds(kFlameRequestLasts);
    if (OrbSpecial* orb = spcScript.get()) orb->spawningFire = false;
}
