// The battle clips' keyed moments: where they sit in each clip, and that a fighter's clips drive
// the receivers — an attack's hit makes the enemy react, the reaction's end ends the attack, the
// enemy's attack runs from the shields to the hand-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../battle/FighterStage.h"
#include "battle/HealthBarScript.h"
#include "battle/ShieldPrepareScript.h"
#include "content/FighterAnimation.h"
#include "content/FighterController.h"
#include "platform/Log.h"

using fightertest::Fighter;
using fightertest::Stage;

namespace {

// The names come back in the order the clip stores its moments, and the "Attack" check below
// compares that order. The state must exist in the controller, because its clip is used without a
// check.
std::vector<std::string> operationsOf(const fc::AnimatorController& c, const std::string& state) {
    std::vector<std::string> out;
    for (const fc::KeyedMoment& m : c.clip(state)->moments) out.push_back(m.operation);
    return out;
}

// Gives the moment's place as a fraction of the clip, so 0.75 s in a 1.5 s clip reads 0.5. If the
// operation occurs twice, the first one counts.
float timeOf(const fc::AnimatorController& c, const std::string& state, const std::string& op) {
    for (const fc::KeyedMoment& m : c.clip(state)->moments)
        if (m.operation == op) return m.time / c.clip(state)->length;
    // An absent operation reads -1, which falls below every lower bound in the table, even the
    // bound of 0.
    return -1;
}

// All clips get the same length before the moments are added, so the fractions are measured
// against the length the moments were placed in. A content fault here fails whichever test asked
// for the controller.
std::shared_ptr<fc::AnimatorController> momentController(float length = 1.5f) {
    auto c = fightertest::plainController();
    for (auto& [name, clip] : c->states) clip.length = length;
    fc::Log log;
    content::addBattleMoments(*c, 1, log);
    EXPECT_EQ(log.contentFaultCount(), 0);
    return c;
}

// Looks for an exact name; neither its place nor a repeat matters.
bool has(const std::vector<std::string>& ops, const std::string& op) {
    for (auto& o : ops)
        if (o == op) return true;
    return false;
}

}   // namespace

TEST(BattleMoments, EveryBattleClipCarriesItsMoments) {
    auto c = momentController();
    // Both bounds are inclusive. A row with 1 and 1 pins the moment to the very end of the clip.
    struct Row {
        const char* state;
        const char* op;
        float atLeast, atMost;   // fraction of the clip
    } rows[] = {
        {"Fist1", "getReaction", 0.2f, 0.8f},
        {"Fist2", "getReaction", 0.2f, 0.8f},
        {"Fist3", "getReaction", 0.2f, 0.8f},
        {"Kick1", "getReaction", 0.2f, 0.8f},
        {"Kick2", "getReaction", 0.2f, 0.8f},
        {"Kick3", "getReaction", 0.2f, 0.8f},
        {"Energy1", "getReaction", 0.2f, 0.8f},
        {"Energy2", "getReaction", 0.2f, 0.8f},
        {"Energy3", "getReaction", 0.2f, 0.8f},
        {"Energy1", "RightPro", 0.2f, 0.8f},
        {"Energy2", "LeftPro", 0.2f, 0.8f},
        {"GetHit", "endReaction", 1, 1},
        {"GetHitB", "endReaction", 1, 1},
        {"GetHitC", "endReaction", 1, 1},
        {"Block", "endReaction", 1, 1},
        {"Taunt", "StartTaunt", 0, 0.2f},
        {"Taunt", "endTaunt", 1, 1},
        {"Died", "endDie", 1, 1},
        {"SpecialTaunt", "checkPartner", 0, 0.9f},
        {"SpecialTaunt", "endSpecialTaunt", 1, 1},
        {"Run", "getReaction", 0.41f, 0.95f},
        {"Run", "AssistHit", 0.41f, 0.95f},   // "Run" plays from 40 %
        {"Run", "EndAssist", 1, 1},
        {"Attack", "EnemyAttack1", 0.05f, 0.9f},
        {"Attack", "EnemyAttack2", 0.1f, 0.95f},
        {"Attack", "EnemyAttack3", 1, 1},
        {"newEnter", "EnemyAttack3", 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.state) + " " + r.op);
        const float t = timeOf(*c, r.state, r.op);
        EXPECT_GE(t, r.atLeast);
        EXPECT_LE(t, r.atMost);
    }
    // the enemy's attack: shields before the hit, the hit before the hand-back
    EXPECT_EQ(operationsOf(*c, "Attack"), (std::vector<std::string>{"EnemyAttack1", "EnemyAttack2", "EnemyAttack3"}));
    // A missing "RightPro" would read -1 and pass here, but its row in the table has already
    // required at least 0.2.
    EXPECT_LT(timeOf(*c, "Energy1", "RightPro"), timeOf(*c, "Energy1", "getReaction"));
    EXPECT_TRUE(has(operationsOf(*c, "Taunt"), "RandomHowl"));
    EXPECT_TRUE(operationsOf(*c, "idle").empty());
}

