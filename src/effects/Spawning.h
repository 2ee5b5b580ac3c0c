// How the effect spawners place what they create: as a child (the template's own placement
// relative to the spawner), posed at the spawner with a given rotation, or at the world origin
// (the created weapon's own component then moves it into place). A missing template is a
// content fault naming the spawner's class.
#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace spawning {

fc::GameObject* asChild(fc::Component& spawner, fc::TemplateRef what, std::string_view who);
fc::GameObject* posed(fc::Component& spawner, fc::TemplateRef what, const fc::Quat& rotation, std::string_view who);
fc::GameObject* atOrigin(fc::Component& spawner, fc::TemplateRef what, std::string_view who);

// The launch sound of a projectile, and the boom of a heavy blow.
void projectileSound();
void boomSound();

}   // namespace spawning
