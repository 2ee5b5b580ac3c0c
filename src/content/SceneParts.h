// The scene is assembled from parts, one per concern (start-up, battle screen, sound, cameras,
// fighters, shields ...). Each part builds its objects, then wires references to other parts'
// objects by name once every part has been built; content::buildScene lists the parts in the
// order they are built.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace content {

class SceneBuild {
public:
    explicit SceneBuild(fc::World& w) : world(w) {}
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    fc::World& world;
    // An object another part made. A missing one is a content fault (one line, counted), and what
    // is wired to it stays empty: the call gets a stand-in that is no part of the scene and is
    // gone once the scene is built, so nothing wired to it ever runs.
    [[nodiscard]] fc::GameObject& get(std::string_view name);
    [[nodiscard]] fc::GameObject* tryGet(std::string_view name) const { return world.find(name); }
    // How many names wiring did not find.
    [[nodiscard]] int missingCount() const { return static_cast<int>(standIns_.size()); }

private:
    std::vector<std::unique_ptr<fc::GameObject>> standIns_;
};

class ScenePart {
public:
    virtual ~ScenePart() = default;
    virtual void build(SceneBuild& b) = 0;
    virtual void wire(SceneBuild& b) {}
};

// The parts, one function per concern, each making a fresh part for one build of the scene.
std::unique_ptr<ScenePart> savePart();
std::unique_ptr<ScenePart> startupPart();
std::unique_ptr<ScenePart> soundPart();
std::unique_ptr<ScenePart> battleStagePart();
std::unique_ptr<ScenePart> cameraPart();
std::unique_ptr<ScenePart> viewerPart();
std::unique_ptr<ScenePart> battleScreenPart();
std::unique_ptr<ScenePart> healthBarPart();
std::unique_ptr<ScenePart> introPart();
std::unique_ptr<ScenePart> selectionPart();
std::unique_ptr<ScenePart> tutorialPart();
std::unique_ptr<ScenePart> collectionPart();
std::unique_ptr<ScenePart> mashingPart();
std::unique_ptr<ScenePart> shieldPart();
std::unique_ptr<ScenePart> hitRelayPart();
std::unique_ptr<ScenePart> selectionScreensPart();
std::unique_ptr<ScenePart> missionPart();
std::unique_ptr<ScenePart> battleRestartPart();
std::unique_ptr<ScenePart> adPart();
std::unique_ptr<ScenePart> uiEffectsPart();

// Template registration, one function per concern.
void registerCharacterTemplates();
void registerStageTemplates();
void registerEffectTemplates();
void registerViewerTemplates();
void registerSpecialEffectTemplates();   // the special moves' effects, with the other effects

}   // namespace content
