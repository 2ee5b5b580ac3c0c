// The character viewer's light change: it turns the light to the viewer's direction and
// brightness when the viewer opens, and gives the light back its normal setting when it closes.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

class LightChangeViewerCam : public fc::Component {
public:
    fc::Ref<fc::GameObject> A;                  // its world rotation is the light's normal direction
    fc::Ref<fc::GameObject> B;                  // its world rotation is the viewer's light direction
    fc::Ref<fc::GameObject> DirectionalLight;   // the shared main light
    fc::Ref<fc::GameObject> lightPlace;         // the light's object, looked up on creation
    fc::Ref<fc::Light> Xintensity;              // the light component, looked up on creation
    float IntensityChange = 2.5f;               // the viewer's brightness
    float IntensityBack = 4.0f;                 // the normal brightness, given back on closing
    float delayTime = 0;                        // seconds before the light turns; 0: at once

    // When true, the check after activation is skipped; nothing raises it.
    static inline fc::ClassWide<bool> nullifyThis{false};

    void created() override;
    void becameActive() override;
    void becameInactive() override;

private:
    void turn();
    fc::Sequence delayedTurn();
    fc::Sequence check();
};
