// What each special-move member does differently from the plain special at the hand-back, the
// revives and its timed windows, on the real character templates.
#include <string>

#include "SpecialMembersFixture.h"
#include "app/SoundManager.h"
#include "battle/PlayerStat.h"
#include "content/SpecialMoments.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "selection/MainCharLocator.h"
#include "specials/FJSpecial.h"
#include "specials/GoreSpecialScript.h"
#include "specials/GunDartSpecialScript.h"
#include "specials/InsectBotSpecial.h"
#include "specials/ParkerSpecialScript.h"
#include "specials/PrimeSpecial.h"

namespace members_test {

// One character of each member, by pick.
constexpr int kOneOfEach[] = {0, 2, 6, 4, 7, 11, 34, 33, 32, 5, 28, 10, 17, 24, 3, 25};

struct HandBackRow {
    int role;
    bool (*handedBack)();
};

// Every member hands back for roles 1 to 3 as the plain special does; for the waiting enemy all
// but the plain and the bazooka special hand back as the enemy does; only the plain special
// writes the lost battle's line, and only the crimson gunman leaves the enemy's pose alone.
TEST_F(SpecialMove, EveryMemberHandsBackByRole) {
    using content::SpecialMember;
    standTheOthers();
    for (int pick : kOneOfEach) {
        const SpecialMember member = content::specialMember(pick);
        for (int role = 1; role <= 5; ++role) {
            SCOPED_TRACE(std::string(content::specialMemberName(member)) + " role " + std::to_string(role));
            PlayerScript::destroyPartner = false;   // the drone partner would leave
            fc::GameObject& c = stand(pick, role);
            HB::eCurrentHealth = 100;
            HB::pCurrentHealth = 0;   // a lost battle, to see the line
            HB::dieReasonP = PlayerDieReason::kDead;
            PT::prepareEnemyAttack = false;
            PT::backToPlayerAttack = false;
            HB::YouLosing = false;
            PlayerScript::destroyPartner = false;
            world->log().clearLines();
            auto* own = c.getComponent<fc::Animator>();
            own->play("Taunt");
            call(c, "SpecialEnd");
            const bool enemyEnd =
                role == 3 || (role == 4 && member != SpecialMember::Plain && member != SpecialMember::Gore);
            EXPECT_EQ(PT::prepareEnemyAttack, role == 1);
            EXPECT_EQ(PlayerScript::destroyPartner, role == 2);
            EXPECT_EQ(HB::YouLosing, enemyEnd);
            EXPECT_EQ(world->log().hasLine("You're WASTED"), enemyEnd && member == SpecialMember::Plain);
            if (enemyEnd) {
                EXPECT_EQ(own->isInState("idle"), member != SpecialMember::CG) << "the enemy stands again";
            }
            PlayerScript::destroyPartner = false;
            c.parent()->destroy();
            frames(1);
        }
    }
    expectNoContentFaults();
}

TEST_F(SpecialMove, ArmouredSpecialsReviveTheHeroAndStrengthenItsAttacks) {
    for (int pick : {5, 28}) {   // the iron special, the revealing special
        SCOPED_TRACE("pick " + std::to_string(pick));
        standTheOthers();
        fc::GameObject& hero = stand(pick, 1);
        HB::pCurrentHealth = 900;
        HB::playerHealth = 1000;
        MainCharLocator::ActivateHeadSpawner = false;
        call(hero, "Revive");
        EXPECT_EQ(HB::pCurrentHealth, 1400.0f) << "500 more, even past the maximum";
        EXPECT_TRUE(MainCharLocator::ActivateHeadSpawner);

        call(hero, "BeamOn");
        call(hero, "StarkMessing");
        call(hero, "InitialOn");
        HB::eCurrentHealth = 100;
        PlayerStat::bonusValue = 0;
        PlayerStat::addBonus = false;
        call(hero, "SpecialEnd");
        EXPECT_EQ(PlayerStat::bonusValue, 5);
        EXPECT_TRUE(PlayerStat::addBonus);
        EXPECT_FALSE(hero.findDescendant("SpeciumBeam")->activeSelf()) << "the beam goes at the end";
        EXPECT_FALSE(hero.findDescendant("Initial")->activeSelf());
        EXPECT_FALSE(hero.findDescendant("Initial2")->activeSelf());

        HB::gameEnds = true;   // a bonus still pending when the battle ends is dropped
        frames(1);
        EXPECT_EQ(PlayerStat::bonusValue, 0);
        EXPECT_FALSE(PlayerStat::addBonus);
        HB::gameEnds = false;
    }
    expectNoContentFaults();
}

TEST_F(SpecialMove, EnemyArmouredSpecialGivesNoBonusAndADummyStillSwitchesItsBeamOff) {
    standTheOthers();
    fc::GameObject& enemy = stand(5, 3);
    PlayerStat::addBonus = false;
    call(enemy, "SpecialEnd");
    EXPECT_FALSE(PlayerStat::addBonus);
    for (int pick : {5, 11, 32, 34}) {   // iron, ray, insect, ground: their beam goes even on a dummy
        SCOPED_TRACE("pick " + std::to_string(pick));
        fc::GameObject& dummy = stand(pick, 5);
        call(dummy, pick == 5 ? "BeamOn" : pick == 34 ? "BeamOn" : "N3BeamOn");
        call(dummy, "SpecialEnd");
        frames(1);
        for (const char* beam : {"SpeciumBeam", "N3BeamPlace", "InsectBeam", "GingaBeam"})
            if (fc::GameObject* b = dummy.findDescendant(beam)) {
                EXPECT_FALSE(b->activeSelf()) << beam;
            }
    }
    expectNoContentFaults();
}

// Flags that open a window close it on their own, after the time the move gives them.
TEST_F(SpecialMove, TimedWindowsCloseOnTime) {
    struct Row {
        const char* name;
        int pick;
        const char* operation;
        bool (*isOpen)(fc::GameObject&);
        int openFrames;   // at 30 frames a second
    };
    const Row rows[] = {
        {"planes go for three frame ends", 4, "DestroyPlanesNow",
         [](fc::GameObject& c) { return c.getComponent<ParkerSpecialScript>()->DestroyPlanes; }, 3},
        {"insect auras go for 0.1 s", 32, "AuraOff",
         [](fc::GameObject&) { return InsectBotSpecial::destroyInsectAura.get(); }, 3},
        {"prime swords go for 0.5 s", 24, "SwordOff", [](fc::GameObject&) { return PrimeSpecial::swordDestroy.get(); },
         15},
        {"gunman sword goes for 0.5 s", 3, "SwordOff",
         [](fc::GameObject&) { return GunDartSpecialScript::swordDestroy.get(); }, 15},
        {"gunman blasters go for 0.5 s", 3, "BlasterOff",
         [](fc::GameObject&) { return GunDartSpecialScript::blasterDestroy.get(); }, 15},
        {"fire hands go for 0.3 s", 10, "FireOff2", [](fc::GameObject&) { return !FJSpecial::fireTime.get(); }, 9},
    };
    standTheOthers();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fc::GameObject& c = stand(row.pick, 1);
        call(c, row.operation);
        EXPECT_TRUE(row.isOpen(c)) << "open at once";
        int open = 0;
        for (int f = 0; f < 40 && row.isOpen(c); ++f, ++open) frames(1);
        EXPECT_NEAR(open, row.openFrames, 1);
        EXPECT_FALSE(row.isOpen(c));
    }
    expectNoContentFaults();
}

TEST_F(SpecialMove, RandomRoarRoarsOnlyOnADrawOfThree) {
    standTheOthers();
    fc::GameObject& c = stand(2, 3);
    auto* gore = c.getComponent<GoreSpecialScript>();
    int roars = 0, threes = 0;
    for (int i = 0; i < 200; ++i) {
        SoundManager::roarSoundOn = false;
        call(c, "RandomRoar");
        EXPECT_GE(gore->randomRoaring, 1);
        EXPECT_LE(gore->randomRoaring, 4);
        threes += gore->randomRoaring == 3;
        roars += SoundManager::roarSoundOn.get();
    }
    EXPECT_EQ(roars, threes);
    EXPECT_GT(roars, 20);
    EXPECT_LT(roars, 90);
}

}   // namespace members_test
