// Weapons held for as long as the special allows: each goes when its flag says, and not before.
#include <functional>
#include <string>

#include "TestWorld.h"
#include "app/SoundManager.h"
#include "platform/Templates.h"
#include "specials/BazookaScript.h"
#include "specials/FJSpecial.h"
#include "specials/FireHandScript.h"
#include "specials/GoreSpecialScript.h"
#include "specials/GunBlaster.h"
#include "specials/GunDartSpecialScript.h"
#include "specials/GunSword.h"
#include "specials/ThanksProjectile.h"
#include "specials/ThanksSpecialScript.h"

namespace weapons_test {

// The fixture supplies a started world and a hand, placed away from the origin, for weapons to be
// parented to. Tests create a weapon there and drive it through static flags of the special
// scripts, then watch whether the object, its parts or its rockets exist. Because the flags are
// static, they are not tied to any one weapon object and have to be set explicitly before use.
class HeldWeaponStage : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        hand = &world->createObject("hand");
        hand->transform().localPosition = {1, 2, 3};
        world->begin();
    }
    fc::GameObject* hand = nullptr;
};

// These empty fixtures only give the tests their suite names. Inside this namespace they hide the
// game classes of the same name, so those are written with a leading ::.
class GunSword : public HeldWeaponStage {};
class BazookaScript : public HeldWeaponStage {};

// Every held weapon stays while its flag allows and goes (at once, or after its 0.1 s removal)
// once the flag says so.
TEST_F(GunSword, HeldWeaponsGoWhenTheirFlagsSay) {
    struct Row {
        const char* name;
        std::function<void(fc::GameObject&)> add;
        std::function<void()> allow, dismiss;
        // A limit of 1 means gone at the next frame. A limit of 5 covers the 0.1 s removal, three
        // frames at 1/30 s, with two to spare.
        int goneWithin;   // frames
    };
    // The flags have opposite senses: the sword, blaster and sphere go when theirs turns true, the
    // bazooka and fire hand when theirs turns false. The allow and dismiss functions hide this
    // from the loop.
    const Row rows[] = {
        {"sword", [](fc::GameObject& o) { o.addComponent<::GunSword>(); },
         [] { GunDartSpecialScript::swordDestroy = false; }, [] { GunDartSpecialScript::swordDestroy = true; }, 1},
        {"blaster",
         [](fc::GameObject& o) {
             auto& b = o.addComponent<::GunBlaster>();
             b.RayPlace = &o.world().createObject("ray", &o);
             b.BeamPlace = &o.world().createObject("beam", &o);
         },
         [] { GunDartSpecialScript::blasterDestroy = false; }, [] { GunDartSpecialScript::blasterDestroy = true; }, 1},
        {"bazooka", [](fc::GameObject& o) { o.addComponent<::BazookaScript>(); },
         [] { GoreSpecialScript::weaponOn = true; }, [] { GoreSpecialScript::weaponOn = false; }, 5},
        {"fire hand", [](fc::GameObject& o) { o.addComponent<FireHandScript>(); }, [] { FJSpecial::fireTime = true; },
         [] { FJSpecial::fireTime = false; }, 5},
        {"sphere projectile", [](fc::GameObject& o) { o.addComponent<ThanksProjectile>(); },
         [] { ThanksSpecialScript::DestroySpecialProjectile = false; },
         [] { ThanksSpecialScript::DestroySpecialProjectile = true; }, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.allow();
        auto& o = world->createObject(row.name);
        row.add(o);
        o.setParent(hand);
        // The reference turns false once the object is destroyed, which a plain pointer could not
        // show.
        fc::Ref<fc::GameObject> weapon = &o;
        frames(30);
        ASSERT_TRUE(weapon) << "stays while allowed";
        row.dismiss();
        int f = 0;
        // The cap of 30 frames ends the loop even if the weapon never goes; the check after it
        // then reports the weapon as still there.
        while (weapon && f < 30) {
            frames(1);
            ++f;
        }
        EXPECT_FALSE(weapon);
        EXPECT_LE(f, row.goneWithin);
        // The flag is put back to its allowing state so that a dismissal does not outlast its row.
        row.allow();
    }
}

TEST_F(GunSword, BlasterShowsItsRayAndBeamExactlyWhileAsked) {
    auto& o = world->createObject("blaster", hand);
    auto& b = o.addComponent<::GunBlaster>();
    auto& ray = world->createObject("ray", &o);
    auto& beam = world->createObject("beam", &o);
    b.RayPlace = &ray;
    b.BeamPlace = &beam;
    frames(1);
    EXPECT_EQ(o.transform().localPosition, fc::Vec3(0)) << "snapped into the hand";
    EXPECT_FALSE(ray.activeSelf());
    GunDartSpecialScript::rayOn = true;
    frames(1);
    EXPECT_TRUE(ray.activeSelf());
    EXPECT_FALSE(beam.activeSelf());
    GunDartSpecialScript::beamOn = true;
    // Both flags change before the same frame, so the ray must vanish and the beam appear
    // together, with no frame showing both.
    GunDartSpecialScript::rayOn = false;
    frames(1);
    EXPECT_FALSE(ray.activeSelf());
    EXPECT_TRUE(beam.activeSelf());
}

TEST_F(BazookaScript, FiresOneRocketPerRequestEvenAsItGoes) {
    fc::Templates::add("TestRocket", [](fc::World& w, fc::GameObject* p) -> fc::GameObject& {
        return w.createObject("TestRocket", p);
    });
    GoreSpecialScript::weaponOn = true;
    auto& o = world->createObject("bazooka", hand);
    auto& gun = o.addComponent<::BazookaScript>();
    auto& mouth = world->createObject("mouth", &o);
    gun.whatToSpawn = fc::Templates::find("TestRocket");
    gun.gunMouth = &mouth;
    frames(1);
    GoreSpecialScript::weaponShoot = true;
    // Three frames for one request: a gun that failed to lower the flag would have fired again by
    // now, and the count would exceed 1.
    frames(3);
    EXPECT_EQ(mouth.children().size(), 1u);
    EXPECT_FALSE(GoreSpecialScript::weaponShoot);
    EXPECT_TRUE(SoundManager::projectileSoundOn);
    GoreSpecialScript::weaponOn = false;   // it starts to go, and still fires the last request
    GoreSpecialScript::weaponShoot = true;
    // Only one frame runs here, because the bazooka is already being removed and its mouth, a
    // child of it, must still exist when the rockets are counted.
    frames(1);
    EXPECT_EQ(mouth.children().size(), 2u);
    expectNoContentFaults();
}

}   // namespace weapons_test
