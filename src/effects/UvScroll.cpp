/*
 * Computes the texture offset from total time instead of accumulating it: speed 0.5 at time 4
 * gives -2, whatever the frame rate.
 */
#include "effects/UvScroll.h"

#include "platform/World.h"

void UvScroll::beforeFirstFrame() { rend = getComponent<fc::MeshRenderer>(); }

void UvScroll::frameUpdate() {
    fc::MeshRenderer* r = rend.get();
    if (!r || !r->material) return;
    const float t = static_cast<float>(world().time());
    r->material->textureOffset = fc::Vec2(-t * scrollSpeed_u, -t * scrollSpeed_v);
}
