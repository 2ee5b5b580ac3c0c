// Every character template, in the authored scene: it spawns into every role container, learns
// its role, carries the statistics of its row and a controller with every state the battle plays.
#include <gtest/gtest.h>

#include "selection/SelectionCamScript.h"

#include <algorithm>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/CharacterStats.h"
#include "content/FighterController.h"
#include "platform/Animator.h"
#include "platform/Render.h"
#include "staging/BoneTrackerScript.h"

namespace {

// The order matters: a container's place in this list plus one is the role its fighter must
// report, from 1 for "MainCharContainer" to 6 for "Container2".
const char* const kRoleContainers[] = {"MainCharContainer",   "PartnerCharContainer", "Enemy1CharContainer",
                                       "Enemy2CharContainer", "Container1",           "Container2"};

// Looked up by exact spelling, including the space in "Drop Idle".
const char* const kBattleStates[] = {"idle",     "Fist1",   "Fist2",      "Fist3",    "Kick1",        "Kick2",
                                     "Kick3",    "Energy1", "Energy2",    "Energy3",  "GetHit",       "GetHitB",
                                     "GetHitC",  "Block",   "Died",       "Taunt",    "SpecialTaunt", "Special",
                                     "newEnter", "Run",     "PowerBuild", "Drop Idle"};

class CharacterTemplates : public SceneTest {
protected:
    // The base set-up runs first, so the flag lowered here has the last word before the test body
    // starts.
    void SetUp() override {
        SceneTest::SetUp();
        // The selection hub asks every fighter to leave as it opens; the hero and partner screens
        // take that back before anyone is spawned.
        HealthBarScript::DestroyPrefChar = false;
    }
};

}   // namespace

TEST_F(CharacterTemplates, EveryTemplateTakesTheRoleOfEveryContainerWithoutFaults) {
    frames(160);   // past the start-up, whose main-hero screen clears the stage for a new pick
    // Lowered again, and only after the start-up frames, because those may have raised it since
    // the set-up. A raised flag would send the spawned fighters away before their role is checked.
    HealthBarScript::DestroyPrefChar = false;
    SelectionCamScript::destroyDummy = false;
    PlayerTurnScript::playState = PlayState::kNoBattle;   // before the battle proper, so the waiting enemy stays
    object("SelectionRoot").setActive(true);              // the dummies' stage is up with the selection screens
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        const content::CharacterStatRow& row = content::characterStats(pick);
        SCOPED_TRACE(row.templateName);
        // These references read empty once their object is gone, so a fighter that left during the
        // wait shows up as null below instead of as a dangling pointer.
        fc::Ref<fc::GameObject> spawned[6];
        for (int role = 1; role <= 6; ++role)
            spawned[role - 1] = world->instantiate(row.templateName, &object(kRoleContainers[role - 1]));
        // 20 frames are about 0.67 s, comfortably past the 12 frames that 0.4 s takes.
        frames(20);   // the role is read 0.4 s after activation
        for (int role = 1; role <= 6; ++role) {
            fc::GameObject* c = spawned[role - 1].get();
            ASSERT_NE(c, nullptr) << kRoleContainers[role - 1];
            auto* script = c->getComponent<PlayerScript>();
            ASSERT_NE(script, nullptr);
            EXPECT_EQ(script->statusIs, role) << kRoleContainers[role - 1];
        }
        expectNoContentFaults();
        for (auto& c : spawned)
            if (c) c->destroy();
        // Gives the removal a frame to go through, so the next template starts with the containers
        // cleared of this one.
        frames(1);
    }
}

TEST_F(CharacterTemplates, EachTemplateCarriesTheStatisticsOfItsRow) {
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        const content::CharacterStatRow& row = content::characterStats(pick);
        SCOPED_TRACE(row.templateName);
        // No frame is run before the checks, so the statistics must be in place as soon as the
        // template is instantiated.
        fc::GameObject* c = world->instantiate(row.templateName, &object("Enemy2CharContainer"));
        ASSERT_NE(c, nullptr);
        auto* stat = c->getComponent<PlayerStat>();
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(stat->Name, row.displayName);
        EXPECT_EQ(stat->Health, row.Health);
        EXPECT_EQ(stat->punch, row.punch);
        EXPECT_EQ(stat->Special, row.Special);
        EXPECT_EQ(stat->Type, row.Type);
        EXPECT_EQ(stat->canMeetWizard, row.canMeetWizard);
        auto* script = c->getComponent<PlayerScript>();
        EXPECT_NE(script->meshObject.get(), nullptr);
        // The same renderer, not merely one like it: the script must hold the component that sits
        // on its own mesh object.
        EXPECT_EQ(script->meshObject->getComponent<fc::MeshRenderer>(), script->Rend.get());
        EXPECT_NE(c->getComponentInChildren<BoneTrackerScript>(), nullptr) << "a bone tracker at the hip";
        c->destroy();
        frames(1);
    }
}