TEST(BattleMoments, AControllerWithoutTheEnemyAttackIsAContentFault) {
    auto c = fightertest::plainController();
    // Only the transitions go. The states and their clips stay, so "Fist1" can still receive its
    // moments although the enemy's attack is reported.
    c->transitions.clear();
    fc::Log log;
    content::addBattleMoments(*c, 1, log);
    EXPECT_EQ(log.contentFaultCount(), 1);
    EXPECT_FALSE(operationsOf(*c, "Fist1").empty());
}

namespace {

// Hero and enemy whose clips carry the battle moments.
struct MomentBattle {
    // The two pointers below refer to fighters reached through this stage, so they are good only
    // as long as it lives.
    Stage s;
    Fighter* hero;
    Fighter* enemy;
    MomentBattle() {
        hero = &s.fighter(1, "hero");
        enemy = &s.fighter(3, "enemy");
        // Both fighters share one controller with clips of 1 s. At 30 frames a second, a frame
        // count divided by 30 is then the fraction of the clip played at full speed.
        hero->anim->controller = enemy->anim->controller = momentController(1.0f);
        s.begin();
        s.settle();
        s.pointTurnControllerAt(hero, nullptr, enemy);
        // Set once the stage has begun and settled, so the tests start from these values whatever
        // the start-up did.
        HealthBarScript::eCurrentHealth = 500;
        HealthBarScript::enemyJustOne = true;
    }
};

}   // namespace

TEST(BattleMoments, APunchClipHitsAndTheReactionsEndEndsTheAttack) {
    MomentBattle b;
    // The clip is started directly, without a button press, so the state of the turn is put in
    // place by hand.
    PlayerTurnScript::lastButtonRed = true;
    PlayerTurnScript::attacksucceed = true;
    PlayerTurnScript::comboIsActive = false;
    b.hero->anim->playFromStart("Fist1");
    b.s.frames(14);   // 0.47 s: before the hit
    EXPECT_FALSE(HealthBarScript::DamageDoneE);
    // Frame 18 is 0.6 s, so the hit has to fall between 0.47 and 0.6 of the clip.
    b.s.frames(4);   // past the hit
    EXPECT_TRUE(HealthBarScript::DamageDoneE);
    EXPECT_GT(PlayerStat::DamageDoneToEnemy, 0);
    EXPECT_EQ(b.enemy->anim->currentState(), "GetHit");
    EXPECT_FALSE(PlayerTurnScript::attackSpace);
    // The flinch began by frame 18 and lasts 30 frames, so it is over by frame 48; this runs to
    // frame 50.
    b.s.frames(32);   // the flinch ends
    EXPECT_TRUE(PlayerTurnScript::attackSpace);
    EXPECT_EQ(b.s.world->log().contentFaultCount(), 0);
}

