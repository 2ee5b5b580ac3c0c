// The hit relays: one effect point on each fighter, riding on the battle stage's aim points, so a
// hit's effect shows on the fighter who takes it.
//
// Objects others may use by name:
//   "EnemyHitPoint"    XTEMP, under "EnemyDir" (the enemy's chest)
//   "PlayerHitPoint"   PTEMP, under "PlayerDir" (the main hero's chest)
//   "PartnerHitPoint"  P2TEMP, under "PartnerDir" (the partner's chest)
//   "MashHint", "PartnerMashHint"  PusheButtonVisual under each mashing tap target: a rounded bar
//                      that runs out over the five seconds of mashing ("...HintBar") and a tap
//                      ripple, a ring that widens ("...HintRing"); shown and hidden with its tap target
// Objects of other parts looked up by name: "EnemyDir", "PlayerDir", "PartnerDir" (BattleStage);
// "MashTapTarget", "PartnerMashTapTarget" (the mashing screens; no hint while one is missing).
#include <string>

#include "battle/P2TEMP.h"
#include "battle/PTEMP.h"
#include "battle/PusheButtonVisual.h"
#include "battle/XTEMP.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/Templates.h"

namespace content {
namespace {

// The effect shows a little in front of the chest, towards the camera, so the body does not hide it.
constexpr fc::Vec3 kTowardsCamera{0, 0, -0.35f};

// The mashing hint, in screen pixels: under the middle of the screen, above the instructions.
constexpr fc::Vec2 kHintAt{640, 230};
constexpr fc::Vec2 kHintBar{320, 12};
constexpr fc::Vec2 kHintRing{90, 30};
constexpr fc::Vec4 kHintBarColor{1, 0.85f, 0.2f, 0.9f};
constexpr fc::Vec4 kHintRingColor{1, 1, 1, 0.6f};

class HitRelayPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        auto& enemy = point(b, "EnemyHitPoint").addComponent<XTEMP>();
        enemy.highHitPrefab = fc::Templates::find("HitSpark");
        enemy.blockedPrefab = fc::Templates::find("BlockFlash");
        enemy.specialHitPrefab = fc::Templates::find("SpecialHitBurst");
        enemy.SparksPrefab = fc::Templates::find("ImpactSparks");

        auto& player = point(b, "PlayerHitPoint").addComponent<PTEMP>();
        player.highHitPrefab = fc::Templates::find("HitSpark");
        player.blockedPrefab = fc::Templates::find("BlockFlash");
        player.specialHitPrefab = fc::Templates::find("SpecialHitFlash");

        point(b, "PartnerHitPoint").addComponent<P2TEMP>().blockedPrefab = fc::Templates::find("BlockFlash");
    }

    void wire(SceneBuild& b) override {
        b.get("EnemyHitPoint").setParent(&b.get("EnemyDir"));
        b.get("PlayerHitPoint").setParent(&b.get("PlayerDir"));
        b.get("PartnerHitPoint").setParent(&b.get("PartnerDir"));
        if (fc::GameObject* tap = b.tryGet("MashTapTarget")) mashHint(b, "MashHint", *tap);
        if (fc::GameObject* tap = b.tryGet("PartnerMashTapTarget")) mashHint(b, "PartnerMashHint", *tap);
    }

private:
    static void mashHint(SceneBuild& b, const std::string& name, fc::GameObject& tapTarget) {
        fc::GameObject& hint = ui::panel(b, name, &tapTarget);
        hint.transform().setPosition(fc::Vec3(kHintAt.x, kHintAt.y, 0));
        auto& visual = hint.addComponent<PusheButtonVisual>();
        visual.torus =
            &ui::image(b, name + "Ring", &hint, kHintAt, kHintRing, kHintRingColor, true, "tapMark").gameObject();
        visual.hinter =
            &ui::image(b, name + "Bar", &hint, kHintAt, kHintBar, kHintBarColor, true, "round").gameObject();
    }

    static fc::GameObject& point(SceneBuild& b, const char* name) {
        fc::GameObject& o = b.world.createObject(name);
        o.transform().localPosition = kTowardsCamera;
        return o;
    }
};

}   // namespace

std::unique_ptr<ScenePart> hitRelayPart() { return std::make_unique<HitRelayPart>(); }

}   // namespace content
