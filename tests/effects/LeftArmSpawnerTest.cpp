// The left fist's thrower: one projectile per exeLeft of its fighter, posed at the fist with the
// fighter's rotation and kept there, with the launch sound and this fighter's role for the flight.
#include "effects/LeftArmSpawner.h"

#include "TestWorld.h"
#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "platform/Templates.h"

namespace effects_test {

class LeftArmSpawner : public WorldTest {};

TEST_F(LeftArmSpawner, EachThrowRequestCreatesOneProjectileAtTheFist) {
    fc::Templates::add("LeftArmSpawnerTestShot", [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
        auto& o = w.createObject("Shot", parent);
        o.transform().localPosition = fc::Vec3(5, 5, 5);   // its own stored place is overridden
        return o;
    });
    auto& fighterObj = world->createObject("Fighter");
    auto& fighter = fighterObj.addComponent<PlayerScript>();
    fighter.setEnabled(false);   // only its flags and rotation are used
    auto& fist = world->createObject("FistL", &fighterObj);
    fist.transform().localPosition = fc::Vec3(-1, 2, 0.5f);
    auto& spawner = fist.addComponent<::LeftArmSpawner>();
    spawner.whatToSpawn = fc::Templates::find("LeftArmSpawnerTestShot");
    world->begin();
    frames(1);
    EXPECT_EQ(spawner.playerstat.get(), &fighter);

    fighter.statusIs = 1;
    fighter.x = fc::eulerDegrees(0, 90, 0);
    fighter.exeRight = true;   // the other hand's request is not this spawner's
    frames(1);
    EXPECT_TRUE(fist.children().empty());
    fighter.exeRight = false;

    fighter.exeLeft = true;
    frames(1);
    ASSERT_EQ(fist.children().size(), 1u);
    const fc::GameObject& shot = *fist.children()[0];
    EXPECT_LT(glm::length(shot.transform().position() - fist.transform().position()), 1e-4f) << "at the fist";
    EXPECT_GT(std::abs(glm::dot(shot.transform().rotation(), fighter.x)), 0.9999f) << "posed with the fighter's rotation";
    EXPECT_FALSE(fighter.exeLeft);
    EXPECT_TRUE(SoundManager::projectileSoundOn);
    EXPECT_TRUE(SoundManager::SoundPlay);
    EXPECT_EQ(::ProjectileScript::ProjectileStatusNumber, 1);
    frames(5);
    EXPECT_EQ(fist.children().size(), 1u) << "one request, one projectile";
    expectNoContentFaults();
}

}  // namespace effects_test
