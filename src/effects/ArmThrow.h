// The step the fire and sword arms on a special's fists share: an energy attack's throw from the
// arm's hand and the special's request for something held in it.
#pragma once
#include "platform/Component.h"
#include "platform/Templates.h"

class PlayerScript;

namespace armthrow {

// One frame of an arm that throws `projectile` on the fighter's `hand` request and creates
// `held` on its own `heldRequest`, each as its child with the launch sound.
void watch(fc::Component& arm, PlayerScript* fighter, bool PlayerScript::*hand, fc::TemplateRef projectile,
           bool& heldRequest, fc::TemplateRef held, const char* who);

}   // namespace armthrow
