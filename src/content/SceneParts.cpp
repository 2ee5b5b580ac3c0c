#include "content/SceneParts.h"

#include <algorithm>

#include "platform/Log.h"

namespace content {

fc::GameObject& SceneBuild::get(std::string_view name) const {
    if (fc::GameObject* o = world.find(name)) return *o;
    fc::contentFault("the scene has no object named \"" + std::string(name) + "\"");
    return world.createObject(std::string(name) + " (missing)");
}

std::vector<ScenePart*>& sceneParts() {
    static std::vector<ScenePart*> parts;
    return parts;
}

ScenePart::ScenePart(int order) : order_(order) {
    auto& parts = sceneParts();
    parts.push_back(this);
    std::stable_sort(parts.begin(), parts.end(), [](ScenePart* a, ScenePart* b) { return a->order() < b->order(); });
}

}  // namespace content