TEST(BattleMoments, TheEnemysAttackRunsFromTheShieldsToTheHandBack) {
    MomentBattle b;
    PlayerStat::comDamageEnemy = 30;
    // Well above the damage of 30, so the hero flinches rather than falls.
    HealthBarScript::pCurrentHealth = 100;
    b.enemy->anim->setBool("EnemyNormalAttack", true);
    b.s.frames(2);
    EXPECT_EQ(b.enemy->anim->currentState(), "Attack");
    b.s.frames(12);   // past the first moment: the shields close in, slow motion
    EXPECT_TRUE(ShieldPrepareScript::goShieldGo);
    EXPECT_FLOAT_EQ(b.enemy->anim->speed, 0.1f);
    // At a speed of 0.1 the next 10 frames would move the clip on by only 0.03 s. At full speed
    // they cover 0.33 s and reach the second moment.
    b.enemy->anim->speed = 1;   // as the shield tap does
    b.s.frames(10);
    EXPECT_FLOAT_EQ(PlayerScript::getDamage, 30);
    EXPECT_TRUE(HealthBarScript::DamageDoneP);
    EXPECT_EQ(b.hero->anim->currentState(), "GetHit");
    // The hit alone does not give the turn back; that waits for the moment at the clip's end.
    EXPECT_FALSE(PlayerTurnScript::backToPlayerAttack);
    // As long as the whole clip at full speed, so the end is passed wherever the clip stands now.
    b.s.frames(30);
    EXPECT_TRUE(PlayerTurnScript::backToPlayerAttack);
    EXPECT_EQ(b.enemy->anim->currentState(), "idle");
    EXPECT_EQ(b.s.world->log().contentFaultCount(), 0);
}

TEST(BattleMoments, EveryCharactersControllerCarriesTheBattleMoments) {
    // Only presence is asked for here, since real clips differ in length. The enemy's attack goes
    // by "EnemyNormalAttack" in these controllers, not "Attack" as in the plain one.
    struct Need {
        const char* state;
        const char* op;
    } needs[] = {
        {"Fist1", "getReaction"},
        {"Fist2", "getReaction"},
        {"Fist3", "getReaction"},
        {"Kick1", "getReaction"},
        {"Kick2", "getReaction"},
        {"Kick3", "getReaction"},
        {"Energy1", "getReaction"},
        {"Energy2", "getReaction"},
        {"Energy3", "getReaction"},
        {"GetHit", "endReaction"},
        {"GetHitB", "endReaction"},
        {"GetHitC", "endReaction"},
        {"Block", "endReaction"},
        {"Taunt", "StartTaunt"},
        {"Taunt", "endTaunt"},
        {"Died", "endDie"},
        {"DiedShown", "endDie"},
        {"SpecialTaunt", "checkPartner"},
        {"SpecialTaunt", "endSpecialTaunt"},
        {"Run", "getReaction"},
        {"Run", "AssistHit"},
        {"Run", "EndAssist"},
        {"EnemyNormalAttack", "EnemyAttack1"},
        {"EnemyNormalAttack", "EnemyAttack2"},
        {"EnemyNormalAttack", "EnemyAttack3"},
        {"newEnter", "EnemyAttack3"},
    };
    for (int pick = 0; pick <= 34; ++pick) {
        SCOPED_TRACE("pick " + std::to_string(pick));
        // A new log for each pick, so a fault is counted against the controller that caused it.
        fc::Log log;
        auto c = content::fighterController(pick, log);
        EXPECT_EQ(log.contentFaultCount(), 0);
        ASSERT_NE(c, nullptr);
        for (const Need& n : needs) {
            SCOPED_TRACE(std::string(n.state) + " " + n.op);
            // Has to come before the clip is read: a missing state ends the test here instead of
            // reaching a clip that does not exist.
            ASSERT_TRUE(c->hasState(n.state));
            EXPECT_TRUE(has(operationsOf(*c, n.state), n.op));
        }
        // "Run" is played from 40 %: its hit must lie after that to fire at all
        EXPECT_GT(timeOf(*c, "Run", "AssistHit"), 0.4f);
        EXPECT_FLOAT_EQ(timeOf(*c, "EnemyNormalAttack", "EnemyAttack3"), 1.0f);
    }
}

TEST(BattleMoments, TheReplacementEnemysEntryGivesTheTurnBack) {
    MomentBattle b;
    HealthBarScript::pCurrentHealth = 80;
    PlayerTurnScript::playState = PlayState::kEnemyTurn;   // the first enemy fell during the player's turn
    b.enemy->anim->playFromStart("newEnter");
    // 25 frames are 0.83 s of the 1 s entry clip, so its closing moment is still ahead; the next
    // 10 carry it to 1.17 s, past the end.
    b.s.frames(25);
    EXPECT_FALSE(PlayerTurnScript::backToPlayerAttack);
    b.s.frames(10);
    EXPECT_TRUE(PlayerTurnScript::backToPlayerAttack);
    EXPECT_EQ(b.enemy->anim->currentState(), "idle");
    EXPECT_EQ(b.s.world->log().contentFaultCount(), 0);
}
