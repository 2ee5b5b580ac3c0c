// Fighter statistics: the attack values at activation, the values each role publishes and when,
// the type advantage over every pair of types, the damage of a hit by button and combo step, and
// the enemy's values by the number of enemies.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterStage.h"
#include "app/SoundManager.h"
#include "battle/HealthBarScript.h"
#include "battle/XTEMP.h"
#include "platform/Random.h"
#include "selection/CharSpaceScript.h"
#include "staging/CamShaker.h"
#include "staging/PartnerShakeCam.h"

using fightertest::Fighter;
using fightertest::Stage;

namespace {

// A fresh character of type `type` against `enemyType`; its BonusCase and bonus after one hit.
struct Matchup {
    // 0 is a neutral pairing, 1 an advantage for the attacker and 2 a disadvantage. The 7 set
    // before the hit lies outside these, so finding it afterwards proves that nothing was written.
    int bonusCase;
    float bonus;
};
// Every call uses a fresh stage, because a neutral hit leaves an earlier bonus standing and would
// otherwise report the one from the previous pair. The bonus is a tenth of the punch, so a punch
// of 20 gives 2 or -2.
Matchup hitWithTypes(int type, int enemyType) {
    Stage s;
    Fighter& f = s.fighter(1);   // the main hero: the marker shows its match-up
    f.stat->punch = 20;
    f.stat->Type = type;
    s.begin();
    s.settle();
    PlayerStat::enemyType = enemyType;
    PlayerStat::BonusCase = 7;   // stands for "untouched"
    f.stat->getReaction();
    return {PlayerStat::BonusCase, f.stat->bonusDamageValue()};
}

}   // namespace

TEST(PlayerStat, TypeAdvantageOverEveryPairOfTypes) {
    // 1 beats 2, 2 beats 3, 3 beats 1; 4 and 5 beat each other; the two groups are neutral.
    const int kExpected[5][5] = {
        // enemy: 1  2  3  4  5
        {0, 1, 2, 0, 0},   // type 1
        {2, 0, 1, 0, 0},   // type 2
        {1, 2, 0, 0, 0},   // type 3
        {0, 0, 0, 0, 1},   // type 4
        {0, 0, 0, 1, 0},   // type 5
    };
    for (int t = 1; t <= 5; ++t) {
        for (int e = 1; e <= 5; ++e) {
            SCOPED_TRACE("type " + std::to_string(t) + " against " + std::to_string(e));
            const Matchup m = hitWithTypes(t, e);
            // Types count from 1 and the table from 0. Type 1 against enemy type 3 reads row 0,
            // column 2, which holds 2: a disadvantage, so a bonus of -2.
            const int expected = kExpected[t - 1][e - 1];
            EXPECT_EQ(m.bonusCase, expected);
            EXPECT_FLOAT_EQ(m.bonus, expected == 1 ? 2.0f : expected == 2 ? -2.0f : 0.0f);
        }
    }
}

// The partner, the enemies and the dummies work out their own bonus but leave the marker's case
// to the main hero.
TEST(PlayerStat, OnlyTheMainHerosMatchUpSetsTheBonusCase) {
    // Every role from 0 to 6 except the main hero's 1.
    for (int role : {0, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE("role " + std::to_string(role));
        Stage s;
        Fighter& f = s.fighter(role);
        f.stat->punch = 20;
        f.stat->Type = 1;
        // the waiting second enemy leaves the stage once an attack phase runs; with no battle
        // phase it stays to be asked
        PlayerTurnScript::playState = PlayState::kNoBattle;
        s.begin();
        s.settle();
        // This has to stop the test rather than just record a failure, because the lines below use
        // the fighter's statistics, which are gone if the fighter has left the stage.
        ASSERT_TRUE(f.container->findChild("fighter")) << "the fighter must still stand";
        PlayerStat::enemyType = 2;
        PlayerStat::BonusCase = 7;
        f.stat->getReaction();
        EXPECT_EQ(PlayerStat::BonusCase, 7);
        // The bonus is worked out as for the hero, a tenth of 20, even though the shared case
        // still reads 7.
        EXPECT_FLOAT_EQ(f.stat->bonusDamageValue(), 2);
    }
}

// One type out of range is enough, on either side: {1, 0} and {3, 6} have a valid attacker, {0, 1}
// and {6, 2} a valid enemy. Such a pair is not treated as neutral, which would have set the case
// to 0.
TEST(PlayerStat, TypesOutsideOneToFiveChangeNothing) {
    struct Row {
        int type, enemyType;
    } rows[] = {{0, 1}, {6, 2}, {-1, 4}, {0, 0}, {7, 7}, {1, 0}, {3, 6}, {5, -2}};
    for (const Row& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type) + " against " + std::to_string(r.enemyType));
        const Matchup m = hitWithTypes(r.type, r.enemyType);
        EXPECT_EQ(m.bonusCase, 7);
        EXPECT_FLOAT_EQ(m.bonus, 0);
    }
}

