#include "staging/SpawnerB.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Request.h"
#include "platform/World.h"
#include "signals/SelectionPicks.h"

void SpawnerB::frameUpdate() {
    if (!fc::takeRequest(spawningPartner)) return;
    spawnPartner = SelectionPicks::partnerChar;
    // A fixed turn of about 130 degrees about y, so the partner stands half turned towards the
    // enemy behind the main hero.
    constexpr float kTurnW = 0.4251475f;
    constexpr float kTurnY = 0.9051241f;
    const fc::Quat own = transform().rotation();
    rotationXX = fc::Quat(kTurnW, own.x, kTurnY, own.z);
    if (spawnPartner)
        world().instantiateAt(spawnPartner->name, transform().position(), glm::normalize(rotationXX), &gameObject());
    else world().log().contentFault("SpawnerB on " + gameObject().name + ": no partner template to spawn");
}
