// What the end screens offer until the card draw exists: the play-again button after a loss and
// a "fight again" button on the win screen's option panels both start the same battle again.
//
// Objects of other parts used by name: "playAgainButton", "playerPick1", "playerPick2" (the
// health bar panel), "AppFrame" (the menu return).
// Objects made here: "FightAgainButton1", "FightAgainButton2" with their labels.
#include <string>

#include "content/BattleStart.h"
#include "content/SceneParts.h"
#include "platform/Ui.h"

namespace content {
namespace {

class BattleRestartPart : public ScenePart {
public:
    BattleRestartPart() : ScenePart(90) {}
    void build(SceneBuild&) override {}
    void wire(SceneBuild& b) override {
        if (fc::GameObject* again = b.tryGet("playAgainButton")) {
            auto* button = again->getComponent<fc::Button>();
            if (!button) button = &again->addComponent<fc::Button>();
            button->onClick.push_back([] { restartBattle(); });
        }
        int n = 1;
        for (const char* panelName : {"playerPick1", "playerPick2"}) {
            fc::GameObject* panel = b.tryGet(panelName);
            if (!panel) continue;
            const std::string name = "FightAgainButton" + std::to_string(n++);
            fc::GameObject& o = b.world.createObject(name, panel);
            o.transform().setPosition(fc::Vec3(640, 300, 0));
            auto& look = o.addComponent<fc::Image>();
            look.size = fc::Vec2(300, 76);
            look.color = fc::Vec4(0.25f, 0.55f, 1.0f, 1);
            auto& button = o.addComponent<fc::Button>();
            button.size = look.size;
            button.onClick.push_back([] { restartBattle(); });
            fc::GameObject& text = b.world.createObject(name + "Label", &o);
            text.transform().setPosition(fc::Vec3(640, 300, 0));
            auto& label = text.addComponent<fc::TextLabel>();
            label.text = "FIGHT AGAIN";
            label.fontSize = 30;
            label.size = fc::Vec2(290, 60);
        }
    }
};
BattleRestartPart part;

}  // namespace
}  // namespace content