// A neutral pairing resets the case but not the bonus. Type 4 against 5 gives 30 / 10 = 3, and the
// later hit against type 1 sets the case to 0 while the 3 stays. A case of 0 therefore does not
// mean that the bonus is 0.
TEST(PlayerStat, NeutralMatchupKeepsTheEarlierBonus) {
    Stage s;
    Fighter& f = s.fighter(1);
    f.stat->punch = 30;
    f.stat->Type = 4;
    s.begin();
    s.settle();
    PlayerStat::enemyType = 5;
    f.stat->getReaction();
    EXPECT_EQ(PlayerStat::BonusCase, 1);
    PlayerStat::enemyType = 1;   // across the groups: neutral
    f.stat->getReaction();
    EXPECT_EQ(PlayerStat::BonusCase, 0);
    EXPECT_FLOAT_EQ(f.stat->bonusDamageValue(), 3);
}

// Levels below 2 are lifted to 2 and higher ones are kept. The merge bonus is added to all three
// attacks whatever the role, for example 10 + 4.5 = 14.5 for the punch. No frame runs after
// begin(), so all this must already be done on activation.
TEST(PlayerStat, ActivationRaisesLowLevelsAndAddsTheMergeBonusToEveryone) {
    struct Row {
        int role, level, expectedLevel;
    } rows[] = {{1, 1, 2}, {3, 0, 2}, {2, 2, 2}, {4, 3, 3}, {1, 7, 7}};
    for (const Row& r : rows) {
        SCOPED_TRACE("role " + std::to_string(r.role) + " level " + std::to_string(r.level));
        Stage s;
        CharSpaceScript::mergeBonusAttack = 4.5f;
        Fighter& f = s.fighter(r.role);
        f.stat->LevelofChar = r.level;
        f.stat->punch = 10;
        f.stat->kick = 11;
        f.stat->energy = 12;
        s.begin();
        EXPECT_EQ(f.stat->LevelofChar, r.expectedLevel);
        EXPECT_FLOAT_EQ(f.stat->punchAttackValue(), 14.5f);
        EXPECT_FLOAT_EQ(f.stat->kickAttackValue(), 15.5f);
        EXPECT_FLOAT_EQ(f.stat->energyAttackValue(), 16.5f);
    }
}

