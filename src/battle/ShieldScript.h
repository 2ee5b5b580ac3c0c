// One sliding half of the normal shield. It stands at its screen edge until the shields are
// asked to move, then slides toward the middle in the fixed step; where it meets the middle it
// opens the tap window and switches itself off.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

class ShieldScript : public fc::Component {
public:
    // scene data
    bool minusValue = false;   // moves toward larger coordinates: the left (or bottom) half
    bool xTransform = true;    // moves horizontally; a vertical half starts at the top edge

    void becameActive() override;
    void fixedStep() override;

private:
    void place(float coordinate);
    void arrive();

    fc::Transform* shieldPicture = nullptr;   // its own transform (owned by its object)
    float toZeroValue = 0;                    // current coordinate, pixels
    float transformTime = 300;                // speed, pixels per second (level table each step)
    float centerScreen = 0;                   // stopping coordinate, pixels
};
