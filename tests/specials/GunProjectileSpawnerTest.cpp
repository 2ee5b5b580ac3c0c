// The iron special's guns: each request fires two shots from its gun 0.1 second apart and is
// consumed by the second; a request raised meanwhile is not doubled; the other gun stays quiet.
#include "specials/GunProjectileSpawner.h"

#include "TestWorld.h"
#include "app/SoundManager.h"
#include "platform/Templates.h"
#include "specials/IronSpecial.h"

namespace effects_test {

// The fixture hangs a left and a right gun under one fighter that carries the special, and gives
// both the same plain shot template. Tests raise a request flag on the special, run frames and
// count the shots. A shot is created as a child of its gun and has no behaviour of its own, so the
// child count serves as a running total of what that gun fired.
class GunProjectileSpawner : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fc::Templates::add("GunProjectileSpawnerTestShot", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
            return w.createObject("GunShot", parent);
        });
        auto& fighter = world->createObject("Iron");
        special = &fighter.addComponent<IronSpecial>();
        for (bool left : {true, false}) {
            auto& gun = world->createObject(left ? "GunL" : "GunR", &fighter);
            auto& s = gun.addComponent<::GunProjectileSpawner>();
            // The side decides which of the special's two request flags this gun answers.
            s.isLeft = left;
            s.whatToSpawn = fc::Templates::find("GunProjectileSpawnerTestShot");
            (left ? leftGun : rightGun) = &s;
        }
        world->begin();
        frames(1);
    }
    static int shots(const ::GunProjectileSpawner& gun) { return static_cast<int>(gun.gameObject().children().size()); }
    IronSpecial* special = nullptr;
    ::GunProjectileSpawner* leftGun = nullptr;
    ::GunProjectileSpawner* rightGun = nullptr;
};

TEST_F(GunProjectileSpawner, ARequestFiresTwoShotsFromItsGunAndIsConsumed) {
    struct Row {
        const char* name;
        // A pointer to member lets one loop body raise and read either flag. These flags belong to
        // the special; the fixture's leftGun and rightGun are the spawners.
        bool IronSpecial::*request;
        bool left;
    };
    for (const Row& row : {Row{"left", &IronSpecial::leftGun, true}, Row{"right", &IronSpecial::rightGun, false}}) {
        SCOPED_TRACE(row.name);
        ::GunProjectileSpawner& gun = *(row.left ? leftGun : rightGun);
        ::GunProjectileSpawner& other = *(row.left ? rightGun : leftGun);
        const int before = shots(gun);
        // Shots stay in the world between rows, so counts are compared with a starting value: in
        // the right gun's row the left gun already holds 2.
        const int otherBefore = shots(other);
        // The fixture never sets this reference, so the gun must have found the special on its
        // parent by itself.
        EXPECT_EQ(gun.ironSpecialScript.get(), special);
        SoundManager::planeFlyByOn = false;
        special->*row.request = true;
        frames(1);
        EXPECT_EQ(shots(gun), before + 1) << "the first shot at once";
        EXPECT_EQ(gun.projectileCount, 1);
        EXPECT_TRUE(SoundManager::planeFlyByOn);
        EXPECT_TRUE(special->*row.request) << "still raised until the second shot";
        // The sound flag is lowered between the shots, so finding it raised again proves that the
        // second shot asked for its own sound.
        SoundManager::planeFlyByOn = false;
        frames(3);   // 0.1 s
        EXPECT_EQ(shots(gun), before + 2);
        EXPECT_EQ(gun.projectileCount, 0);
        EXPECT_FALSE(special->*row.request);
        EXPECT_TRUE(SoundManager::planeFlyByOn);
        // Ten more frames are over three times the gap between shots, enough for an unwanted third
        // one to appear.
        frames(10);
        EXPECT_EQ(shots(gun), before + 2) << "one request, two shots";
        EXPECT_EQ(shots(other), otherBefore) << "the other gun stays quiet";
    }
    expectNoContentFaults();
}

TEST_F(GunProjectileSpawner, ARequestRaisedDuringADoubleShotIsNotDoubled) {
    special->leftGun = true;
    frames(1);
    // The first shot is out and the second is due three frames after it, so both repeated requests
    // fall inside the gap. The second shot then lowers the flag, and the total stays at 2 rather
    // than growing to 4 or 6.
    special->leftGun = true;   // asked again while the double shot is under way
    frames(1);
    special->leftGun = true;
    frames(10);
    EXPECT_EQ(shots(*leftGun), 2);
    EXPECT_FALSE(special->leftGun) << "consumed by the running double shot";
}

}   // namespace effects_test
