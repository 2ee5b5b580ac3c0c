// What the spawners on a special-move character's limbs and anchors share. Each looks up its
// special among its object and parents when it becomes active, and every frame turns the
// special's request flags into effects created as its children, lowering each flag in the same
// frame (the two flame spawners keep theirs up for half a second and keep one flame at a time).
#pragma once
#include "effects/Spawning.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace spawner_request {

constexpr float kFlameRequestLasts = 0.5f;   // seconds a flame request stays up

// One request: create `what` as a child and lower the flag; true when it was raised.
inline bool answer(fc::Component& spawner, bool& flag, fc::TemplateRef what, const char* who) {
    if (!flag) return false;
    spawning::asChild(spawner, what, who);
    flag = false;
    return true;
}

inline bool hasChild(const fc::Component& c) { return !c.gameObject().children().empty(); }

}   // namespace spawner_request
