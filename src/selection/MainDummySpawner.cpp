/*
 * Two timed paths each end in a dummy instantiated under this object. A spawn request starts a
 * countdown that leads to spawnSequence(); a fusion swaps the template, waits for the burst and
 * leads to fusedSpawnSequence(). Both sequences raise searchControl, which a later frameUpdate()
 * answers with the landing animation.
 */
#include "selection/MainDummySpawner.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "signals/SelectionCamScriptFields.h"

namespace {
constexpr float kSpawnDelay = 1.5f;   // s from the request to the dummy
constexpr float kBurstDelay = 0.2f;   // s from the merge to the burst
}   // namespace

void MainDummySpawner::frameUpdate() {
    // Comes before takeSpawnRequest() so that the test switch is served in the same frame.
    if (fc::takeRequest(testingWhatsWrong)) spawningMainChar = true;
    takeSpawnRequest();
    countDown(world().deltaTime());
    takeFusion();
    waitForBurst(world().deltaTime());
    if (searchControl) land();
}

void MainDummySpawner::takeSpawnRequest() {
    if (!fc::takeRequest(spawningMainChar)) return;
    // A request made while the countdown runs starts it over at 1.5 s instead of adding a second
    // dummy.
    delaytimer = kSpawnDelay;
    startTimer = true;
    const fc::Quat own = transform().rotation();
    // Dropping y and normalising removes the turn about the vertical axis: (0.92, 0, 0.38, 0) in
    // w, x, y, z order becomes (1, 0, 0, 0).
    rotationXX = glm::normalize(fc::Quat(own.w, own.x, 0.0f, own.z));
    searchControl = false;
}

// A pick cleared from the stage before its dummy came spawns nothing.
void MainDummySpawner::countDown(float dt) {
    if (startTimer) {
        delaytimer -= dt;
        if (delaytimer <= 0) {
            startSequence(spawnSequence());
            startTimer = false;
        }
    }
    // The flag is read here but not taken, so while it is up no countdown outlives the frame.
    if (SelectionCamScriptFields::destroyDummy) startTimer = false;
}

void MainDummySpawner::takeFusion() {
    if (!SpawnFusionChar) return;
    mainDummy = SelectionCamScriptFields::FusionedChar;
    CharSpaceScript::mainChar = SelectionCamScriptFields::FusionedChar.get();
    WaitForParticles = true;
    secondDelayTimer = kBurstDelay;
    SpawnFusionChar = false;
}

void MainDummySpawner::waitForBurst(float dt) {
    if (!WaitForParticles) return;
    secondDelayTimer -= dt;
    if (secondDelayTimer > 0) return;
    SelectionCamScriptFields::destroyDummy = false;
    if (burstParticle) world().instantiateAt(burstParticle->name, transform().position(), rotationXX, &gameObject());
    // Raised before the sequence starts, which checks it again after 2 s: clearing it in between
    // cancels the fused dummy.
    unInteruptedFusion = true;
    startSequence(fusedSpawnSequence());
    WaitForParticles = false;
}

void MainDummySpawner::land() {
    PlayerAnim = fc::Ref<fc::Animator>(gameObject().getComponentInChildren<fc::Animator>());
    if (PlayerAnim) PlayerAnim->play("Drop Idle");
    searchControl = false;
}

fc::Sequence MainDummySpawner::spawnSequence() {
    // Read when the countdown ends, not at the request, which gives the pick scan time to resolve
    // the template.
    mainDummy = CharSpaceScript::mainChar;
    co_await fc::endOfFrame();
    if (mainDummy) world().instantiateAt(mainDummy->name, transform().position(), rotationXX, &gameObject());
    if (particlesAtSpawn)
        world().instantiateAt(particlesAtSpawn->name, transform().position(), rotationXX, &gameObject());
    SelectionCamScriptFields::mainCharSpawned = true;
    searchControl = true;
}

fc::Sequence MainDummySpawner::fusedSpawnSequence() {
    constexpr float kFusionSeconds = 2.0f;   // the fusion's effect plays before the fused dummy comes
    constexpr float kSettleSeconds = 0.1f;
    co_await fc::waitSeconds(kFusionSeconds);
    if (!unInteruptedFusion) co_return;
    if (mainDummy) world().instantiateAt(mainDummy->name, transform().position(), kFusedRotation, &gameObject());
    SelectionCamScriptFields::resetPartnerCharPick2 = true;
    searchControl = true;
    co_await fc::waitSeconds(kSettleSeconds);
}
