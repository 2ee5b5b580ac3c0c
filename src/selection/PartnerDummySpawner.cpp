#include "selection/PartnerDummySpawner.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "signals/SelectionCamScriptFields.h"

namespace {
constexpr float kSpawnDelay = 1.5f;   // s from the request (or the main hero's arrival) to the dummy
}   // namespace

void PartnerDummySpawner::frameUpdate() {
    takeSpawnRequest();
    countDown(world().deltaTime());
    if (searchControl) land();
}

// The request waits while the main hero is still on its way.
void PartnerDummySpawner::takeSpawnRequest() {
    if (!spawningPartnerChar || !SelectionCamScriptFields::mainCharPlaced) return;
    delaytimer = kSpawnDelay;
    startTimer = true;
    const fc::Quat own = transform().rotation();
    rotationXX = glm::normalize(fc::Quat(own.w, own.x, 0.0f, own.z));
    searchControl = false;
    spawningPartnerChar = false;
}

void PartnerDummySpawner::countDown(float dt) {
    if (startTimer) {
        delaytimer -= dt;
        if (delaytimer <= 0) {
            // The partner a re-spin or a fusion sent away went long ago; left standing, the
            // request would take the new partner off the stand as soon as it landed.
            SelectionCamScriptFields::destroyJustPartnerDummy = false;
            partnerDummy = CharSpaceScript::partnerChar;
            if (partnerDummy)
                world().instantiateAt(partnerDummy->name, transform().position(), rotationXX, &gameObject());
            if (particlesAtSpawn)
                world().instantiateAt(particlesAtSpawn->name, transform().position(), rotationXX, &gameObject());
            SelectionCamScriptFields::partnerCharSpawned = true;
            startTimer = false;
            searchControl = true;
        }
    }
    if (SelectionCamScriptFields::destroyDummy) {
        spawningPartnerChar = false;
        startTimer = false;
    }
}

void PartnerDummySpawner::land() {
    PlayerAnim = fc::Ref<fc::Animator>(gameObject().getComponentInChildren<fc::Animator>());
    if (PlayerAnim) PlayerAnim->play("Drop Idle");
    searchControl = false;
}
