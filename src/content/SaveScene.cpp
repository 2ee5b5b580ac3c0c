// The save manager: built before every other part, so it has read the save record (and set
// notFirstGame) before anything else in the scene comes to life.
//
// Objects others may use:
//   "SaveManager"   the save manager (SaveManager)
#include "app/SaveManager.h"
#include "content/SceneParts.h"

namespace content {
namespace {

class SavePart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        fc::GameObject& o = b.world.createObject("SaveManager");
        auto& manager = o.addComponent<SaveManager>();
        manager.checkIfSaved = false;
        manager.WhatToCheck = 0;
    }
};

}   // namespace

std::unique_ptr<ScenePart> savePart() { return std::make_unique<SavePart>(); }

}   // namespace content
