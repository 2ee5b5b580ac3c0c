// The attack effect's spawner: each showing of its object creates one projectile there at the end
// of the frame, asks for the launch sound, lets the fighter's projectiles fly and hides the
// object a second later.
#include "effects/ProjectileSpawner.h"

#include "TestWorld.h"
#include "app/SoundManager.h"
#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "effects/ProjectileScript.h"
#include "platform/Render.h"
#include "platform/Templates.h"

namespace effects_test {

// Fixture with a fighter inside a container that holds its role number, and a hidden effect object
// below the fighter that carries the spawner. Showing the effect is the trigger; the tests then
// follow the shot, the static sound flags and the static role number frame by frame.
class ProjectileSpawner : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fc::Templates::add("ProjectileSpawnerTestShot", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
            return w.createObject("TestShot", parent);
        });
        auto& container = world->createObject("Container");
        // The role is set on the container, not on the fighter; the fighter's statusIs is expected
        // to have become 2 once the frames at the end of this setup have run.
        container.addComponent<CharStatusScript>().StatusNumber = 2;
        auto& fighterObj = world->createObject("Fighter", &container);
        fighterObj.addComponent<fc::MeshRenderer>();
        fighterObj.addComponent<PlayerStat>();
        fighter = &fighterObj.addComponent<PlayerScript>();
        fighter->meshObject = &fighterObj;
        effect = &world->createObject("AttackEffect", &fighterObj);
        // Hidden before the spawner is added and the world begins, so the first showing is the one
        // a test makes.
        effect->setActive(false);
        spawner = &effect->addComponent<::ProjectileSpawner>();
        spawner->projetileToSpawn = fc::Templates::find("ProjectileSpawnerTestShot");
        world->begin();
        frames(30);   // the fighter has its role by now
    }
    [[nodiscard]] int shotsUnder() const {
        int n = 0;
        // Counts by name, so other children of the effect would not be taken for shots; each match
        // adds 1.
        for (fc::GameObject* c : effect->children()) n += c->name == "TestShot";
        return n;
    }
    PlayerScript* fighter = nullptr;
    fc::GameObject* effect = nullptr;
    ::ProjectileSpawner* spawner = nullptr;
};

TEST_F(ProjectileSpawner, EachShowingThrowsOneProjectileAndHidesASecondLater) {
    ASSERT_EQ(fighter->statusIs, 2);
    // The second round shows that the spawner works again after it has hidden its object, not just
    // the first time.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // These statics outlive a round, so they are reset to keep the second round from passing
        // on values left by the first.
        SoundManager::projectileSoundOn = false;
        SoundManager::SoundPlay = false;
        ::ProjectileScript::ProjectileStatusNumber = 0;
        effect->setActive(true);
        // No frame has run since the showing, so the fighter must already be known when setActive
        // returns.
        EXPECT_EQ(spawner->playerstat.get(), fighter);
        EXPECT_EQ(shotsUnder(), 0) << "created at the end of the frame, not at once";
        frames(1);
        EXPECT_EQ(shotsUnder(), 1);
        EXPECT_TRUE(SoundManager::projectileSoundOn);
        EXPECT_TRUE(SoundManager::SoundPlay);
        EXPECT_EQ(::ProjectileScript::ProjectileStatusNumber, 2) << "the fighter's role";
        // The second counts from the throw at the end of the previous frame: 30 frames of 1/30 s
        // only just reach it, so the effect is still shown, and two more frames leave room for
        // rounding.
        frames(30);   // one second after the throw's frame
        EXPECT_TRUE(effect->activeSelf());
        frames(2);
        EXPECT_FALSE(effect->activeSelf()) << "hidden a second after the throw";
        EXPECT_EQ(shotsUnder(), 1) << "one projectile per showing";
        // Loops over a copy, so the effect's own child list may change while its shots are
        // destroyed. The frame after it lets the removal finish, and the next round counts from 0.
        for (fc::GameObject* c : std::vector<fc::GameObject*>(effect->children())) c->destroy();
        frames(1);
    }
    expectNoContentFaults();
}

TEST_F(ProjectileSpawner, HiddenBeforeTheEndOfTheFrameItThrowsNothing) {
    // Shown and hidden with no frame between, so the throw is still waiting for the end of the
    // frame when its object goes; neither a shot nor the role number may follow.
    effect->setActive(true);
    effect->setActive(false);
    frames(2);
    EXPECT_EQ(shotsUnder(), 0);
    EXPECT_EQ(::ProjectileScript::ProjectileStatusNumber, 0);
}

}   // namespace effects_test
