/*
 * Caches its own object before the first frame, then copies destination's position each frame,
 * writing only on a difference.
 */
#include "staging/FollowingScript.h"

void FollowingScript::beforeFirstFrame() { thisTransform = fc::Ref<fc::GameObject>(gameObject()); }

void FollowingScript::frameUpdate() {
    const fc::Vec3 target = destination->transform().position();
    if (thisTransform->transform().position() != target) thisTransform->transform().setPosition(target);
}