TEST(CharacterStats, FusedFormsAreStrongerThanTheirBaseAndSecondFormsStrongerStill) {
    // One rough figure for comparing rows. Health 100, punch 5, kick 6, energy 7 and Special 20
    // would give 100 + 10 * 18 + 20 = 300.
    auto power = [](int pick) {
        const content::CharacterStatRow& r = content::characterStats(pick);
        return r.Health + 10 * (r.punch + r.kick + r.energy) + r.Special;
    };
    // The pick numbers tie the forms together: base pick 1 has its fused form at 10 and its second
    // form at 17, and base pick 7 has them at 16 and 23. Reordering the rows would break these
    // pairs.
    for (int line = 1; line <= 7; ++line) {
        SCOPED_TRACE(line);
        EXPECT_GT(power(9 + line), power(line));
        EXPECT_GT(power(16 + line), power(9 + line));
    }
    // Every pick from 24 to 34 is compared with every second form, so even the weakest of them
    // must beat the strongest second form.
    for (int third = 24; third <= 34; ++third)
        for (int second = 17; second <= 23; ++second) EXPECT_GT(power(third), power(second)) << third << " " << second;
    // Six slots so that types 1 to 5 index it directly; slot 0 stays unused. The range is asserted
    // before each write, which keeps the index inside the array.
    bool typeSeen[6] = {};
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        const int type = content::characterStats(pick).Type;
        ASSERT_GE(type, 1);
        ASSERT_LE(type, 5);
        typeSeen[type] = true;
    }
    // Each type must be carried by at least one character.
    for (int type = 1; type <= 5; ++type) EXPECT_TRUE(typeSeen[type]) << type;
}

TEST(FighterController, HasEveryStateAndParameterTheBattlePlays) {
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        SCOPED_TRACE(pick);
        fc::Log log;
        auto controller = content::fighterController(pick, log);
        EXPECT_EQ(log.contentFaultCount(), 0);
        for (const char* state : kBattleStates) EXPECT_TRUE(controller->hasState(state)) << state;
        EXPECT_TRUE(controller->hasParameter("EnemyNormalAttack"));
        EXPECT_TRUE(controller->hasParameter("isDead"));
        EXPECT_TRUE(controller->clip("idle")->loop);
        // Every clip moves the whole body and reads at 30 fps: at least a dozen frames.
        for (auto& [name, clip] : controller->states) {
            // Twelve frames at 30 fps make 0.4 s the shortest clip allowed.
            EXPECT_GE(clip.length * 30, 12) << name;
            EXPECT_EQ(clip.tracks.size(), 7u) << name;
        }
    }
}

TEST_F(CharacterTemplates, TheEnemysAttackStartsOnItsParameterAndReturnsToTheStance) {
    PlayerTurnScript::playState = PlayState::kNoBattle;
    fc::GameObject* c = world->instantiate("Char3", &object("Enemy2CharContainer"));
    fc::Ref<fc::Animator> anim = c->getComponent<fc::Animator>();
    frames(1);
    anim->setBool("EnemyNormalAttack", true);
    frames(1);
    EXPECT_EQ(anim->currentState(), content::kEnemyAttackState);
    // Lowered while the attack is under way; the clip must still find its way back to the stance
    // without it.
    anim->setBool("EnemyNormalAttack", false);
    // Waits up to 90 frames, 3 s. On failure the state, its time and the speed are printed, which
    // tells a clip slowed down from one that is stuck.
    EXPECT_TRUE(runUntil([&] { return anim->currentState() == "idle"; }, 90))
        << anim->currentState() << " " << anim->stateTime() << " speed " << anim->speed;
}

TEST_F(CharacterTemplates, TheLastEnemysShownFallReplaysTheDeath) {
    PlayerTurnScript::playState = PlayState::kNoBattle;
    fc::GameObject* c = world->instantiate("Char5", &object("Enemy2CharContainer"));
    fc::Ref<fc::Animator> anim = c->getComponent<fc::Animator>();
    frames(1);
    anim->play("Died");
    // 70 frames are about 2.3 s. The state must still be "Died" then, so nothing leads back to the
    // stance by itself.
    frames(70);
    EXPECT_TRUE(anim->isInState("Died")) << "a fallen enemy lies where it fell";
    // The parameter, not the passing of time, is what moves the fallen enemy on to the shown
    // death.
    anim->setBool("isDead", true);
    frames(1);
    EXPECT_EQ(anim->currentState(), content::kDeathShownState);
    // The replayed death must carry as many moments as the first; only their number is compared.
    EXPECT_EQ(anim->controller->clip(content::kDeathShownState)->moments.size(),
              anim->controller->clip("Died")->moments.size());
}

