// A light change whose set-up, once switched on, stops the plain light changes from checking
// their light after activation for the rest of the run; its own check always runs.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

class LightChangeOverloader : public fc::Component {
public:
    fc::Ref<fc::GameObject> A;                  // unused here
    fc::Ref<fc::GameObject> B;                  // its world rotation is the set-up's light direction
    fc::Ref<fc::GameObject> DirectionalLight;   // the shared main light
    fc::Ref<fc::GameObject> lightPlace;         // the light's object, looked up on creation
    fc::Ref<fc::Light> Xintensity;              // the light component, looked up on creation
    float IntensityChange = 2.5f;               // the set-up's brightness
    float delayTime = 0;                        // seconds before the light turns; 0: at once

    void created() override;
    void becameActive() override;
    void becameInactive() override;

private:
    void turn();
    fc::Sequence delayedTurn();
    fc::Sequence check();
};
