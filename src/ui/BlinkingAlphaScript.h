// A picture whose opacity rises to its highest value and falls back to its lowest, over and over,
// keeping its own colour.
#pragma once
#include "platform/Component.h"
#include "platform/Ui.h"

class BlinkingAlphaScript : public fc::Component {
public:
    fc::Ref<fc::Image> theImage;       // the image on this object, looked up before the first frame
    float r = 0, g = 0, b = 0;         // its colour, taken before the first frame
    float tempAlphavalue = 0;          // current opacity
    bool upward = false;               // true while the opacity falls, false while it rises
    float destinedAlphaValue = 1.0f;   // the highest opacity
    float startingAlphaValue = 0.0f;   // the lowest opacity, and the first one
    float alphaRate = 0.5f;            // opacity change per second

    void beforeFirstFrame() override;
    void frameUpdate() override;
};
