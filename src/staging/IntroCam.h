// The battle intro, on the intro camera. Showing the intro view stages the fighters on their
// intro marks and starts the intro sound; the keyed end of the intro camera's animation
// (IntroEND) lines them up on their default marks and, a second later, starts the battle.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Sequence.h"
#include "signals/IntroCamFields.h"

class IntroCam : public fc::Component, public IntroCamFields {
public:
    using Obj = fc::Ref<fc::GameObject>;

    // fighter containers and their marks (position and rotation taken over)
    Obj playerContainer, partnerContainer, enemy1Container, enemy2Container;
    Obj playerDefault, playerIntro;
    Obj partnerDefault, partnerIntro;
    Obj enemy1Default, enemy1Intro;
    Obj enemy2Default, enemy2Intro;
    Obj HealthBAR;                // health bar panel
    Obj Buttons;                  // battle buttons
    Obj bonusPick1, bonusPick2;   // option panels hidden when the intro starts
    Obj canvasClosing;            // covers the hand-over from intro to battle
    Obj playingTutorial;          // tutorial panel, shown in the first battle

    // lifecycle
    void becameActive() override;
    void becameInactive() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void IntroEND();

private:
    fc::Sequence EndWithSequence();
    void placeOn(Obj& container, Obj& mark);
    static fc::MeshRenderer* rendererUnder(Obj& container);

    fc::Ref<fc::MeshRenderer> playerRenderer, partnerRenderer, enemy1Renderer, enemy2Renderer;
};
