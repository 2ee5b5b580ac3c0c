/*
 * Decides whether a mesh is drawn from its own switches, then from its ancestors' renderers.
 */
#include "platform/Render.h"

#include "platform/GameObject.h"

namespace fc {

bool MeshRenderer::isDrawn() const {
    if (!visible || !isActiveAndEnabled()) return false;
    // A disabled renderer on an ancestor hides nothing, even with visible off.
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* m = dynamic_cast<const MeshRenderer*>(c.get()); m && m->isEnabled() && !m->visible) return false;
    return true;
}

}   // namespace fc
