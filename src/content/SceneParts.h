// The scene is assembled from parts, one per concern (start-up, battle screen, sound, cameras,
// fighters, shields ...). Each part builds its objects, then wires references to other parts'
// objects by name once every part has been built.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace content {

struct SceneBuild {
    fc::World& world;
    // An object another part made; a missing one is a content fault.
    [[nodiscard]] fc::GameObject& get(std::string_view name) const;
    [[nodiscard]] fc::GameObject* tryGet(std::string_view name) const { return world.find(name); }
};

class ScenePart {
public:
    explicit ScenePart(int order);
    virtual ~ScenePart() = default;
    virtual void build(SceneBuild& b) = 0;
    virtual void wire(SceneBuild& b) {}
    [[nodiscard]] int order() const { return order_; }

private:
    int order_;
};

// Every registered part, by build order.
std::vector<ScenePart*>& sceneParts();

// Template registration, one function per concern.
void registerCharacterTemplates();
void registerStageTemplates();
void registerEffectTemplates();
void registerViewerTemplates();
void registerSpecialEffectTemplates();   // the special moves' effects, with the other effects

}  // namespace content
