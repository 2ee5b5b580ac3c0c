#include "effects/AuraScript.h"

#include "platform/GameObject.h"

void AuraScript::frameUpdate() {
    if (killAura) {
        gameObject().destroy();
        return;
    }
    // the aura's own template may carry an offset; it belongs at its anchor
    transform().localPosition = fc::Vec3(0, 0, 0);
}
