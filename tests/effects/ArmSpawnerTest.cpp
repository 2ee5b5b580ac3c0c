// The fists' throwers, one check for both hands: one projectile per throw request of its own hand
// (exeLeft for the left fist, exeRight for the right), posed at the fist with the fighter's
// rotation and kept there, with the launch sound and this fighter's role for the flight; the
// other hand's request throws nothing from this fist.
#include <string>

#include "TestWorld.h"
#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "effects/LeftArmSpawner.h"
#include "effects/ProjectileScript.h"
#include "effects/RightArmSpawner.h"
#include "platform/Templates.h"

namespace effects_test {

// One hand: its spawner, its fist, its own throw request and the other hand's.
struct Hand {
    const char* fist;
    bool PlayerScript::*own;
    bool PlayerScript::*other;
};

class ArmSpawnerCheck : public WorldTest {
protected:
    template <typename Spawner>
    void expectOneProjectilePerThrow(const Hand& hand) {
        const std::string shotTemplate = std::string(hand.fist) + "TestShot";
        fc::Templates::add(shotTemplate, [](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
            auto& o = w.createObject("Shot", parent);
            o.transform().localPosition = fc::Vec3(5, 5, 5);   // its own stored place is overridden
            return o;
        });
        auto& fighterObj = world->createObject("Fighter");
        auto& fighter = fighterObj.addComponent<PlayerScript>();
        fighter.setEnabled(false);   // only its flags and rotation are used
        auto& fist = world->createObject(hand.fist, &fighterObj);
        fist.transform().localPosition = fc::Vec3(-1, 2, 0.5f);
        auto& spawner = fist.addComponent<Spawner>();
        spawner.whatToSpawn = fc::Templates::find(shotTemplate);
        world->begin();
        frames(1);
        EXPECT_EQ(spawner.playerstat.get(), &fighter);

        fighter.statusIs = 1;
        fighter.x = fc::eulerDegrees(0, 90, 0);
        fighter.*hand.other = true;   // the other hand's request is not this spawner's
        frames(1);
        EXPECT_TRUE(fist.children().empty());
        fighter.*hand.other = false;

        fighter.*hand.own = true;
        frames(1);
        ASSERT_EQ(fist.children().size(), 1u);
        const fc::GameObject& shot = *fist.children()[0];
        EXPECT_LT(glm::length(shot.transform().position() - fist.transform().position()), 1e-4f) << "at the fist";
        EXPECT_GT(std::abs(glm::dot(shot.transform().rotation(), fighter.x)), 0.9999f)
            << "posed with the fighter's rotation";
        EXPECT_FALSE(fighter.*hand.own);
        EXPECT_TRUE(SoundManager::projectileSoundOn);
        EXPECT_TRUE(SoundManager::SoundPlay);
        EXPECT_EQ(::ProjectileScript::ProjectileStatusNumber, 1);
        frames(5);
        EXPECT_EQ(fist.children().size(), 1u) << "one request, one projectile";
        expectNoContentFaults();
    }
};

// The suites carry the names of the classes under test.
class LeftArmSpawner : public ArmSpawnerCheck {};
class RightArmSpawner : public ArmSpawnerCheck {};

TEST_F(LeftArmSpawner, EachThrowRequestCreatesOneProjectileAtTheFist) {
    expectOneProjectilePerThrow<::LeftArmSpawner>({"FistL", &PlayerScript::exeLeft, &PlayerScript::exeRight});
}

TEST_F(RightArmSpawner, EachThrowRequestCreatesOneProjectileAtTheFist) {
    expectOneProjectilePerThrow<::RightArmSpawner>({"FistR", &PlayerScript::exeRight, &PlayerScript::exeLeft});
}

}   // namespace effects_test
