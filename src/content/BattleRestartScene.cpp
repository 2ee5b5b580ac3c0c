// What the end screens and the menu offer until the selection screens exist: the play-again
// button after a loss and a "fight" button on the main menu start the last battle again. (After
// a win the card draw leads on.)
//
// Objects of other parts used by name: "playAgainButton" (the health bar panel), "MainMenu",
// "AppFrame" (the menu return).
// Objects made here: "MenuFightButton" with its label, "MenuTitle".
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
        // Back at the menu (pause, then "Main menu") the way into a battle is this button.
        if (fc::GameObject* menu = b.tryGet("MainMenu")) {
            fc::GameObject& title = b.world.createObject("MenuTitle", menu);
            title.transform().setPosition(fc::Vec3(640, 430, 0));
            auto& text = title.addComponent<fc::TextBlock>();
            text.text = "FUSE CLASH";
            text.fontSize = 96;
            text.color = fc::Vec4(1.0f, 0.8f, 0.25f, 1);
            text.size = fc::Vec2(900, 130);
            fightButton(b, *menu, "MenuFightButton", "FIGHT", {640, 150});
        }
    }

private:
    static void fightButton(SceneBuild& b, fc::GameObject& parent, const std::string& name, const char* text, fc::Vec2 at) {
        fc::GameObject& o = b.world.createObject(name, &parent);
        o.transform().setPosition(fc::Vec3(at, 0));
        auto& look = o.addComponent<fc::Image>();
        look.size = fc::Vec2(300, 76);
        look.color = fc::Vec4(0.25f, 0.55f, 1.0f, 1);
        auto& button = o.addComponent<fc::Button>();
        button.size = look.size;
        button.onClick.push_back([] { restartBattle(); });
        fc::GameObject& caption = b.world.createObject(name + "Label", &o);
        caption.transform().setPosition(fc::Vec3(at, 0));
        auto& label = caption.addComponent<fc::TextLabel>();
        label.text = text;
        label.fontSize = 30;
        label.size = fc::Vec2(290, 60);
    }
};
BattleRestartPart part;

}  // namespace
}  // namespace content
