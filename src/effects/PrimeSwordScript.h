// A sword of the Prime special, drawn in one hand: it snaps into the hand in its first frame,
// goes while the special's swordDestroy is up, and shows its projectile when the special asks
// that hand's sword to release it.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class PrimeSwordScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> ProjectileContainer;   // the projectile shown on release (scene data)
    bool isLeft = false;                           // the left hand's sword (scene data)
    bool checkS = false;                           // the first-frame snap has been done

    static inline fc::ClassWide<bool> projectileOutL{false};   // request: the left sword releases
    static inline fc::ClassWide<bool> projectileOutR{false};   // request: the right sword releases

    // lifecycle
    void frameUpdate() override;
};
