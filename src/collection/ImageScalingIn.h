// A pop-in for pictures: grows from `startingSize` past `endSize`, settles just below full size,
// and hides its object after `timer` seconds. The shield screens restart it when a text that is
// already shown is shown again.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "signals/ImageScalingInFields.h"

class ImageScalingIn : public fc::Component, public ImageScalingInFields {
public:
    // scene data
    float timer = 2;               // seconds the picture stays
    float scalingInSpeed = 0.8f;   // growth per second
    float startingSize = 0;
    float endSize = 1.2f;   // the growth peaks past this

    void beforeFirstFrame() override;
    void frameUpdate() override;

    static constexpr float kShrinkPerSecond = 0.5f;

private:
    void reset();

    float SizeX = 0, SizeY = 0;   // current scale
    fc::Transform* thisImage = nullptr;
    float nowTimer = 0;     // seconds left
    bool largest = false;   // the growth has peaked
};