TEST(PlayerStat, RoleIsLearnedAfterPointFourSecondsAndPublishedPointTwoLater) {
    Stage s;
    CharSpaceScript::bonusSpeed = 1;
    CharSpaceScript::bonusSpecial = 3;
    Fighter& f = s.fighter(1, "Hero");
    f.stat->Speed = 6;
    f.stat->LevelofChar = 4;
    f.stat->Special = 80;
    s.begin();
    s.frames(10);   // 0.33 s
    EXPECT_EQ(f.script->statusIs, 0);
    EXPECT_EQ(f.stat->role(), 0);
    s.frames(4);   // 0.47 s
    EXPECT_EQ(f.script->statusIs, 1);
    EXPECT_EQ(f.stat->role(), 1);
    s.frames(2);   // 0.53 s
    EXPECT_FALSE(f.stat->updateStat);
    EXPECT_EQ(PlayerStat::playerName.get(), "");
    EXPECT_FALSE(HealthBarScript::fighterPublished);
    // Still the value from before publishing; the hero's own figure replaces it below.
    EXPECT_FLOAT_EQ(PlayerTurnScript::mainTimer, 5);
    s.frames(7);   // 0.77 s
    EXPECT_EQ(PlayerStat::playerName.get(), "Hero");
    EXPECT_TRUE(HealthBarScript::fighterPublished);   // the health bars take the hero's values
    // With level 4 and speed 6 this is 2 + 1.5 + 2.5 + 1 = 7.
    EXPECT_FLOAT_EQ(PlayerStat::rateOfGaugeP, 4 * 0.5f + 6 * 0.25f + 2.5f + 1);
    EXPECT_FLOAT_EQ(PlayerTurnScript::mainTimer, 7 + 6);
    // The hero's Special of 80 plus the bonusSpecial of 3.
    EXPECT_FLOAT_EQ(PlayerStat::specialEnemyDamage, 83);
    EXPECT_FLOAT_EQ(PlayerStat::playerSpeed, 6);
    s.frames(3);
    EXPECT_FALSE(f.stat->updateStat);
}

// The published values are class-wide, so each row also checks that a role leaves the other roles'
// fields at their initial values.
TEST(PlayerStat, EachRolePublishesItsOwnValues) {
    struct Row {
        const char* name;
        int role;
    } rows[] = {{"partner", 2}, {"waiting enemy", 4}, {"main dummy", 5}, {"partner dummy", 6}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stage s;
        PlayerTurnScript::playState = PlayState::kNoBattle;   // before the battle proper, the waiting enemy stays
        Fighter& f = s.fighter(r.role, "Zed");
        f.stat->punch = 10;
        f.stat->kick = 11;
        f.stat->energy = 12;
        f.stat->Special = 50;
        f.stat->Speed = 6;
        f.stat->canMeetWizard = false;
        s.begin();
        s.settle();
        // Twice the punch plus the other two attacks: 10 * 2 + 11 + 12 = 43. There is no type
        // bonus here.
        EXPECT_FLOAT_EQ(PlayerStat::comDamagePartner, r.role == 2 ? 43.0f : 0.0f);
        EXPECT_FLOAT_EQ(PlayerStat::comSpecialDamagePartner, r.role == 2 ? 10.0f : 0.0f);
        EXPECT_FLOAT_EQ(PlayerStat::partnerFillingTime, r.role == 2 ? 72.0f : 0.0f);
        EXPECT_EQ(PlayerStat::partnerName.get(), r.role == 2 ? "Zed" : "");
        EXPECT_EQ(PlayerStat::enemy2Name.get(), r.role == 4 ? "Zed" : "");
        // canMeetWizard is false in every row, yet only the main dummy (role 5) turns
        // canBeUpgraded off.
        EXPECT_EQ(CharSpaceScript::canBeUpgraded.get(), r.role != 5);
        EXPECT_EQ(PlayerStat::playerName.get(), "");
        EXPECT_FLOAT_EQ(PlayerStat::comDamageEnemy, 0);
        // of these, only the waiting enemy is in the health bars (its portrait)
        EXPECT_EQ(HealthBarScript::fighterPublished.get(), r.role == 4);
    }
}

