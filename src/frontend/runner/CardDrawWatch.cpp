/*
 * Compares each draw panel's activity with the frame before and reads the draw's ending only in
 * the frame the panel closes, so an ending is told once.
 */
#include "frontend/runner/CardDrawWatch.h"

#include "collection/CollectionDraw.h"
#include "content/CharacterStats.h"
#include "platform/GameObject.h"
#include "selection/CharSpaceScript.h"

namespace frontend {

std::optional<std::string> CardDrawWatch::afterFrame(fc::World& world) {
    const char* panels[] = {"BonusPick1", "BonusPick2"};
    std::optional<std::string> line;
    for (int i = 0; i < 2; ++i) {
        // Looked up again each frame until the panel is found, then kept.
        if (!draws_[i])
            if (fc::GameObject* o = world.find(panels[i]))
                draws_[i] = fc::Ref<CollectionDraw>(o->getComponent<CollectionDraw>());
        CollectionDraw* draw = draws_[i].get();
        const bool open = draw && draw->gameObject().activeInHierarchy();
        // A draw that gives way to the other one (a watched video) ends in neither way.
        if (wasOpen_[i] && !open && draw->ending() == CollectionDraw::Ending::CardTaken)
            line =
                "card: " + std::string(content::characterStats(CharSpaceScript::charPickNumber).displayName) + " taken";
        if (wasOpen_[i] && !open && draw->ending() == CollectionDraw::Ending::PairKept) line = "card: kept the pair";
        // Set last, since the tests above need the frame before.
        wasOpen_[i] = open;
    }
    // Empty in frames where no draw ended.
    return line;
}

}   // namespace frontend
