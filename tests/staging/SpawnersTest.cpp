// The fighter and stage spawners: their rotation rules, one spawn per request, the second
// enemy's replacement, the stage's placement and removal, the background spawners.
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "platform/Templates.h"
#include "selection/CharSpaceScript.h"
#include "staging/BackGroundSpawn.h"
#include "staging/ChamberSpawner.h"
#include "staging/PartnerStillCloserStage.h"
#include "staging/SpawnerA.h"
#include "staging/SpawnerB.h"
#include "staging/SpawnerC.h"
#include "staging/SpawnerD.h"
#include "staging/SpawnerParticle.h"
#include "staging/StageDestroy.h"
#include "staging/StageSpawn.h"

namespace staging_test {

// A template that is one object, with statistics of the given health.
fc::TemplateRef fighterTemplate(const std::string& name, float health) {
    // The registry is asked first, so the first call for a name fixes its health and later calls
    // only look the template up. Use a new name for a fighter with another health.
    if (!fc::Templates::find(name))
        fc::Templates::add(name, [name, health](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
            // Runs at each spawn, after fighterTemplate has returned, so name and health are
            // captured by value.
            fc::GameObject& o = w.createObject(name, parent);
            o.addComponent<PlayerStat>().Health = health;
            return o;
        });
    return fc::Templates::find(name);
}

fc::TemplateRef stageTemplate() {
    // One shared name, so every test here that wants a stage gets the same registered template.
    // Its StageDestroy component lets the spawned stage take itself away.
    const std::string name = "spawner test stage";
    if (!fc::Templates::find(name))
        fc::Templates::add(name, [name](fc::World& w, fc::GameObject* parent) -> fc::GameObject& {
            fc::GameObject& o = w.createObject(name, parent);
            o.addComponent<StageDestroy>();
            return o;
        });
    return fc::Templates::find(name);
}

// A container turned about y and tilted a little, placed away from the origin.
fc::GameObject& container(fc::World& w, const char* name) {
    fc::GameObject& o = w.createObject(name);
    o.transform().localPosition = fc::Vec3(-2, 0, 1);
    // The raw length is sqrt(0.94), about 0.97, so normalizing gives roughly w 0.825, x 0.103, y
    // 0.516, z 0.206. All four differ and none is zero, so a spawner that swaps or drops a
    // component gives a different rotation.
    o.transform().localRotation = glm::normalize(fc::Quat(0.8f, 0.1f, 0.5f, 0.2f));   // w, x, y, z
    return o;
}

void expectRotation(const fc::Quat& actual, fc::Quat expected) {
    // Callers pass mixed components that need not have unit length, and the dot product below is
    // the cosine of half the angle between the two only for unit quaternions. The tolerance of
    // 1e-4 lets through about 1.6 degrees.
    expected = glm::normalize(expected);
    // q and -q are the same rotation
    EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0f, 1e-4f);
}

// The fixture shares its name with the component, so in this namespace the plain name means the
// fixture and the component needs the leading ::. The other fixtures follow the same pattern.
class SpawnerA : public WorldTest {};

TEST_F(SpawnerA, SpawnsTheMainHeroOnceTurnedHalfRoundUnderItsContainer) {
    fc::GameObject& box = container(*world, "MainCharContainer");
    auto& spawner = box.addComponent<::SpawnerA>();
    world->begin();
    CharSpaceScript::mainChar = fighterTemplate("hero", 1000);
    ::SpawnerA::spawningMainChar = true;
    ::SpawnerA::spawningMainChar = true;
    // Both requests were raised before this frame and set the same flag, so they must come out as
    // one spawn.
    frames(1);
    ASSERT_EQ(box.children().size(), 1u);
    EXPECT_FALSE(::SpawnerA::spawningMainChar);
    EXPECT_EQ(spawner.charPrefab, fighterTemplate("hero", 1000));
    const fc::Quat own = box.transform().rotation();
    // The rule writes 180 straight into the y component. Normalized, (0.825, 0.103, 180, 0.206) is
    // about (0.005, 0.001, 1, 0.001), practically a half turn about y with next to nothing left of
    // the container's tilt.
    expectRotation(box.children()[0]->transform().rotation(), fc::Quat(own.w, own.x, 180, own.z));
    EXPECT_NEAR(fc::distance(box.children()[0]->transform().position(), box.transform().position()), 0, 1e-4f);
    // Idle frames without a new request: a spawner that failed to clear its flag would add a child
    // in each of them.
    frames(3);
    EXPECT_EQ(box.children().size(), 1u) << "one spawn per request";
}

class SpawnerB : public WorldTest {};

