#include "content/Scene.h"

#include "content/Operations.h"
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
    registerOperations();
    // The scene's parts in the order they are built, which is also the order their objects (and
    // so their components) are made in. Each build has parts of its own: what a part keeps between
    // building its objects and wiring them belongs to this world's scene alone.
    const std::unique_ptr<ScenePart> parts[] = {
        savePart(),               // the save manager first: the record is read before anyone asks
        startupPart(),            // title sequence, pause and main menus
        soundPart(),              // the sound manager and its sources
        battleStagePart(),        // fighter containers, aim points, trackers, spawners
        cameraPart(),             // every view under "Cameras", the main light
        viewerPart(),             // the character gallery far behind the battle
        battleScreenPart(),       // attack buttons, cue and combo marks, countdown, notices
        healthBarPart(),          // the health bar panel
        introPart(),              // the battle's intro
        selectionPart(),          // the selection hub, its stage and canvases
        tutorialPart(),           // the first battle's tutorial
        collectionPart(),         // the win screen's card draws
        mashingPart(),            // partner options and mashing screens
        shieldPart(),             // the shields
        hitRelayPart(),           // hits passed between fighters and the battle
        selectionScreensPart(),   // the main-hero and partner screens, dummy spawners
        missionPart(),            // the nine missions on three pages
        battleRestartPart(),      // PLAY AGAIN
        adPart(),                 // the ad manager on the built-in network
        uiEffectsPart(),          // blinking, growing and glowing labels
    };
    SceneBuild b{world};
    // Each part makes its own objects first; then every part wires its references to the others'
    // objects by name.
    for (const auto& part : parts) part->build(b);
    for (const auto& part : parts) part->wire(b);
}

}   // namespace content