// The factor depends on the number of enemies: 2 when there are two, 3 when there is one. The sums
// are 35.7 * 2 = 71.4, cut to 71, and 36.7 * 3 = 110.1, cut to 110. With other counts the damage
// keeps the 1 set below, which shows that it was not written.
TEST(PlayerStat, EnemyValuesByEnemyCount) {
    struct Row {
        int enemies;
        float damage, special, rate;
    } rows[] = {
        // attacks 10 + 11 + 12.7, bonus 1 (type 1 against 2), level 3, special 50
        {2, 71, 52, 4},       // trunc((33.7 + 2) * 2)
        {1, 110, 53, 5.5f},   // trunc((33.7 + 3) * 3)
        {3, 1, 0, 0},         // nothing published
        {0, 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.enemies) + " enemies");
        Stage s;
        CharSpaceScript::EnemyTotalNumber = r.enemies;
        Fighter& f = s.fighter(3, "Brute");
        f.stat->punch = 10;
        f.stat->kick = 11;
        f.stat->energy = 12.7f;
        f.stat->Special = 50;
        f.stat->Type = 1;
        s.begin();
        // Already published (so the frame update leaves it), against a type-2 hero.
        PlayerStat::comDamageEnemy = 1;
        // Must be set before settling, because the bonus is worked out from it when the enemy
        // publishes, and the enemy then overwrites it with its own type.
        PlayerStat::enemyType = 2;
        s.settle();
        EXPECT_FLOAT_EQ(PlayerStat::comDamageEnemy, r.damage);
        EXPECT_FLOAT_EQ(PlayerStat::comSpecialDamageEnemy, r.special);
        EXPECT_FLOAT_EQ(PlayerStat::rateOfGaugeE, r.rate);
        // The type, level and name are published for every count, including 0 and 3, where the
        // damage figures are not.
        EXPECT_EQ(PlayerStat::enemyType, 1);
        EXPECT_EQ(PlayerStat::enemyLevel, 3);
        EXPECT_EQ(PlayerStat::enemy1Name.get(), "Brute");
    }
}

// A comDamageEnemy of 0 is the signal to publish. One frame is enough, without the delay that
// follows activation, and the name is read afresh, so "Second" appears although the same fighter
// stands there.
TEST(PlayerStat, ClearedEnemyDamageMakesTheCurrentEnemyPublishAgain) {
    Stage s;
    CharSpaceScript::EnemyTotalNumber = 1;
    Fighter& f = s.fighter(3, "First");
    f.stat->punch = 10;
    f.stat->kick = 10;
    f.stat->energy = 10.5f;
    s.begin();
    s.settle();
    EXPECT_FLOAT_EQ(PlayerStat::comDamageEnemy, 91);   // trunc(30.5 * 3)
    PlayerStat::comDamageEnemy = 0;
    PlayerStat::enemy1Name = "";
    HealthBarScript::fighterPublished = false;
    f.stat->Name = "Second";
    s.frames(1);
    EXPECT_FLOAT_EQ(PlayerStat::comDamageEnemy, 91);
    EXPECT_EQ(PlayerStat::enemy1Name.get(), "Second");
    EXPECT_TRUE(HealthBarScript::fighterPublished);
}

TEST(PlayerStat, BeatenAndWaitingEnemiesLeaveWhenAsked) {
    Stage s;
    PlayerTurnScript::playState = PlayState::kNoBattle;   // before the battle proper, the waiting enemy stays
    Fighter& first = s.fighter(3, "First");
    Fighter& second = s.fighter(4, "Second");
    s.begin();
    s.settle();
    // Cleared after the first publishing, so the name found below must have been written again as
    // the waiting enemy left.
    PlayerStat::enemy2Name = "";
    // These references turn false once their object is destroyed, so the test can ask about a
    // fighter that may no longer exist.
    fc::Ref<fc::GameObject> firstRef(first.object), secondRef(second.object);
    PlayerTurnScript::comboCount = 1;   // the player's first combo starts
    s.frames(1);
    EXPECT_TRUE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(PlayerStat::enemy2Name.get(), "Second");
    // The current enemy outlasts the combo start and goes only when changeEnemy is set.
    HealthBarScript::changeEnemy = true;
    s.frames(1);
    EXPECT_FALSE(firstRef);
}