TEST_F(SpawnerB, SpawnsThePartnerWithItsFixedTurn) {
    fc::GameObject& box = container(*world, "PartnerContainer");
    auto& spawner = box.addComponent<::SpawnerB>();
    world->begin();
    CharSpaceScript::partnerChar = fighterTemplate("partner", 900);
    ::SpawnerB::spawningPartner = true;
    frames(2);
    ASSERT_EQ(box.children().size(), 1u);
    EXPECT_EQ(spawner.spawnPartner, fighterTemplate("partner", 900));
    const fc::Quat own = box.transform().rotation();
    // w and y are fixed and form a unit pair by themselves, a turn of about 130 degrees about y.
    // The container adds only its x and z, so its own turn about y has no influence.
    expectRotation(box.children()[0]->transform().rotation(), fc::Quat(0.4251475f, own.x, 0.9051241f, own.z));
}

class SpawnerC : public WorldTest {
protected:
    // Each test of this fixture starts with the first enemy already standing in the container. The
    // second enemy's template is set here too, although it belongs to SpawnerD, because SpawnerC
    // takes the replacement from there.
    void SetUp() override {
        WorldTest::SetUp();
        box = &container(*world, "EnemyContainer");
        box->addComponent<::SpawnerC>();
        world->begin();
        ::SpawnerC::spawnEnemy1 = fighterTemplate("first enemy", 1200);
        ::SpawnerD::spawnEnemy2 = fighterTemplate("second enemy", 1500);
        ::SpawnerC::spawningEnemy = true;
        frames(1);
    }
    // Points to an object created in the world of the current test, so it is set anew in SetUp.
    fc::GameObject* box = nullptr;
};

TEST_F(SpawnerC, SpawnsTheFirstEnemyWithoutItsContainersTurnAboutY) {
    ASSERT_EQ(box->children().size(), 1u);
    EXPECT_EQ(box->children()[0]->name, "first enemy");
    const fc::Quat own = box->transform().rotation();
    // Only y is dropped: (0.825, 0.103, 0, 0.206) normalizes to about (0.963, 0.120, 0, 0.241),
    // which keeps the tilt.
    expectRotation(box->children()[0]->transform().rotation(), fc::Quat(own.w, own.x, 0, own.z));
    EXPECT_FALSE(::SpawnerC::spawningEnemy);
}

TEST_F(SpawnerC, TheSecondEnemyReplacesTheFirstWithItsOwnHealthAndAnEmptyGauge) {
    // A Ref turns false once its object is gone, so it can still be asked after the replacement,
    // where a raw pointer would dangle.
    fc::Ref<fc::GameObject> first = box->children()[0];
    // A beaten enemy's health and a partly filled gauge, both different from the values expected
    // afterwards, so the replacement has to write each of them.
    HealthBarScript::eCurrentHealth = 0;
    HealthBarScript::enemyGauge = 80;
    ::SpawnerC::spawningEnemyAgain = true;
    frames(1);
    EXPECT_FALSE(first) << "the first enemy is gone";
    ASSERT_EQ(box->children().size(), 1u);
    EXPECT_EQ(box->children()[0]->name, "second enemy");
    EXPECT_EQ(HealthBarScript::eCurrentHealth, 1500.0f) << "its own template health, not doubled";
    EXPECT_EQ(HealthBarScript::enemyGauge, 0.0f);
    EXPECT_FALSE(::SpawnerC::spawningEnemyAgain);
}

TEST_F(SpawnerC, ReplacesAFirstEnemyThatIsAlreadyOnItsWayOut) {
    fc::Ref<fc::GameObject> first = box->children()[0];
    // The object has been told to go before the spawner sees the request. The replacement must
    // cope with that and still end with exactly one child and the new enemy's health.
    first->destroy();   // its own statistics asked first
    ::SpawnerC::spawningEnemyAgain = true;
    frames(1);
    EXPECT_FALSE(first);
    ASSERT_EQ(box->children().size(), 1u);
    EXPECT_EQ(box->children()[0]->name, "second enemy");
    EXPECT_EQ(HealthBarScript::eCurrentHealth, 1500.0f);
}

class SpawnerD : public WorldTest {};

TEST_F(SpawnerD, SpawnsTheSecondEnemyOnceAndPublishesIt) {
    fc::GameObject& box = container(*world, "Enemy2Container");
    box.addComponent<::SpawnerD>();
    world->begin();
    ::SpawnerD::spawnEnemy2 = fighterTemplate("second enemy", 1500);
    ::SpawnerD::spawningEnemy2 = true;
    ::SpawnerD::spawningEnemy2 = true;
    frames(2);
    ASSERT_EQ(box.children().size(), 1u);
    // The first get() reads the static, the second takes the raw pointer out of the reference it
    // holds. The published object must be the spawned instance, not the template.
    EXPECT_EQ(CharSpaceScript::enemy2Char.get().get(), box.children()[0]);
    const fc::Quat own = box.transform().rotation();
    expectRotation(box.children()[0]->transform().rotation(), fc::Quat(own.w, own.x, 0, own.z));
}

class StageSpawn : public WorldTest {};

