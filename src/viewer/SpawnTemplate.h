// The viewer's spawners all instantiate a template held in a field as a child of an object; a
// field left empty by the scene is a content fault naming the field, and nothing is made.
#pragma once
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"

namespace viewer {

inline fc::GameObject* spawnTemplate(fc::TemplateRef prefab, fc::GameObject& parent, std::string_view field) {
    if (!prefab) {
        parent.world().log().contentFault(std::string(field) + " on " + parent.name +
                                          " holds no template; nothing was spawned");
        return nullptr;
    }
    return parent.world().instantiate(prefab->name, &parent);
}

}   // namespace viewer
