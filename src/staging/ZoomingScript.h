// Alternates two pictures every blinkrateControl seconds, starting with the second.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class ZoomingScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> picture1, picture2;
    float blinkrateControl = 0.2f;   // seconds each picture stays

    void frameUpdate() override;

private:
    float blinkRate = 0.2f;    // seconds left of the first picture's phase
    float blinkRate2 = 0.2f;   // seconds left of the second picture's phase
    bool firstUI = false;      // showing the first picture
};
