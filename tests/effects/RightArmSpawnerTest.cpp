// The right fist's thrower: one projectile per exeRight of its fighter, posed at the fist with the
// fighter's rotation and kept there, with the launch sound and this fighter's role for the flight.
#include "effects/RightArmSpawner.h"

#include "TestWorld.h"
#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "platform/Templates.h"

namespace effects_test {

class RightArmSpawner : public WorldTest {};

TEST_F(RightArmSpawner, EachThrowRequestCreatesOneProjectileAtTheFist) {
    fc::Templates::add("RightArmSpawnerTestShot", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
        auto& o = w.createObject("Shot", parent);
        o.transform().localPosition = fc::Vec3(5, 5, 5);   // its own stored place is overridden
        return o;
    });
    auto& fighterObj = world->createObject("Fighter");
    auto& fighter = fighterObj.addComponent<PlayerScript>();
    fighter.setEnabled(false);   // only its flags and rotation are used
    auto& fist = world->createObject("FistR", &fighterObj);
    fist.transform().localPosition = fc::Vec3(-1, 2, 0.5f);
    auto& spawner = fist.addComponent<::RightArmSpawner>();
    spawner.whatToSpawn = fc::Templates::find("RightArmSpawnerTestShot");
    world->begin();
    frames(1);
    EXPECT_EQ(spawner.playerstat.get(), &fighter);

    fighter.statusIs = 1;
    fighter.x = fc::eulerDegrees(0, 90, 0);
    fighter.exeLeft = true;   // the other hand's request is not this spawner's
    frames(1);
    EXPECT_TRUE(fist.children().empty());
    fighter.exeLeft = false;

    fighter.exeRight = true;
    frames(1);
    ASSERT_EQ(fist.children().size(), 1u);
    const fc::GameObject& shot = *fist.children()[0];
    EXPECT_LT(glm::length(shot.transform().position() - fist.transform().position()), 1e-4f) << "at the fist";
    EXPECT_GT(std::abs(glm::dot(shot.transform().rotation(), fighter.x)), 0.9999f) << "posed with the fighter's rotation";
    EXPECT_FALSE(fighter.exeRight);
    EXPECT_TRUE(SoundManager::projectileSoundOn);
    EXPECT_TRUE(SoundManager::SoundPlay);
    EXPECT_EQ(::ProjectileScript::ProjectileStatusNumber, 1);
    frames(5);
    EXPECT_EQ(fist.children().size(), 1u) << "one request, one projectile";
    expectNoContentFaults();
}

}  // namespace effects_test
