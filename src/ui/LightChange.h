// Turns the scene's main directional light to this camera set-up's direction and brightness each
// time the set-up is switched on, and makes sure of it 0.3 second later in case another set-up
// turned it meanwhile. The other light changes share its fields and its way of turning the light.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

class LightChange : public fc::Component {
public:
    fc::Ref<fc::GameObject> A;                  // unused here (the viewer's light change returns to it)
    fc::Ref<fc::GameObject> B;                  // its world rotation is the set-up's light direction
    fc::Ref<fc::GameObject> DirectionalLight;   // the shared main light
    fc::Ref<fc::GameObject> lightPlace;         // the light's object (its transform), looked up on creation
    fc::Ref<fc::Light> Xintensity;              // the light component, looked up on creation
    float IntensityChange = 2.5f;               // the set-up's brightness
    float delayTime = 0;                        // seconds before the light turns; 0: at once

    // When true, the check after activation is skipped (an overloader raises it for good).
    static inline fc::ClassWide<bool> nullifyThis{false};

    void created() override;
    void becameActive() override;

    // The shared light turning of the family: `light`'s object takes `toward`'s world rotation and
    // the light the given brightness.
    static void turnLight(fc::GameObject& light, fc::Light& brightness, const fc::GameObject& toward, float intensity);
    // Whether the light's rotation is not yet `toward`'s.
    [[nodiscard]] static bool pointsElsewhere(const fc::GameObject& light, const fc::GameObject& toward);

private:
    void turn();
    fc::Sequence delayedTurn();
    fc::Sequence check();
};
