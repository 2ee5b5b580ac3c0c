#include "staging/BoneTrackerScript.h"

#include "battle/PlayerScript.h"
#include "staging/TrackerFolder.h"

void BoneTrackerScript::becameActive() { charStatus = fc::Ref<PlayerScript>(getComponentInParent<PlayerScript>()); }

void BoneTrackerScript::frameUpdate() {
    posTransform = fc::Ref<fc::GameObject>(gameObject());
    switch (charStatus->statusIs) {
    case 1: TrackerFolder::PlayerPosition = posTransform; break;
    case 2: TrackerFolder::PartnerPosition = posTransform; break;
    case 3: TrackerFolder::EnemyPosition = posTransform; break;
    default: break;   // dummies, the waiting enemy and a role not known yet publish nothing
    }
}
