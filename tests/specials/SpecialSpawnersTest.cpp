// The spawners on the special-move characters, on the real templates: each request of the
// special creates its effect where the character carries the spawner and is lowered; the
// removers clear what the special asks them to.
#include <string>

#include "SpecialMembersFixture.h"
#include "app/SoundManager.h"
#include "effects/HeadSpawnerScript.h"
#include "platform/Templates.h"
#include "selection/MainCharLocator.h"
#include "selection/MainDummySpawner.h"
#include "selection/SelectionCamScript.h"
#include "specials/BurstRevalScript.h"
#include "specials/DestroySpaceParticle.h"
#include "specials/DetachedAura.h"
#include "specials/GingaSpecial.h"
#include "specials/HellSpecialScript.h"
#include "specials/InsectAuraDestroyer.h"
#include "specials/IronSpecial.h"
#include "specials/OrbSpecial.h"
#include "staging/TestShake.h"

namespace spawners_test {

using members_test::SpecialMove;

// Counts direct children only; the comparison is made first and yields 0 or 1, which is added to
// n.
int childrenNamed(fc::GameObject& root, const std::string& name) {
    int n = 0;
    for (fc::GameObject* c : root.children()) n += c->name == name;
    return n;
}

// The empty classes give each spawner its own suite name on the shared set-up. They also hide
// global classes of the same name inside this namespace, which is why the head spawner component
// is written ::HeadSpawnerScript below.
class SpecialSpawnerStage : public SpecialMove {};
class OtherLeftArmSpawner : public SpecialSpawnerStage {};
class OrbFlame : public SpecialSpawnerStage {};
class GingaCracks : public SpecialSpawnerStage {};
class InsectAuraDestroyer : public SpecialSpawnerStage {};
class HeadSpawnerScript : public SpecialSpawnerStage {};

// One keyed moment, one effect at its anchor, and the request lowered in the same frame.
TEST_F(OtherLeftArmSpawner, EachRequestCreatesItsEffectAtItsAnchorOnce) {
    struct Row {
        int pick;
        const char* operation;
        const char* anchor;
        const char* effect;
        int count;
    };
    // RightPro3 appears three times because that one moment fills three anchors; each row checks
    // one of them on a freshly stood character.
    const Row rows[] = {
        {6, "LeftPro2", "FistL", "HellBlast", 1},
        {6, "RightPro2", "FistR", "HellBlast", 1},
        {6, "RightPro3", "FistL", "HellBlast2", 1},
        {6, "RightPro3", "CrackLeft", "GroundCrack", 1},
        {6, "RightPro3", "CrackRight", "GroundCrack", 1},
        {5, "Crack", "CrackPoint", "IronCrack", 1},
        {4, "LeftPro2", "PlaneHand", "ParkerPlane", 1},
        {4, "RightPro2", "BlowHand", "ParkerBlow", 1},
        {33, "ImpactOn", "ImpactPoint", "OrbImpact", 1},
        {33, "FootProjectile", "FootShotPoint", "OrbFootShot", 1},
        {34, "GroundSmash", "GroundPoint", "GingaCrack", 1},
        {32, "SpawnGun", "WeaponHand", "InsectGun", 1},
        {32, "SpawnSword", "WeaponHand", "InsectSword", 1},
        {32, "SpawnDragon", "DragonPoint", "InsectDragon", 1},
    };
    standTheOthers();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.operation) + " -> " + row.effect);
        fc::GameObject& c = stand(row.pick, 1);
        call(c, row.operation);
        frames(1);
        fc::GameObject* at = c.findDescendant(row.anchor);
        ASSERT_NE(at, nullptr);
        // a projectile may have left its anchor already
        auto count = [&] {
            // A shot still at its anchor counts 1 + 0; one that has left the character counts 0 +
            // 1, since the world finds it but the character does not. The second term is a yes or
            // no, so it adds one at most.
            return childrenNamed(*at, row.effect) + (world->find(row.effect) && !c.findDescendant(row.effect));
        };
        EXPECT_EQ(count(), row.count);
        frames(2);
        EXPECT_EQ(count(), row.count) << "the request was lowered";
        // Destroying the parent takes the character with it, and the frame lets the removal
        // happen. Otherwise the next row's search of the world could meet leftovers, such as the
        // HellBlast of the row before.
        c.parent()->destroy();
        frames(1);
    }
    expectNoContentFaults();
}

// A fire request keeps one flame at a time for half a second, each flame living 0.2 s.
TEST_F(OrbFlame, KeepsOneFlameAtATimeUntilTheRequestDropsHalfASecondLater) {
    standTheOthers();
    fc::GameObject& c = stand(33, 1);
    fc::GameObject& at = *c.findDescendant("FirePoint");
    auto* orb = c.getComponent<OrbSpecial>();
    call(c, "FireOn");
    int flames = 0, most = 0;
    fc::GameObject* last = nullptr;
    for (int f = 0; f < 30; ++f) {
        frames(1);
        fc::GameObject* now = at.children().empty() ? nullptr : at.children().front();
        // A flame counts as new when the first child differs from the one seen a frame earlier. An
        // empty gap sets last to null, so the flame after it counts too.
        if (now && now != last) ++flames;
        last = now;
        most = std::max(most, static_cast<int>(at.children().size()));
    }
    EXPECT_EQ(most, 1);
    // Half a second of 0.2 s flames gives starts near 0, 0.2 and 0.4 s, so about three; the bounds
    // leave one either way for frame rounding.
    EXPECT_GE(flames, 2);
    EXPECT_LE(flames, 4);
    EXPECT_FALSE(orb->spawningFire);
    frames(10);
    EXPECT_TRUE(at.children().empty()) << "none after the request dropped";
    expectNoContentFaults();
}

