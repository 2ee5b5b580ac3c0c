// The battle stage: the selection state, the four fighter containers with their spawners, the
// stage spawner, the aim points, the trackers and the background spawners; and the two dummy
// containers of the selection stage.
//
// Objects others may use by name:
//   "CharSpace"            CharSpaceScript: the selection state and the pick scan
//   "BattleStage"          root of the fight (BackGroundSpawn: far scenery 3 s in)
//   "MainCharContainer"    role 1, SpawnerA  (x = -2, faces the enemy)
//   "PartnerCharContainer" role 2, SpawnerB  (behind the main hero)
//   "Enemy1CharContainer"  role 3, SpawnerC  (x = +2, faces the hero)
//   "Enemy2CharContainer"  role 4, SpawnerD  (behind the enemy, waiting)
//   "StageSpawner"         StageSpawn
//   "MainCharLocator"      MainCharLocator over the main hero's head; child "HeadSpawner"
//                          (HeadSpawnerScript, switched off until a revive shows the heal glow)
//   "AimPoints"            PrefabSpaceScript; children "EnemyDir", "PlayerDir", "PartnerDir",
//                          each following its fighter's tracker
//   "TrackerFolder"        TrackerFolder; children "TrackerA" (hero), "TrackerB" (partner),
//                          "TrackerC" (enemy)
//   "PartnerTracker"       PartnerTrackingScript watching "PartnerCharContainer" (off until a view
//                          switches it on)
//   "ChamberSpawner"       ChamberSpawner, inside the start-up's "ChamberContainer"
//   "SpaceParticleSpawner" SpawnerParticle, inside "SelectionRoot" (behind the selection stage)
// Objects of other parts looked up by name: "ChamberContainer", "SelectionRoot" (the objects
// above stay at the root while those are missing).
#include "battle/CharStatusScript.h"
#include "content/BattleLayout.h"
#include "content/CharacterStats.h"
#include "content/SceneParts.h"
#include "effects/HeadSpawnerScript.h"
#include "platform/Templates.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainCharLocator.h"
#include "staging/BackGroundSpawn.h"
#include "staging/ChamberSpawner.h"
#include "staging/FollowingScript.h"
#include "staging/PartnerTrackingScript.h"
#include "staging/PrefabSpaceScript.h"
#include "staging/SpawnerA.h"
#include "staging/SpawnerB.h"
#include "staging/SpawnerC.h"
#include "staging/SpawnerD.h"
#include "staging/SpawnerParticle.h"
#include "staging/StageSpawn.h"
#include "staging/TrackerFolder.h"

namespace content {
namespace {

using fc::Vec3;

// The test template, shown as the main hero while the test switch is on: the last of the roster.
constexpr int kTestTemplatePick = 34;

fc::GameObject& place(SceneBuild& b, const char* name, fc::GameObject* parent, Vec3 at) {
    fc::GameObject& o = b.world.createObject(name, parent);
    o.transform().localPosition = at;
    return o;
}

fc::GameObject& container(SceneBuild& b, const char* name, fc::GameObject* parent, Vec3 at, int role) {
    fc::GameObject& o = place(b, name, parent, at);
    o.addComponent<CharStatusScript>().StatusNumber = role;
    return o;
}

// Over a fighter's head, where the heal glow shows.
constexpr float kHeadEffectHeight = 1.7f;

Vec3 chest(Vec3 spot) { return spot + Vec3(0, kChestHeight, 0); }

class BattleStagePart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        buildSelectionState(b);

        fc::GameObject& stage = place(b, "BattleStage", nullptr, Vec3(0));
        stage.addComponent<BackGroundSpawn>().BackGround = fc::Templates::find("SpaceBackdrop");

        container(b, "MainCharContainer", &stage, kMainHeroSpot, 1).addComponent<SpawnerA>();
        container(b, "PartnerCharContainer", &stage, kPartnerSpot, 2).addComponent<SpawnerB>();
        container(b, "Enemy1CharContainer", &stage, kEnemySpot, 3).addComponent<SpawnerC>();
        container(b, "Enemy2CharContainer", &stage, kSecondEnemySpot, 4).addComponent<SpawnerD>();
        place(b, "StageSpawner", &stage, Vec3(0)).addComponent<StageSpawn>();

