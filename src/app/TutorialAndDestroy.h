// The first battle's tutorial: three instruction texts one after another, a button to skip them
// and, at the end, a button to start fighting. Shown by the battle intro while the next battle is
// a first one; it removes itself for good once closed, and at once on every launch after the
// first. It also closes when its battle is over (won, lost or left for the menu), so it never
// stays over the results or the screens after them. Nobody is timed while its tips are read: the
// first turn's countdown stands still while it is up, and the player's first attack closes it.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "signals/TutorialAndDestroyFields.h"

class TutorialAndDestroy : public fc::Component, public TutorialAndDestroyFields {
public:
    fc::Ref<fc::GameObject> text1;          // first instruction text
    fc::Ref<fc::GameObject> text2;          // second instruction text
    fc::Ref<fc::GameObject> text3;          // third instruction text
    fc::Ref<fc::GameObject> skipTutorial;   // the skip button
    fc::Ref<fc::GameObject> goFight;        // ends the tutorial and starts the fight
    bool tutorEnd = false;                  // the tutorial has been closed

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;
    void destroyed() override;

    // bound to the tutorial's buttons
    void EndTutorButton();

    // seconds of scaled time each step of the tutorial lasts
    static constexpr float kText1Seconds = 2.5f;
    static constexpr float kText2Seconds = 3.5f;
    static constexpr float kText3Seconds = 4.0f;
    static constexpr float kGapSeconds = 0.5f;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

private:
    fc::Sequence TutorialSequence();
};
