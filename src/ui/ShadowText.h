// A text's shadow that swells and fades once each time the text is shown: the shadow copy grows
// from its own size while its opacity falls, and after one showing both the shadow and the text
// hide themselves, ready to replay from the start when the text is shown again.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

class ShadowText : public fc::Component {
public:
    fc::Ref<fc::GameObject> shadowChild;       // the shadow copy of the text, a child with an image
    fc::Ref<fc::Image> shadowImage;            // the image of shadowChild, looked up before the first frame
    fc::Ref<fc::GameObject> shadowTransform;   // shadowChild, whose transform is scaled
    float timer = 1.0f;                        // seconds of one showing
    float curtimer = 0;                        // seconds left in the current showing
    float r = 0, g = 0, b = 0;                 // the shadow image's colour, taken before the first frame
    float tempAlphavalue = 0.7f;               // the shadow's current opacity
    float destinedTransform = 1.0f;            // the shadow's current scale (x and y)
    float destinedAlphaValue = 0.5f;           // kept from the scene data; the animation does not use it
    float startingAlphaValue = 0.8f;           // opacity at the start of each showing
    float alphaRate = 2.0f;                    // per second: scale growth and opacity loss

    void beforeFirstFrame() override;
    void frameUpdate() override;
};
