/*
 * Creates objects from templates for a spawner component, passing the world the template's name
 * and the spawner's game object. The three creators share one check first: a missing template is
 * logged and the caller gets null, so results need testing before use.
 */
#include "effects/Spawning.h"

#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "signals/SoundRequests.h"

namespace spawning {

namespace {
bool present(fc::Component& spawner, fc::TemplateRef what, std::string_view who) {
    if (what) return true;
    spawner.world().log().contentFault(std::string(who) + " on \"" + spawner.gameObject().name +
                                       "\" has no template to create");
    return false;
}
}   // namespace

fc::GameObject* asChild(fc::Component& spawner, fc::TemplateRef what, std::string_view who) {
    if (!present(spawner, what, who)) return nullptr;
    return spawner.world().instantiate(what->name, &spawner.gameObject());
}

fc::GameObject* posed(fc::Component& spawner, fc::TemplateRef what, const fc::Quat& rotation, std::string_view who) {
    if (!present(spawner, what, who)) return nullptr;
    // The position is the spawner's but the rotation is the caller's, so the spawner's own
    // rotation is not passed here.
    return spawner.world().instantiateAt(what->name, spawner.transform().position(), rotation, &spawner.gameObject());
}

fc::GameObject* atOrigin(fc::Component& spawner, fc::TemplateRef what, std::string_view who) {
    if (!present(spawner, what, who)) return nullptr;
    // Neither position nor rotation is read from the spawner.
    return spawner.world().instantiateAt(what->name, fc::Vec3(0), fc::Quat(1, 0, 0, 0), &spawner.gameObject());
}

void projectileSound() { SoundRequests::play(SoundRequests::projectileSoundOn); }

void boomSound() { SoundRequests::play(SoundRequests::boomSoundOn); }

}   // namespace spawning
