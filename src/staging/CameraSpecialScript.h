// On the special-alone view: opens its mashing screen on request and counts the 5 seconds of
// mashing down; at 0.01 s left it closes the screen and asks for the mashing result. Keyed
// moments of the view's camera animation show the instruction and start the hero's power build.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "signals/CameraSpecialScriptFields.h"

class CameraSpecialScript : public fc::Component, public CameraSpecialScriptFields {
public:
    fc::Ref<fc::GameObject> InstructionText;
    fc::Ref<fc::GameObject> BarImage;
    fc::Ref<fc::GameObject> GoImage;       // the "go" sign (GoImageScript)
    fc::Ref<fc::GameObject> panelButton;   // the mashing tap target
    fc::Ref<fc::GameObject> instruction2;
    fc::Ref<fc::GameObject> damageText1, damageText2;

    // lifecycle
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void turnOnInstruction();
    void doPowerBuild();

    // The hero's animation parameter that lets its power build lead into its special taunt. The
    // view is also shown while the enemy taunts for its special; the hero powers up then too, but
    // its taunt (which offers the double special or opens the mashing) belongs to its own special.
    static constexpr const char* kOwnSpecialParameter = "OwnSpecial";

    // The counting step both mashing views share: runs mashingTime down by the world's frame time
    // while goMash holds and, at 0.01 s left, hides the screen's parts and asks for the result.
    static void countMashing(const fc::World& world, fc::GameObject* damageText1, fc::GameObject* damageText2,
                             fc::GameObject* panelButton, fc::GameObject* instruction2, fc::GameObject* barImage);
};
