// The way on from a lost battle: the play-again button returns to the menu, which is the
// main-hero screen, for a new pick, and keeps the re-spin the loss paid. (After a win the card draw leads on.) The menu carries the
// game's title along its top edge.
//
// Objects of other parts used by name: "playAgainButton" (the health bar panel), "MainMenu",
// "AppFrame" (the menu return).
// Objects made here: "MenuTitle".
#include "app/PauseScript.h"
#include "content/SceneParts.h"
#include "platform/Log.h"
#include "platform/Ui.h"

namespace content {
namespace {

class BattleRestartPart : public ScenePart {
public:
    void build(SceneBuild&) override {}
    void wire(SceneBuild& b) override {
        auto* pause = b.get("AppFrame").getComponent<PauseScript>();
        if (!pause) {
            b.world.log().contentFault("AppFrame has no PauseScript; the play-again button leads nowhere");
            return;
        }
        fc::GameObject& again = b.get("playAgainButton");
        auto* button = again.getComponent<fc::Button>();
        if (!button) button = &again.addComponent<fc::Button>();
        // the button goes with the loss notice: one press, one return
        fc::Ref<fc::GameObject> self(&again);
        button->onClick.push_back([pause, self] {
            pause->playAgain();
            self->setActive(false);
        });

        fc::GameObject& title = b.world.createObject("MenuTitle", &b.get("MainMenu"));
        // right of the pause button at the top centre
        title.transform().setPosition(fc::Vec3(860, 688, 0));
        auto& text = title.addComponent<fc::TextBlock>();
        text.text = "FUSE CLASH";
        text.fontSize = 40;
        text.color = fc::Vec4(1.0f, 0.8f, 0.25f, 1);
        text.size = fc::Vec2(260, 52);
    }
};
}   // namespace

std::unique_ptr<ScenePart> battleRestartPart() { return std::make_unique<BattleRestartPart>(); }

}   // namespace content
