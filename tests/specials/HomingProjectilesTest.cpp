// The special moves' flying effects: where they fly by their owner's role, the hit they ask for
// when they arrive (the special-hit effect and the shake, or sparks) and their removal.
#include <string>

#include "TestWorld.h"
#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "battle/XTEMP.h"
#include "content/BattleLayout.h"
#include "specials/DB3BeamScript.h"
#include "specials/FJBeamScript.h"
#include "specials/FJSpecial.h"
#include "specials/GunDartSpecialScript.h"
#include "specials/GundartBeamScript.h"
#include "specials/N3Special.h"
#include "specials/NewGenProjectile.h"
#include "specials/ParkerProjectile.h"
#include "specials/THAProjectile.h"
#include "staging/PrefabSpaceScript.h"
#include "staging/TestShake.h"

namespace flight_test {

// Three aim points along the stage's depth, an owner fighter with a hand, and a frame counter.
class FlightStage : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        PrefabSpaceScript::enemyPlace = &point("enemyPlace", {2, 1, 0});
        PrefabSpaceScript::playerPlace = &point("playerPlace", {-2, 1, 0});
        PrefabSpaceScript::partnerPlace = &point("partnerPlace", {-3, 1, 1.4f});
        owner = &world->createObject("owner");
        owner->transform().localPosition = {-1, 1, 0};
        fighter = &owner->addComponent<PlayerScript>();
        fighter->setEnabled(false);   // only its role is read here
        world->begin();
    }
    fc::GameObject& point(const char* name, fc::Vec3 at) {
        auto& o = world->createObject(name);
        o.transform().localPosition = at;
        return o;
    }
    template <typename T>
    T& launch(fc::GameObject* parent, const char* name = "shot") {
        auto& o = world->createObject(name, parent);
        auto& t = o.addComponent<T>();
        t.depthAxis = content::kStageDepthAxis;
        return t;
    }
    // Frames until `shot` is gone (at most `limit`); counts the frames that raised the hit.
    int flyOut(fc::Ref<fc::GameObject> shot, int limit, int* hitFrames = nullptr) {
        int f = 0;
        for (; f < limit && shot; ++f) {
            XTEMP::specialEnemyHit = false;
            TestShake::boomShakeOn = false;
            XTEMP::SparksOn = false;
            frames(1);
            if (hitFrames && (XTEMP::specialEnemyHit || XTEMP::SparksOn)) ++*hitFrames;
        }
        return f;
    }
    fc::GameObject* owner = nullptr;
    PlayerScript* fighter = nullptr;
};

// one stage per class under test
class THAProjectile : public FlightStage {};
class ParkerProjectile : public FlightStage {};
class FJBeamScript : public FlightStage {};
class NewGenProjectile : public FlightStage {};

TEST_F(THAProjectile, FliesToTheTargetOfItsOwnersRoleAndAsksForTheHitUntilItGoes) {
    struct Row {
        int role;
        const char* target;
    };
    for (Row row : {Row{1, "enemyPlace"}, Row{2, "partnerPlace"}, Row{3, "playerPlace"}}) {
        SCOPED_TRACE("role " + std::to_string(row.role));
        fighter->statusIs = row.role;
        auto& shot = launch<::THAProjectile>(owner);
        fc::Ref<fc::GameObject> o = &shot.gameObject();
        frames(1);
        EXPECT_FALSE(shot.projectileReleased) << "held a moment at the hand";
        frames(14);
        ASSERT_TRUE(shot.projectileReleased);
        EXPECT_EQ(shot.Direction.get(), world->find(row.target));
        EXPECT_EQ(o->parent(), nullptr) << "it leaves the hand";
        int hits = 0;
        const int flew = flyOut(o, 120, &hits);
        EXPECT_LT(flew, 120) << "it arrives and goes";
        EXPECT_GE(hits, 1);
        EXPECT_LE(hits, 5) << "asked for until it is gone, about 0.1 s";
    }
    expectNoContentFaults();
}

TEST_F(THAProjectile, OfTheWaitingEnemyKeepsItsTarget) {
    fighter->statusIs = 2;
    auto& shot = launch<::THAProjectile>(owner);
    frames(2);
    fighter->statusIs = 4;
    frames(2);
    EXPECT_EQ(shot.Direction.get(), world->find("partnerPlace"));
}