TEST_F(StageSpawn, SpawnsTheStageOnceAndPullsItBackWhileAViewWantsItCloser) {
    fc::GameObject& spawner = world->createObject("StageSpawner");
    spawner.addComponent<::StageSpawn>();
    fc::GameObject& view = world->createObject("PartnerView");
    view.addComponent<PartnerStillCloserStage>();
    // Switched off before the world begins, so the stage is first seen at its normal place with no
    // view pulling at it.
    view.setActive(false);
    world->begin();
    ::StageSpawn::StagePrefab = stageTemplate();
    ::StageSpawn::spawningStage = true;
    ::StageSpawn::spawningStage = true;
    frames(2);
    ASSERT_EQ(spawner.children().size(), 1u);
    fc::GameObject* stage = spawner.children()[0];
    EXPECT_EQ(stage->transform().position(), fc::Vec3(0, 0, 0));

    // The same stage object is moved, not spawned again: z goes from 0 to -9 within one frame of
    // the view coming on, and back to 0 within one frame of it going off.
    view.setActive(true);
    frames(1);
    EXPECT_EQ(stage->transform().position(), fc::Vec3(0, 0, -9));
    view.setActive(false);
    frames(1);
    EXPECT_EQ(stage->transform().position(), fc::Vec3(0, 0, 0));
}

class StageDestroy : public WorldTest {};

TEST_F(StageDestroy, TheStageGoesAFifthOfASecondAfterTheFightersAreCleared) {
    fc::GameObject* stage = world->instantiate(stageTemplate()->name);
    world->begin();
    fc::Ref<fc::GameObject> ref = stage;
    frames(2);
    HealthBarScript::DestroyPrefChar = true;
    // The delay of 0.2 s is six frames of 1/30 s. The checks stand at five frames (0.167 s) and
    // seven (0.233 s), so rounding at the sixth cannot decide the result.
    frames(5);   // 5 frames: 0.167 s
    EXPECT_TRUE(ref);
    frames(2);
    EXPECT_FALSE(ref);
}

class ChamberSpawner : public WorldTest {};

TEST_F(ChamberSpawner, EveryActivationAddsAnotherCopyOfItsBackground) {
    fc::GameObject& holder = world->createObject("ChamberSpawner");
    // Starts at half size so that the reset to full scale, checked below, is visible.
    holder.transform().localScale = fc::Vec3(0.5f);
    auto& spawner = holder.addComponent<::ChamberSpawner>();
    spawner.BackGround = stageTemplate();
    world->begin();
    EXPECT_EQ(holder.children().size(), 0u);
    frames(4);
    EXPECT_EQ(holder.children().size(), 1u);
    EXPECT_EQ(holder.transform().localScale, fc::Vec3(1));
    // Switching off leaves the first copy in place, so the next activation brings the count to
    // two. Copies pile up with each activation.
    holder.setActive(false);
    frames(1);
    holder.setActive(true);
    frames(4);
    EXPECT_EQ(holder.children().size(), 2u);
}

class BackGroundSpawn : public WorldTest {};

TEST_F(BackGroundSpawn, AddsItsSceneryOnceThreeSecondsIn) {
    fc::GameObject& holder = world->createObject("Backdrop");
    auto& spawner = holder.addComponent<::BackGroundSpawn>();
    spawner.BackGround = stageTemplate();
    EXPECT_EQ(spawner.timeToSpawn, 3.0f);
    world->begin();
    // Three seconds are 90 frames. The checks at 85 frames (2.83 s) and 95 (3.17 s) stay clear of
    // the edge.
    frames(85);
    EXPECT_EQ(holder.children().size(), 0u);
    frames(10);
    EXPECT_EQ(holder.children().size(), 1u);
    holder.setActive(false);
    holder.setActive(true);
    // 100 frames are 3.33 s, longer than the whole delay, so a timer started again by the
    // reactivation would have added a second copy by now.
    frames(100);
    EXPECT_EQ(holder.children().size(), 1u) << "only on creation";
}

class SpawnerParticle : public WorldTest {};

TEST_F(SpawnerParticle, SpawnsBothLayersOnActivationOnly) {
    fc::GameObject& holder = world->createObject("Particles");
    auto& spawner = holder.addComponent<::SpawnerParticle>();
    // The layers need only a name to be told apart; the health of 1 plays no part.
    spawner.SpaceParticleA = fighterTemplate("layer A", 1);
    spawner.SpaceParticleB = fighterTemplate("layer B", 1);
    world->begin();
    // Nobody has set the flag here: the activation raises the request itself, and the next frame
    // serves and clears it.
    EXPECT_TRUE(::SpawnerParticle::spawnSpaceParticle);
    frames(1);
    ASSERT_EQ(holder.children().size(), 2u);
    EXPECT_EQ(holder.children()[0]->name, "layer A");
    EXPECT_EQ(holder.children()[1]->name, "layer B");
    EXPECT_FALSE(::SpawnerParticle::spawnSpaceParticle);
    ::SpawnerParticle::spawnSpaceParticle = true;   // the hub asks again while both are there
    frames(2);
    EXPECT_EQ(holder.children().size(), 2u);
}

}   // namespace staging_test