TEST_F(GingaCracks, ImpactNowItsProjectileZeroPointFourSecondsLaterAndFlamesPutOut) {
    standTheOthers();
    fc::GameObject& c = stand(34, 1);
    fc::GameObject& ground = *c.findDescendant("GroundPoint");
    call(c, "ShowImpact");
    frames(1);
    EXPECT_EQ(childrenNamed(ground, "GingaImpact"), 1);
    EXPECT_EQ(world->find("GingaShot"), nullptr);
    // With the frame above this makes 13 frames, 0.43 s, just past the 0.4 s delay.
    frames(12);
    EXPECT_NE(world->find("GingaShot"), nullptr) << "the impact's projectile follows";

    call(c, "SpawnFlames");
    frames(2);
    fc::GameObject& foot = *c.findDescendant("FlameFootL");
    EXPECT_EQ(foot.children().size(), 1u);
    call(c, "DestroyFlames");
    frames(2);
    EXPECT_TRUE(foot.children().empty());
    expectNoContentFaults();
}

TEST_F(InsectAuraDestroyer, InsectWeaponsDragonAndAurasGoTogether) {
    standTheOthers();
    fc::GameObject& c = stand(32, 1);
    for (const char* op : {"AuraOn", "Aura2On", "SpawnGun", "SpawnSword", "SpawnDragon"}) call(c, op);
    frames(2);
    for (const char* name : {"InsectGun", "InsectSword", "InsectDragon", "InsectAura"})
        EXPECT_NE(c.findDescendant(name), nullptr) << name;
    // This one call must clear the gun, the sword and the dragon as well as the aura, wherever
    // they hang below the character.
    call(c, "AuraOff");
    frames(2);
    for (const char* name : {"InsectGun", "InsectSword", "InsectDragon", "InsectAura"})
        EXPECT_EQ(c.findDescendant(name), nullptr) << name;
    expectNoContentFaults();
}

// A revive's request switches on the head effect once: the glow appears over the main hero and
// the spawner switches itself off 3.5 s later, ready for the next revive.
TEST_F(HeadSpawnerScript, ReviveShowsTheHealGlowOverTheMainHeroOnce) {
    auto& locator = world->createObject("MainCharLocator");
    locator.addComponent<MainCharLocator>();
    auto& spawnerObject = world->createObject("HeadSpawner", &locator);
    spawnerObject.setActive(false);   // wired before it comes to life, as the scene builds it
    auto& spawner = spawnerObject.addComponent<::HeadSpawnerScript>();
    spawner.Children = fc::Templates::find("HealGlow");
    // Only the component is off; the object itself is active during the two frames below. The
    // empty child list therefore shows that the glow waits for the request, not for the object.
    spawner.setEnabled(false);
    spawnerObject.setActive(true);
    frames(2);
    EXPECT_TRUE(spawnerObject.children().empty());
    MainCharLocator::ActivateHeadSpawner = true;
    frames(1);
    EXPECT_FALSE(MainCharLocator::ActivateHeadSpawner);
    EXPECT_TRUE(spawner.isEnabled());
    EXPECT_EQ(spawnerObject.children().size(), 1u);
    // 104 frames after the request was taken are 3.47 s, just short of the 3.5 s; the three frames
    // below make it 107, or 3.57 s.
    frames(30 * 3 + 14);
    EXPECT_TRUE(spawner.isEnabled());
    frames(3);
    EXPECT_FALSE(spawner.isEnabled()) << "off 3.5 s later";
    frames(30);
    EXPECT_TRUE(spawnerObject.children().empty()) << "the glow has gone by itself";
    expectNoContentFaults();
}

}   // namespace spawners_test

namespace spawners_test {

class BurstRevalScript : public WorldTest {};

TEST_F(BurstRevalScript, RemoversGoWhenAskedAndAurasHoldTheirAnchor) {
    world->begin();
    auto& burst = world->createObject("burst");
    // Raised before the component is added, because the burst goes once this flag is down, as the
    // end of the test shows.
    MainDummySpawner::unInteruptedFusion = true;
    burst.addComponent<::BurstRevalScript>();
    auto& space = world->createObject("space");
    space.addComponent<DestroySpaceParticle>();
    auto& aura = world->createObject("aura");
    // Starts 3 units off its anchor, so the zero position checked later shows that DetachedAura
    // pulled it back.
    aura.transform().localPosition = {0, 3, 0};
    auto& held = aura.addComponent<DetachedAura>();
    fc::Ref<fc::GameObject> b = &burst, s = &space, a = &aura;
    // 89 frames are 2.97 s and the two below make 91, or 3.03 s, so the pulse is caught on both
    // sides of 3 s.
    frames(89);
    EXPECT_FALSE(SoundManager::PulseSoundOn);
    frames(2);
    EXPECT_TRUE(SoundManager::PulseSoundOn) << "the burst pulses 3 s in";
    EXPECT_EQ(aura.transform().localPosition, fc::Vec3(0)) << "held at its anchor";
    // Each object has its own trigger: the burst goes when the fusion flag drops, the space
    // particles when their object is switched off, the aura when its killAura is raised. One frame
    // must be enough for all three.
    MainDummySpawner::unInteruptedFusion = false;
    space.setActive(false);
    held.killAura = true;
    frames(1);
    EXPECT_FALSE(b);
    EXPECT_FALSE(s);
    EXPECT_TRUE(SelectionCamScript::destroyDummy) << "the space particles take the dummies with them";
    EXPECT_FALSE(a);
}

}   // namespace spawners_test
