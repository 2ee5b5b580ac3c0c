#include "staging/TrackerFolder.h"

void TrackerFolder::frameUpdate() {
    TrackerAPos = TrackerA;
    TrackerBPos = TrackerB;
    TrackerCPos = TrackerC;
    // A fighter that is not on stage has no tracked bone; its tracker stays where it was.
    if (fc::GameObject* bone = PlayerPosition.get().get())
        TrackerAPos->transform().setPosition(bone->transform().position());
    if (fc::GameObject* bone = EnemyPosition.get().get())
        TrackerCPos->transform().setPosition(bone->transform().position());
    if (fc::GameObject* bone = PartnerPosition.get().get())
        TrackerBPos->transform().setPosition(bone->transform().position());
}
