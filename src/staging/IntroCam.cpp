#include "staging/IntroCam.h"

#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Operations.h"
#include "signals/AdRequests.h"
#include "signals/SelectionCamScriptFields.h"
#include "signals/SelectionPicks.h"
#include "signals/SoundRequests.h"
#include "staging/CameraControl.h"

void IntroCam::becameActive() {
    playerRenderer = rendererUnder(playerContainer);
    partnerRenderer = rendererUnder(partnerContainer);
    enemy1Renderer = rendererUnder(enemy1Container);
    // no battle phase while the intro runs
    PlayerTurnScript::playState = PlayState::kNoBattle;
    bonusPick1->setActive(false);
    bonusPick2->setActive(false);
    CameraControl::introCamOn = true;
    CameraControl::camChangeNow = true;
    placeOn(playerContainer, playerIntro);
    placeOn(partnerContainer, partnerIntro);
    placeOn(enemy1Container, enemy1Intro);
    placeOn(enemy2Container, enemy2Intro);
    SelectionCamScriptFields::destroyDummy = true;
    HealthBAR->setActive(false);
    Buttons->setActive(false);
    // everyone takes a bow, the waiting second enemy too when there is one; a fighter whose spawn
    // was asked for this same frame comes in after this and shows as spawned
    if (playerRenderer) playerRenderer->visible = true;
    if (partnerRenderer) partnerRenderer->visible = true;
    if (enemy1Renderer) enemy1Renderer->visible = true;
    if (enemy2Container->transform().childCount() > 0) {
        enemy2Renderer = rendererUnder(enemy2Container);
        if (enemy2Renderer) enemy2Renderer->visible = true;
    }
    SoundRequests::FightMusicOff = true;
    SoundRequests::play(SoundRequests::IntroSoundOn);
    AdRequests::bannerShowing = false;
    AdRequests::playingNumber += 1;
}

// The intro cut away before its hand-over was over (the menu): its sequence ends here, and the
// cover it put up goes with it.
void IntroCam::becameInactive() { canvasClosing->setActive(false); }

void IntroCam::IntroEND() { startSequence(EndWithSequence()); }

fc::Sequence IntroCam::EndWithSequence() {
    canvasClosing->setActive(true);
    co_await fc::endOfFrame();

    // behind the cover: the fighters take their battle places; the second enemy waits unseen
    Buttons->setActive(true);
    if (enemy2Container->transform().childCount() > 0) {
        enemy2Renderer = rendererUnder(enemy2Container);
        if (enemy2Renderer) enemy2Renderer->visible = false;
    }
    placeOn(playerContainer, playerDefault);
    placeOn(partnerContainer, partnerDefault);
    placeOn(enemy1Container, enemy1Default);
    placeOn(enemy2Container, enemy2Default);
    co_await fc::waitSeconds(1.0f);

    // the battle starts in the turn controller's next frame update
    partnerRenderer = rendererUnder(partnerContainer);
    if (partnerRenderer) partnerRenderer->visible = false;
    // the bars set themselves up as they are shown, the partner gauge's length included
    PartnerFill = PlayerStat::partnerFillingTime;
    HealthBAR->setActive(true);
    PlayerTurnScript::Gamestarted = false;
    PlayerTurnScript::playState = PlayState::kPlayerAttack;
    SoundRequests::play(SoundRequests::FightMusicOn);
    canvasClosing->setActive(false);
    // once closed, the tutorial has removed itself for the rest of the run
    if (playingTutorial) playingTutorial->setActive(SelectionPicks::playFirst);
    CameraControl::mainCamOn = true;
    CameraControl::camChangeNow = true;
}

void IntroCam::placeOn(Obj& container, Obj& mark) {
    container->transform().setPosition(mark->transform().position());
    container->transform().setRotation(mark->transform().rotation());
}

fc::MeshRenderer* IntroCam::rendererUnder(Obj& container) {
    return container ? container->getComponentInChildren<fc::MeshRenderer>() : nullptr;
}

void IntroCam::addOperations() {
    fc::addOperations<IntroCam>({
        {"IntroEND", &IntroCam::IntroEND},
    });
}