// addBonus is one flag shared by all fighters, so the enemy must neither take the bonus nor use up
// the request; the hero adds the value to all three attacks and clears the flag. The kick and
// energy were 0, so they end at 5.
TEST(PlayerStat, AddBonusRaisesOnlyTheMainHerosAttacks) {
    Stage s;
    Fighter& enemy = s.fighter(3);
    Fighter& hero = s.fighter(1);
    hero.stat->punch = enemy.stat->punch = 10;
    s.begin();
    s.settle();
    PlayerStat::bonusValue = 5;
    PlayerStat::addBonus = true;
    s.frames(1);
    EXPECT_FALSE(PlayerStat::addBonus);
    EXPECT_FLOAT_EQ(hero.stat->punchAttackValue(), 15);
    EXPECT_FLOAT_EQ(hero.stat->kickAttackValue(), 5);
    EXPECT_FLOAT_EQ(hero.stat->energyAttackValue(), 5);
    EXPECT_FLOAT_EQ(enemy.stat->punchAttackValue(), 10);
}

namespace {

// The main hero's hit against an enemy: punch 20, kick 30, energy 41, bonus +2 (type 1 against 2).
struct HeroHit {
    // Declared first and so destroyed last; the fighters pointed to below belong to this stage.
    Stage s;
    Fighter* hero;
    Fighter* enemy;
    int r = 0;   // the random part the hit will draw
    HeroHit() {
        hero = &s.fighter(1);
        enemy = &s.fighter(3);
        hero->stat->punch = 20;
        hero->stat->kick = 30;
        hero->stat->energy = 41;
        hero->stat->Type = 1;
        s.begin();
        s.settle();
        // Comes after settling, as does the enemy type: the enemy publishes its own type while it
        // settles and would overwrite the 2. A health of 1000 keeps an ordinary hit far from
        // lethal.
        s.pointTurnControllerAt(hero, nullptr, enemy);
        PlayerStat::enemyType = 2;
        HealthBarScript::eCurrentHealth = 1000;
        HealthBarScript::enemyJustOne = true;
    }
    // Sets up the next hit without striking it; the caller then calls getReaction(). Any letter
    // other than r, g or y leaves all three buttons off.
    void press(char button, bool good, int combo) {
        PlayerTurnScript::lastButtonRed = button == 'r';
        PlayerTurnScript::lastButtonGreen = button == 'g';
        PlayerTurnScript::lastButtonYellow = button == 'y';
        PlayerTurnScript::attacksucceed = good;
        PlayerTurnScript::comboCount = combo;
        const std::uint64_t seed = 99;
        fc::RandomStream& random = s.world->random();
        random.reseed(seed);
        // Draws the number the hit will draw and then rewinds the stream with the same seed. This
        // holds only while the hit makes the first draw after press(), with the same range.
        r = random.range(0, 6);
        random.reseed(seed);
    }
};

}   // namespace

