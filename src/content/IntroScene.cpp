// The battle intro: the default and intro marks of the four fighter containers, the cover shown
// while the fighters are put in their battle places, and the wiring of the intro camera.
//
// Objects others may use:
//   "IntroMarks"       folder of "PlayerDefault", "PlayerIntro", "PartnerDefault", "PartnerIntro",
//                      "Enemy1Default", "Enemy1Intro", "Enemy2Default", "Enemy2Intro"
//   "IntroCanvas"      canvas of "CanvasClosing" (the cover of the hand-over, hidden)
// Wired from other parts: "IntroCam" (camera part), the containers "MainCharContainer",
// "PartnerCharContainer", "Enemy1CharContainer", "Enemy2CharContainer", "healthBAR", "Playing3Button";
// "BonusPick1", "BonusPick2", "PlayingTutorial" (inactive stand-ins while missing).
#include "content/BattleLayout.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Math.h"
#include "staging/IntroCam.h"

namespace content {
namespace {

struct MarkRow {
    const char* name;
    fc::Vec3 position;
    float yaw;   // degrees about y
    IntroCam::Obj IntroCam::*field;
};

// The intro lines the fighters up closer together for the sweep, the partner and the waiting
// second enemy out beside the front pair so that their heads show past the front pair's wings
// and crests where the sweep ends; the battle places are the containers' own spots.
const MarkRow kMarks[] = {
    {"PlayerDefault", kMainHeroSpot, 0, &IntroCam::playerDefault},
    {"PlayerIntro", {-1.4f, 0, -0.4f}, 0, &IntroCam::playerIntro},
    {"PartnerDefault", kPartnerSpot, 0, &IntroCam::partnerDefault},
    {"PartnerIntro", {-3.3f, 0, 0.8f}, 0, &IntroCam::partnerIntro},
    {"Enemy1Default", kEnemySpot, 0, &IntroCam::enemy1Default},
    {"Enemy1Intro", {1.4f, 0, -0.4f}, 0, &IntroCam::enemy1Intro},
    {"Enemy2Default", kSecondEnemySpot, 0, &IntroCam::enemy2Default},
    {"Enemy2Intro", {3.4f, 0, 0.9f}, 0, &IntroCam::enemy2Intro},
};

class IntroPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        fc::GameObject& marks = b.world.createObject("IntroMarks");
        for (const MarkRow& m : kMarks) {
            fc::GameObject& o = b.world.createObject(m.name, &marks);
            o.transform().localPosition = m.position;
            o.transform().localRotation = fc::eulerDegrees(0, m.yaw, 0);
        }
        fc::GameObject& canvas = ui::canvas(b, "IntroCanvas", 30, true);
        ui::image(b, "CanvasClosing", &canvas, ui::kScreenCentre, ui::kFullScreen, {0, 0, 0, 1}, false);
    }

    void wire(SceneBuild& b) override {
        auto* intro = b.get("IntroCam").getComponent<IntroCam>();
        if (!intro) return;
        for (const MarkRow& m : kMarks) intro->*m.field = &b.get(m.name);
        intro->playerContainer = &b.get("MainCharContainer");
        intro->partnerContainer = &b.get("PartnerCharContainer");
        intro->enemy1Container = &b.get("Enemy1CharContainer");
        intro->enemy2Container = &b.get("Enemy2CharContainer");
        intro->HealthBAR = &b.get("healthBAR");
        intro->Buttons = &b.get("Playing3Button");
        fc::GameObject* canvas = b.tryGet("IntroCanvas");
        intro->bonusPick1 = &ui::linkOrStandIn(b, "BonusPick1", canvas);
        intro->bonusPick2 = &ui::linkOrStandIn(b, "BonusPick2", canvas);
        intro->canvasClosing = &b.get("CanvasClosing");
        intro->playingTutorial = &b.get("PlayingTutorial");
    }
};

}   // namespace

std::unique_ptr<ScenePart> introPart() { return std::make_unique<IntroPart>(); }

}   // namespace content
