/*
 * Resolves object names against the world, falling back to a placeholder owned by the build.
 */
#include "content/SceneParts.h"

#include "platform/Log.h"

namespace content {

fc::GameObject& SceneBuild::get(std::string_view name) {
    if (fc::GameObject* o = world.find(name)) return *o;
    world.log().contentFault("the scene has no object named \"" + std::string(name) +
                             "\"; what is wired to it stays empty");
    // Held by pointer, so references returned earlier stay valid when the vector grows.
    standIns_.push_back(std::make_unique<fc::GameObject>());
    standIns_.back()->name = std::string(name) + " (missing)";
    return *standIns_.back();
}

}   // namespace content