// The good bases are the attack plus the bonus of 2: 22, 32 and 43. A bad attack loses half of the
// raw attack, as in 20 + 2 - 10 = 12 or 30 + 2 - 15 = 17, and is blocked whatever the combo step.
// A good one picks GetHit for steps 0 and 1, GetHitB for 2 and GetHitC for 3.
TEST(PlayerStat, HitDamageByButtonAndComboStep) {
    struct Row {
        const char* name;
        char button;
        bool good;
        int combo;
        float base;             // the damage before the random part
        const char* reaction;   // the enemy's state afterwards
    } rows[] = {
        {"punch, single", 'r', true, 0, 22, "GetHit"},
        {"punch, combo 1", 'r', true, 1, 22, "GetHit"},
        {"kick, combo 2", 'g', true, 2, 32, "GetHitB"},
        {"energy, combo 3 gets 15 more", 'y', true, 3, 43 + 15, "GetHitC"},
        {"kick, combo 3 gets 15 more", 'g', true, 3, 32 + 15, "GetHitC"},
        {"bad punch: half the punch off", 'r', false, 1, 12, "Block"},
        {"bad energy, truncated", 'y', false, 2, 22, "Block"},   // 41 + 2 - 20.5 = 22.5
        {"bad kick in a third hit: no extra", 'g', false, 3, 17, "Block"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroHit h;
        h.press(row.button, row.good, row.combo);
        h.hero->stat->getReaction();
        EXPECT_EQ(PlayerStat::damageHalven, !row.good);
        EXPECT_TRUE(SoundManager::GetHit1On);
        EXPECT_TRUE(SoundManager::PunchSound);
        EXPECT_TRUE(SoundManager::SoundPlay);
        // The call itself only sets the halving and sound flags. The damage, the enemy's reaction
        // and DamageDoneE follow in the next frames, so they are checked after the two frames
        // below.
        EXPECT_FALSE(HealthBarScript::DamageDoneE);
        h.s.frames(2);
        EXPECT_TRUE(CamShaker::shakeOn);
        EXPECT_FALSE(PartnerShakeCam::partnerShakeOn);
        EXPECT_FLOAT_EQ(PlayerStat::DamageDoneToEnemy, row.base + static_cast<float>(h.r));
        EXPECT_EQ(h.enemy->anim->currentState(), row.reaction);
        EXPECT_TRUE(HealthBarScript::DamageDoneE);
        EXPECT_EQ(XTEMP::highEnemyHit.get(), row.good);
        EXPECT_EQ(XTEMP::enemyBlock.get(), !row.good);
        EXPECT_FLOAT_EQ(HealthBarScript::eCurrentHealth, 1000);   // the health bars subtract it
    }
}

// The plainest halving: 10 less half of 10, with no type bonus and no random part.
TEST(PlayerStat, AHalfDamageAttackOfTenDealsFive) {
    Stage s;
    Fighter& hero = s.fighter(1);
    Fighter& enemy = s.fighter(3);
    hero.stat->punch = 10;   // type 3 against type 3: no bonus ever
    s.begin();
    s.settle();
    s.pointTurnControllerAt(&hero, nullptr, &enemy);
    HealthBarScript::eCurrentHealth = 100;
    PlayerTurnScript::lastButtonRed = true;
    PlayerTurnScript::attacksucceed = false;
    // A seed whose first draw is 0, so the figure is exact.
    std::uint64_t seed = 1;
    fc::RandomStream& random = s.world->random();
    // Tries seeds from 1 upwards until the first draw is 0. The test draw uses up that 0, so the
    // stream is reseeded after the loop to let the hit draw it again.
    for (;; ++seed) {
        random.reseed(seed);
        if (random.range(0, 6) == 0) break;
    }
    random.reseed(seed);
    hero.stat->getReaction();
    s.frames(2);
    EXPECT_FLOAT_EQ(hero.stat->bonusDamageValue(), 0);
    EXPECT_FLOAT_EQ(PlayerStat::DamageDoneToEnemy, 5);
}

// Lethality is judged on the base plus the random part, and reaching the health exactly counts. In
// the first row the health is 23 + r against 22 + r, so the enemy survives the check, although the
// 15 added afterwards brings the damage to 37 + r. With enemyJustOne set, a lethal hit starts no
// death here and the usual reaction plays.
TEST(PlayerStat, TheLethalCheckComesBeforeTheThirdHitsBonus) {
    struct Row {
        const char* name;
        bool good;
        int combo;
        bool oneEnemy;
        float healthOverBase;   // enemy health minus (damage before the random part + r)
        const char* reaction;
        bool dies;
        float extra;
    } rows[] = {
        {"third hit one short of lethal: survives, +15", true, 3, false, 1, "GetHitC", false, 15},
        {"third hit exactly lethal: dies, no +15", true, 3, false, 0, "Died", true, 0},
        {"lethal with one enemy left: no death, it still flinches", true, 1, true, -5, "GetHit", false, 0},
        {"third hit lethal with one enemy left: flinches, +15", true, 3, true, 0, "GetHitC", false, 15},
        {"bad attack lethal with one enemy left: blocks", false, 2, true, -3, "Block", false, 0},
        {"bad attack lethal with two enemies: dies", false, 1, false, 0, "Died", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroHit h;
        HealthBarScript::enemyJustOne = row.oneEnemy;
        h.press('r', row.good, row.combo);
        // Every row presses the red button: 20 + 2 for a good punch, and 10 less for a bad one.
        const float base = row.good ? 22 : 12;
        const float health = base + static_cast<float>(h.r) + row.healthOverBase;
        // Can only be set after press(), which finds the random part, and it replaces the 1000
        // from the fixture.
        HealthBarScript::eCurrentHealth = health;
        h.hero->stat->getReaction();
        h.s.frames(2);
        EXPECT_EQ(h.enemy->anim->currentState(), row.reaction);
        EXPECT_FLOAT_EQ(PlayerStat::DamageDoneToEnemy, base + static_cast<float>(h.r) + row.extra);
        EXPECT_EQ(PlayerTurnScript::negateAttackBecauseEnemyDied.get(), row.dies);
        EXPECT_EQ(HealthBarScript::dieReasonE, row.dies ? 2 : 0);
        // A death sets the health to 0 at once. For a survivor the health stays as it was, and
        // only DamageDoneE reports that damage is waiting.
        EXPECT_FLOAT_EQ(HealthBarScript::eCurrentHealth, row.dies ? 0.0f : health);
        EXPECT_TRUE(HealthBarScript::DamageDoneE);
    }
}

// The partner's hit uses the same getReaction() but works out no damage: DamageDoneToEnemy stays 0
// and DamageDoneE stays false. Even with attacksucceed false the enemy flinches instead of
// blocking, and the halving flag raised by the call is cleared within the next frame.
TEST(PlayerStat, ThePartnersHitOnlyMakesTheEnemyFlinch) {
    Stage s;
    Fighter& partner = s.fighter(2);
    Fighter& enemy = s.fighter(3);
    partner.stat->punch = 20;
    s.begin();
    s.settle();
    s.pointTurnControllerAt(nullptr, &partner, &enemy);
    PlayerTurnScript::attacksucceed = false;
    PlayerStat::DamageDoneToEnemy = 0;
    enemy.anim->play("GetHit");
    s.frames(10);   // a third into the flinch: it must restart
    partner.stat->getReaction();
    EXPECT_TRUE(PartnerShakeCam::partnerShakeOn);
    EXPECT_TRUE(PlayerStat::damageHalven);
    s.frames(1);
    EXPECT_EQ(enemy.anim->currentState(), "GetHit");
    // Ten frames have already run, so a flinch that merely went on would be past 0.3 s by now. A
    // time below 0.1 s shows that it started over.
    EXPECT_LT(enemy.anim->stateTime(), 0.1f);
    EXPECT_FALSE(PlayerStat::damageHalven);
    EXPECT_TRUE(XTEMP::highEnemyHit);
    EXPECT_FALSE(CamShaker::shakeOn);
    s.frames(2);
    EXPECT_FALSE(HealthBarScript::DamageDoneE);
    EXPECT_FLOAT_EQ(PlayerStat::DamageDoneToEnemy, 0);
}

// A type advantage adds a tenth of the punch to each figure; what is published is whole.
TEST(PlayerStat, ThePartnersDamageFiguresAreWholeNumbers) {
    Stage s;
    // Set before begin(), because the partner's figures are worked out when it publishes during
    // settling, not at a hit.
    PlayerStat::enemyType = 2;
    Fighter& partner = s.fighter(2, "Zed");
    partner.stat->Type = 1;   // 1 beats 2
    partner.stat->punch = 17;
    partner.stat->kick = 11;
    partner.stat->energy = 12;
    partner.stat->Special = 53;
    s.begin();
    s.settle();
    // The bonus of 1.7 enters this sum twice and the special figure below five times; the fraction
    // is dropped only from the finished sum.
    EXPECT_FLOAT_EQ(PlayerStat::comDamagePartner, 60);          // 17 * 2 + 12 + 11 + 1.7 * 2 = 60.4
    EXPECT_FLOAT_EQ(PlayerStat::comSpecialDamagePartner, 19);   // 53 / 5 + 1.7 * 5 = 19.1
}
