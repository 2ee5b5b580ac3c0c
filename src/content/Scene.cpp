#include "content/Scene.h"

#include "content/SceneParts.h"
#include "platform/World.h"

namespace content {

void registerTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    registerCharacterTemplates();
    registerStageTemplates();
    registerEffectTemplates();
    registerViewerTemplates();
}

void buildScene(fc::World& world) {
    registerTemplates();
    SceneBuild b{world};
    // Each part makes its own objects first; then every part wires its references to the others'
    // objects by name, so the parts can be built in any order.
    for (auto* part : sceneParts()) part->build(b);
    for (auto* part : sceneParts()) part->wire(b);
}

}  // namespace content