        fc::GameObject& locator = place(b, "MainCharLocator", &stage, kMainHeroSpot + Vec3(0, kHeadEffectHeight, 0));
        locator.addComponent<MainCharLocator>();
        auto& head = place(b, "HeadSpawner", &locator, Vec3(0)).addComponent<HeadSpawnerScript>();
        head.Children = fc::Templates::find("HealGlow");
        head.setEnabled(false);

        // Trackers start where the fighters will stand, so the aim points are right even before
        // a fighter has published its bone.
        fc::GameObject& trackers = place(b, "TrackerFolder", &stage, Vec3(0));
        auto& folder = trackers.addComponent<TrackerFolder>();
        folder.TrackerA = &place(b, "TrackerA", &trackers, chest(kMainHeroSpot));
        folder.TrackerB = &place(b, "TrackerB", &trackers, chest(kPartnerSpot));
        folder.TrackerC = &place(b, "TrackerC", &trackers, chest(kEnemySpot));

        fc::GameObject& aims = place(b, "AimPoints", &stage, Vec3(0));
        auto& aimPoints = aims.addComponent<PrefabSpaceScript>();
        aimPoints.EnemyDir = &follower(b, "EnemyDir", aims, *folder.TrackerC);
        aimPoints.playerDir = &follower(b, "PlayerDir", aims, *folder.TrackerA);
        aimPoints.partnerDir = &follower(b, "PartnerDir", aims, *folder.TrackerB);

        auto& partnerTracker = place(b, "PartnerTracker", &stage, chest(kPartnerSpot) + Vec3(1.5f, 0.5f, -3))
                                   .addComponent<PartnerTrackingScript>();
        partnerTracker.TargetContainer = b.world.find("PartnerCharContainer");
        partnerTracker.turnOn = false;

        auto& chamber = place(b, "ChamberSpawner", nullptr, Vec3(0)).addComponent<ChamberSpawner>();
        chamber.BackGround = fc::Templates::find("Chamber");

        auto& particles = place(b, "SpaceParticleSpawner", nullptr, kSelectionStageSpot + Vec3(14, 3, 0))
                              .addComponent<SpawnerParticle>();
        particles.SpaceParticleA = fc::Templates::find("SpaceParticlesA");
        particles.SpaceParticleB = fc::Templates::find("SpaceParticlesB");
    }

    void wire(SceneBuild& b) override {
        // The chambers come up with the start-up's chamber container; the particles with the
        // selection screens.
        if (fc::GameObject* chambers = b.tryGet("ChamberContainer")) b.get("ChamberSpawner").setParent(chambers, true);
        if (fc::GameObject* selection = b.tryGet("SelectionRoot"))
            b.get("SpaceParticleSpawner").setParent(selection, true);
    }

private:
    static void buildSelectionState(SceneBuild& b) {
        auto& space = place(b, "CharSpace", nullptr, Vec3(0)).addComponent<CharSpaceScript>();
        fc::TemplateRef* byPick[] = {&space.Char0,  &space.Char1,  &space.Char2,  &space.Char3,  &space.Char4,
                                     &space.Char5,  &space.Char6,  &space.Char7,  &space.Char8,  &space.Char9,
                                     &space.Char10, &space.Char11, &space.Char12, &space.Char13, &space.Char14};
        for (int pick = 0; pick < 15; ++pick) *byPick[pick] = characterTemplate(pick);
        space.godModeChar = characterTemplate(kTestTemplatePick);
        space.charTest = false;
    }

    static fc::GameObject& follower(SceneBuild& b, const char* name, fc::GameObject& parent, fc::GameObject& tracker) {
        fc::GameObject& o = place(b, name, &parent, tracker.transform().position());
        o.addComponent<FollowingScript>().destination = &tracker;
        return o;
    }
};

}   // namespace

std::unique_ptr<ScenePart> battleStagePart() { return std::make_unique<BattleStagePart>(); }

}   // namespace content
