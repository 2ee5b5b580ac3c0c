// The selection set-up's light change: besides turning the light when the set-up is switched on,
// it turns it back to the selection direction about every 5 seconds while the set-up stays on,
// leaving it alone while the character viewer is open.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

class LightChangeForSelectionCam : public fc::Component {
public:
    fc::Ref<fc::GameObject> A;                  // unused here
    fc::Ref<fc::GameObject> B;                  // its world rotation is the selection light direction
    fc::Ref<fc::GameObject> DirectionalLight;   // the shared main light
    fc::Ref<fc::GameObject> lightPlace;         // the light's object, looked up on creation
    fc::Ref<fc::Light> Xintensity;              // the light component, looked up on creation
    float IntensityChange = 2.5f;               // the set-up's brightness
    float delayTime = 0;                        // seconds before the light turns; 0: at once
    bool keepChecking = false;                  // a rearrange round is under way
    fc::Ref<fc::GameObject> viewerCam;          // the character viewer's camera

    // When true, the check after activation is skipped; nothing raises it.
    static inline fc::ClassWide<bool> nullifyThis{false};

    void created() override;
    void becameActive() override;
    void afterFrameUpdate() override;
    void becameInactive() override;

private:
    void turn();
    fc::Sequence delayedTurn();
    fc::Sequence check();
    fc::Sequence rearrange();
};
