// The sliding halves of the special shield's cycles: each cycle puts the halves at the screen
// edges, pauses, slides them to the middle in the fixed step and there shows the blue shield.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class TransformShieldScript : public fc::Component {
public:
    // scene data
    fc::Ref<fc::GameObject> leftShield, rightShield;
    fc::Ref<fc::GameObject> midShield;   // must be the special shield's BlueShield
    fc::Ref<fc::GameObject> button;      // shown while the halves move
    fc::Ref<fc::GameObject> pointer;

    float checkLeftPos = 0;   // a copy of the left half's x, refreshed every fixed step

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> repositionShield{false};   // request: halves back at the edges
    static inline fc::ClassWide<bool> resetTimer{false};         // the pause before sliding is running
    static inline fc::ClassWide<bool> backToInitial{false};      // request: start a cycle

    void fixedStep() override;

private:
    void putHalvesAtEdges(float width);
    void waitAtEdges();
    void askForNextStrike();
    void slideHalves(float width);
    void readLevelSpeeds();
    void placeHalves();

    float leftCurPos = 0, rightCurPos = 0;   // current x of the halves, pixels
    float transformTime = 300;               // pixels per second (level table each step)
    float centerScreen = 0;
    float timer = 0.6f;             // pause before the halves start, seconds (level table)
    float curtime = 0;              // pause left
    bool shieldTransform = false;   // the halves are moving
};