TEST_F(CharacterTemplates, EveryTemplateSpawnsIntoTheBattleContainersOnRequest) {
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        SCOPED_TRACE(pick);
        // The second enemy is a different character, so a mix-up between the containers shows in
        // the names. The remainder wraps the last picks round: with 35 characters, pick 30 gives
        // 37 % 35 = 2.
        const int other = (pick + 7) % content::kCharacterCount;
        // The same pick fills the first three places on purpose: a request may repeat a character,
        // and each container must still get its own copy.
        content::requestBattle(*world, {pick, pick, pick, other});
        frames(1);
        const std::string name = content::characterStats(pick).templateName;
        for (const char* container : {"MainCharContainer", "PartnerCharContainer", "Enemy1CharContainer"}) {
            ASSERT_EQ(object(container).children().size(), 1u) << container;
            EXPECT_EQ(object(container).children()[0]->name, name) << container;
        }
        ASSERT_EQ(object("Enemy2CharContainer").children().size(), 1u);
        EXPECT_EQ(object("Enemy2CharContainer").children()[0]->name, content::characterStats(other).templateName);
        EXPECT_EQ(object("StageSpawner").children().size(), 1u);
        expectNoContentFaults();
        // The stage is cleared along with the fighters. Anything left over would be counted in the
        // next round, where each container must hold exactly one child.
        for (const char* container : {"MainCharContainer", "PartnerCharContainer", "Enemy1CharContainer",
                                      "Enemy2CharContainer", "StageSpawner"})
            for (fc::GameObject* child : object(container).children()) child->destroy();
        frames(1);
    }
}

namespace {
// What a special holds in a hand while it plays: swords, blasters, the bazooka, fire hands, the
// insect's gun and sword.
const char* const kHeldWeapons[] = {"GunSword",    "GunBlaster", "CrimsonSword", "CrimsonBlaster",
                                    "GoreBazooka", "FireHand",   "DarkFireHand", "PrimeSword",
                                    "PrimeSwordL", "InsectGun",  "InsectSword"};

bool isHeldWeapon(const std::string& name) {
    for (const char* w : kHeldWeapons)
        if (name == w) return true;
    return false;
}

// The held weapons under `o` and its descendants, with the object they were made under.
void heldWeaponsUnder(fc::GameObject& o, std::vector<fc::GameObject*>& out) {
    for (fc::GameObject* child : o.children()) {
        if (isHeldWeapon(child->name)) out.push_back(child);
        else heldWeaponsUnder(*child, out);
    }
}
}   // namespace

// Every special's weapons are made at the hand (or at the origin and then attached to the hand)
// and stay in that hand, wherever the hand goes, from their first frame until they go: the
// crimson gunman's sword and blasters once stood where they were made, mid-stage.
TEST_F(CharacterTemplates, EverySpecialHoldsItsWeaponsInItsHands) {
    frames(160);   // past the start-up, whose main-hero screen clears the stage for a new pick
    HealthBarScript::DestroyPrefChar = false;
    SelectionCamScript::destroyDummy = false;
    PlayerTurnScript::playState = PlayState::kNoBattle;
    object("SelectionRoot").setActive(true);   // a selection dummy plays the special and hands back nothing
    int picksWithWeapons = 0;
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        const content::CharacterStatRow& row = content::characterStats(pick);
        SCOPED_TRACE(row.templateName);
        fc::Ref<fc::GameObject> fighter = world->instantiate(row.templateName, &object("Container1"));
        ASSERT_TRUE(fighter);
        frames(20);   // the role is read 0.4 s after activation
        fc::Ref<fc::Animator> anim = fighter->getComponent<fc::Animator>();
        anim->play("Special");
        std::vector<fc::Ref<fc::GameObject>> seenBefore;   // held for a whole frame already
        int held = 0;
        for (int f = 0; f < 30 * 20 && anim->isInState("Special") && !anim->hasFinished(); ++f) {
            frames(1);
            std::vector<fc::GameObject*> weapons;
            heldWeaponsUnder(*fighter, weapons);
            std::vector<fc::Ref<fc::GameObject>> now;
            for (fc::GameObject* w : weapons) {
                now.emplace_back(w);
                const bool old = std::any_of(seenBefore.begin(), seenBefore.end(),
                                             [&](const fc::Ref<fc::GameObject>& r) { return r.get() == w; });
                if (!old) continue;   // made this frame: it takes its place in its first frame
                ++held;
                const fc::Vec3 at = w->transform().position();
                const fc::Vec3 hand = w->parent()->transform().position();
                ASSERT_LT(glm::length(at - hand), 1e-3f)
                    << w->name << " in frame " << f << " of the special stands at (" << at.x << ", " << at.y << ", "
                    << at.z << "), its hand " << w->parent()->name << " at (" << hand.x << ", " << hand.y << ", "
                    << hand.z << ")";
            }
            seenBefore = now;
        }
        picksWithWeapons += held > 0;
        fighter->destroy();
        frames(1);
    }
    EXPECT_GE(picksWithWeapons, 12) << "the gunmen, Gore's line, the fire jacks, Prime and the insect hold weapons";
}
