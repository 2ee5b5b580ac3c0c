// The hit relays: one effect point on each fighter, riding on the battle stage's aim points, so a
// hit's effect shows on the fighter who takes it.
//
// Objects others may use by name:
//   "EnemyHitPoint"    XTEMP, under "EnemyDir" (the enemy's chest)
//   "PlayerHitPoint"   PTEMP, under "PlayerDir" (the main hero's chest)
//   "PartnerHitPoint"  P2TEMP, under "PartnerDir" (the partner's chest)
// Objects of other parts looked up by name: "EnemyDir", "PlayerDir", "PartnerDir" (BattleStage).
#include "battle/P2TEMP.h"
#include "battle/PTEMP.h"
#include "battle/XTEMP.h"
#include "content/SceneParts.h"
#include "platform/Templates.h"

namespace content {
namespace {

// The effect shows a little in front of the chest, towards the camera, so the body does not hide it.
constexpr fc::Vec3 kTowardsCamera{0, 0, -0.35f};

class HitRelayPart : public ScenePart {
public:
    HitRelayPart() : ScenePart(50) {}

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
    }

private:
    static fc::GameObject& point(SceneBuild& b, const char* name) {
        fc::GameObject& o = b.world.createObject(name);
        o.transform().localPosition = kTowardsCamera;
        return o;
    }
};

HitRelayPart part;

}  // namespace
}  // namespace content