TEST_F(ParkerProjectile, LevelWithTheTargetNeverHitsAndGoesByItsCapButTheRayHits) {
    // released level with the enemy in depth: the shot closes in sideways and never counts a hit
    auto& level = point("level", {2, 1, 5});
    auto& shot = launch<::ParkerProjectile>(&level);
    fc::Ref<fc::GameObject> o = &shot.gameObject();
    int hits = 0;
    const int flew = flyOut(o, 200, &hits);
    EXPECT_NEAR(flew, 90 + 8, 4) << "the plane goes by its 3 s cap";
    EXPECT_EQ(hits, 1) << "with the cap's sparks only";

    auto& rayHolder = point("rayHolder", {2, 1, 5});
    auto& ray = launch<::DB3BeamScript>(&rayHolder);
    fc::Ref<fc::GameObject> r = &ray.gameObject();
    frames(1);
    N3Special::letGoBeam = true;
    hits = 0;
    EXPECT_LT(flyOut(r, 60, &hits), 60) << "the ray hits level with its target";
    EXPECT_GE(hits, 1);
}

// The FireJack beam detaches by itself and waits; the ray and the blaster ray stay in their
// holder until their release. All three fly to the enemy whoever fires them, and each FireJack
// release sends one beam.
TEST_F(FJBeamScript, BeamsAndRaysFlyToTheEnemyWhenReleasedWhoeverFires) {
    fighter->statusIs = 3;   // fired by the enemy: still at the enemy's place
    auto& fj1 = launch<::FJBeamScript>(owner, "fj1");
    auto& fj2 = launch<::FJBeamScript>(owner, "fj2");
    auto& ray = launch<::GundartBeamScript>(owner, "blasterRay");
    frames(8);
    EXPECT_EQ(fj1.gameObject().parent(), nullptr) << "the FireJack beam leaves the hands";
    EXPECT_EQ(ray.gameObject().parent(), owner) << "the blaster ray waits in the hand";
    EXPECT_FALSE(fj1.flytowardHit || fj2.flytowardHit);

    FJSpecial::letGoBeam = true;
    frames(1);
    EXPECT_NE(fj1.flytowardHit, fj2.flytowardHit) << "one release, one beam";
    EXPECT_FALSE(FJSpecial::letGoBeam);

    GunDartSpecialScript::letGoBeam = true;
    frames(1);
    EXPECT_TRUE(ray.flytowardHit);
    EXPECT_EQ(ray.gameObject().parent(), nullptr);
    frames(6);
    EXPECT_FALSE(GunDartSpecialScript::letGoBeam) << "the release closes a frame end and 0.1 s later";
    EXPECT_EQ(ray.Direction.get(), world->find("enemyPlace"));
    fc::Ref<fc::GameObject> flying = fj1.flytowardHit ? &fj1.gameObject() : &fj2.gameObject();
    fc::Ref<fc::GameObject> r = &ray.gameObject();
    EXPECT_LT(flyOut(flying, 120), 120);
    EXPECT_LT(flyOut(r, 120), 120);
    expectNoContentFaults();
}

TEST_F(NewGenProjectile, GrowsShowsItsViewerAndCrawlsInSlowMode) {
    auto& shot = launch<::NewGenProjectile>(owner);
    auto& viewer = world->createObject("viewer", &shot.gameObject());
    viewer.setActive(false);
    shot.Viewer = &viewer;
    shot.Checker = true;
    frames(6);
    EXPECT_EQ(shot.gameObject().parent(), nullptr) << "it leaves at once";
    EXPECT_EQ(shot.transform().localScale, fc::Vec3(100));
    EXPECT_TRUE(viewer.activeSelf());
    EXPECT_EQ(shot.ProjectileSpeed, 0.1f);
    const float before = glm::distance(shot.transform().position(), fc::Vec3(2, 1, 0));
    frames(30);
    const float after = glm::distance(shot.transform().position(), fc::Vec3(2, 1, 0));
    EXPECT_LT(after, before);
    EXPECT_GT(after, before * 0.85f) << "crawling";
}

}   // namespace flight_test
