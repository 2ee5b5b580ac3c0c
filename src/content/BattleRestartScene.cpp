// What the end screens and the menu offer until the card draw and the selection screens exist:
// the play-again button after a loss, a "fight again" button on the win screen's option panels
// and a "fight" button on the main menu all start the last battle again.
//
// Objects of other parts used by name: "playAgainButton", "playerPick1", "playerPick2" (the
// health bar panel), "MainMenu", "AppFrame" (the menu return).
// Objects made here: "FightAgainButton1", "FightAgainButton2", "MenuFightButton" with labels,
// "MenuTitle".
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
        for (const char* panelName : {"playerPick1", "playerPick2"})
            if (fc::GameObject* panel = b.tryGet(panelName))
                fightButton(b, *panel, "FightAgainButton" + std::to_string(n++), "FIGHT AGAIN", {640, 300});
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
