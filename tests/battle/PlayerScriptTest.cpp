// The fighter controller: the role from the container, removal on request, and what each keyed
// moment does for the roles it checks.
#include <gtest/gtest.h>

#include "FighterStage.h"
#include "app/SoundManager.h"
#include "battle/CombinationAttack.h"
#include "battle/HealthBarScript.h"
#include "battle/P2TEMP.h"
#include "battle/PTEMP.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"
#include "selection/SelectionCamScript.h"
#include "staging/CameraControl.h"
#include "staging/CameraSpecialScript.h"
#include "staging/CameraStill.h"

using fightertest::Fighter;
using fightertest::Stage;

namespace {

// Main hero, partner and current enemy on stage, roles known.
struct Battle {
    // The fighters below belong to this stage. A fighter's object can be destroyed during a test,
    // so tests that expect a removal keep an fc::Ref to it instead of relying on these pointers.
    Stage s;
    Fighter* hero;
    Fighter* partner;
    Fighter* enemy;
    // The order matters: the fighters are created, the world begins, settling gives them time to
    // learn their roles, and then the turn controller is pointed at them. The keyed moments tested
    // below check the role, so calling one earlier would find role 0.
    explicit Battle(int enemyRole = 3) {
        PlayerTurnScript::playState = PlayState::kNoBattle;   // keeps a waiting enemy (role 4) on stage
        hero = &s.fighter(1, "hero");
        partner = &s.fighter(2, "partner");
        enemy = &s.fighter(enemyRole, "enemy");
        s.begin();
        s.settle();
        s.pointTurnControllerAt(hero, partner, enemy);
    }
};

}   // namespace

TEST(PlayerScript, RoleComesFromTheContainerAfterPointFourSeconds) {
    Stage s;
    Fighter& f = s.fighter(3);
    s.begin();
    // 11 frames are 0.37 s, just short of the 0.4 s wait; the two frames that follow pass it.
    s.frames(11);   // 0.37 s
    EXPECT_EQ(f.script->statusIs, 0);
    s.frames(2);   // 0.43 s
    EXPECT_EQ(f.script->statusIs, 3);
    s.frames(4);   // 0.57 s
    EXPECT_FALSE(f.stat->updateStat);
    bool asked = false;   // the statistics are asked to publish 0.2 s after the role is known
    // These are frames 18 to 20, or 0.60 to 0.67 s. Looking after each one accepts the request in
    // any of them, so rounding of the frame times does not decide the result.
    for (int i = 0; i < 3 && !asked; ++i) {
        s.frames(1);
        asked = f.stat->updateStat;
    }
    EXPECT_TRUE(asked);
}

// Zero on the container means no role is given. The 6 set beforehand must survive the wait, while
// any other container number would have replaced it.
TEST(PlayerScript, AContainerOfRoleZeroLeavesTheRoleAlone) {
    Stage s;
    Fighter& f = s.fighter(0);
    f.script->statusIs = 6;
    s.begin();
    s.settle();
    EXPECT_EQ(f.script->statusIs, 6);
}

TEST(PlayerScript, ActivationFindsTheMeshRenderer) {
    Stage s;
    Fighter& f = s.fighter(1);
    // No frame runs after this, so the renderer has to be found during activation and not at the
    // later moment when the role is learned.
    s.begin();
    EXPECT_EQ(f.script->Rend.get(), f.mesh);
}

TEST(PlayerScript, PartnerLeavesAtTheEndOfTheFrameOfTheRequest) {
    Battle b;
    // References are used because they turn empty on destruction; the hero's shows that the same
    // class-wide flag leaves the other roles alone.
    fc::Ref<fc::GameObject> partner(b.partner->object), hero(b.hero->object);
    PlayerScript::destroyPartner = true;
    b.s.frames(1);
    EXPECT_FALSE(PlayerScript::destroyPartner);
    EXPECT_FALSE(partner);
    EXPECT_TRUE(hero);
}

// Fighters, dummies and the waiting enemy answer to different triggers. Each row builds a fresh
// stage with one fighter and raises its triggers for a single frame, so the outcome depends on the
// role and those triggers alone.
TEST(PlayerScript, RemovalRequestsByRole) {
    struct Row {
        const char* name;
        int role;
        // 0 stands for no battle and 1 for a running one; the waiting enemy, role 4, leaves on
        // this value without any request.
        int playState;
        bool destroyPref, destroyDummy, destroyPartnerDummy;
        bool leaves;
    } rows[] = {
        {"fighters leave with DestroyPrefChar", 1, 0, true, false, false, true},
        {"enemies leave with DestroyPrefChar", 3, 0, true, false, false, true},
        {"dummies stay for DestroyPrefChar", 5, 0, true, false, false, false},
        {"main dummy leaves with destroyDummy", 5, 0, false, true, false, true},
        {"partner dummy leaves with destroyDummy", 6, 0, false, true, false, true},
        {"main dummy stays for destroyJustPartnerDummy", 5, 0, false, false, true, false},
        {"partner dummy leaves with destroyJustPartnerDummy", 6, 0, false, false, true, true},
        {"the hero ignores the dummy requests", 1, 0, false, true, true, false},
        {"the waiting enemy leaves once the battle runs", 4, 1, false, false, false, true},
        {"the waiting enemy stays before it", 4, 0, false, false, false, false},
        {"the current enemy stays in the battle", 3, 1, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stage s;
        PlayerTurnScript::playState = PlayState::kNoBattle;
        Fighter& f = s.fighter(r.role);
        s.begin();
        // The role must be known before the requests go up, because a fighter still at role 0
        // follows the different rule of the next test.
        s.settle();
        fc::Ref<fc::GameObject> ref(f.object);
        // Set only after settling: with 1 in place from the start, the waiting enemy could leave
        // before the reference is taken.
        PlayerTurnScript::playState = r.playState;
        HealthBarScript::DestroyPrefChar = r.destroyPref;
        SelectionCamScript::destroyDummy = r.destroyDummy;
        SelectionCamScript::destroyJustPartnerDummy = r.destroyPartnerDummy;
        s.frames(1);
        EXPECT_EQ(ref.isEmpty(), r.leaves);
    }
}

// A fighter brought in just before the battle's characters are asked to go (a pause stretches the
// 0.4 s it waits for its role as long as the pause lasts) goes with them; a dummy still stays.
TEST(PlayerScript, AFighterThatHasNotLearnedItsRoleYetLeavesWithTheOthers) {
    // Two fighters and one dummy: roles 2 and 3 must go, role 6 must stay.
    for (int role : {2, 3, 6}) {
        SCOPED_TRACE("role " + std::to_string(role));
        Stage s;
        PlayerTurnScript::playState = PlayState::kNoBattle;
        Fighter& f = s.fighter(role);
        s.begin();
        // At scale 0 the wait for the role makes no progress, so even 30 frames, a full second at
        // normal speed, leave the role at 0.
        s.world->setTimeScale(0);   // paused as it came in
        s.frames(30);
        ASSERT_EQ(f.script->statusIs, 0);
        fc::Ref<fc::GameObject> ref(f.object);
        HealthBarScript::DestroyPrefChar = true;
        s.frames(1);
        // The request was up for one frame, while the role was still 0. The removal therefore has
        // to follow from that frame, as the flag is already down when time runs again.
        HealthBarScript::DestroyPrefChar = false;   // the selection screens clear it soon after
        s.world->setTimeScale(1);
        s.settle();
        EXPECT_EQ(ref.isEmpty(), role != 6);
    }
}

// The two dummies have separate requests, ChangeMat for role 5 and ChangeMat2 for role 6, and both
// take the shared lightMat. Raising them one after the other shows that the first leaves the
// partner dummy's material alone.
TEST(PlayerScript, DummiesTakeTheFusionMaterialWhenAsked) {
    Stage s;
    Fighter& main = s.fighter(5);
    Fighter& partner = s.fighter(6);
    s.begin();
    s.settle();
    auto glow = fc::makeMaterial("glow", {1, 1, 0, 1});
    SelectionCamScript::lightMat = glow;
    PlayerScript::ChangeMat = true;
    s.frames(1);
    EXPECT_EQ(main.mesh->material, glow);
    EXPECT_NE(partner.mesh->material, glow);
    // The request is used up by the dummy it concerns, so the material is applied once per
    // request.
    EXPECT_FALSE(PlayerScript::ChangeMat);
    PlayerScript::ChangeMat2 = true;
    s.frames(1);
    EXPECT_EQ(partner.mesh->material, glow);
    EXPECT_FALSE(PlayerScript::ChangeMat2);
}

TEST(PlayerScript, TestSwitchesPlayTheSpecialAndPause) {
    Stage s;
    Fighter& f = s.fighter(1);
    s.begin();
    // Hidden first, so that the special making the mesh visible again can be seen.
    f.mesh->visible = false;
    f.script->test = true;
    s.frames(1);
    EXPECT_EQ(f.anim->currentState(), "Special");
    EXPECT_TRUE(f.mesh->visible);
    // A one-shot switch: it clears itself after starting the special, or the animation would
    // restart in every frame.
    EXPECT_FALSE(f.script->test);
    // Unlike the switch above, pausingTest is a held state: with justATest on, the animator stands
    // still while it is true and returns to speed 1 in the frame after it goes false.
    f.script->justATest = f.script->pausingTest = true;
    s.frames(1);
    EXPECT_FLOAT_EQ(f.anim->speed, 0);
    f.script->pausingTest = false;
    s.frames(1);
    EXPECT_FLOAT_EQ(f.anim->speed, 1);
}

TEST(PlayerScript, StartTauntCutsToTheEnemyAndHidesTheHero) {
    Battle b;
    // Called directly, as the animation's keyed moment would do it; the flags are checked without
    // running a frame, so the call itself must raise them.
    b.enemy->script->StartTaunt();
    EXPECT_TRUE(CameraControl::spECamOn);
    EXPECT_TRUE(CameraControl::camChangeNow);
    EXPECT_TRUE(PlayerTurnScript::playerMeshDisabled);
}

// For the current and the waiting enemy the end of the taunt leads either to the partner's defence
// offer or straight to the normal attack. The offer needs role 3 and a ready partner; role 4 goes
// to the attack.
TEST(PlayerScript, EndTauntOpensTheDefenceOptionOrTheShield) {
    struct Row {
        const char* name;
        int role;
        bool partnerReady;
        // acts says whether the role does anything here; defenceOffered says which of the two ways
        // it takes.
        bool acts, defenceOffered;
    } rows[] = {
        {"enemy, partner ready", 3, true, true, true}, {"enemy, partner not ready", 3, false, true, false},
        {"waiting enemy", 4, false, true, false},      {"main hero: nothing", 1, false, false, false},
        {"partner: nothing", 2, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Role 4 takes the enemy's place on stage when the row asks for it; the other rows need
        // the ordinary enemy.
        Battle b(r.role == 4 ? 4 : 3);
        Fighter* f = r.role == 1 ? b.hero : r.role == 2 ? b.partner : b.enemy;
        PlayerTurnScript::partnerReady = r.partnerReady;
        // Starts true so that clearing it can be observed; it is expected to stay true when the
        // defence is offered or the role does nothing.
        PlayerTurnScript::combinationAttackOption = true;
        // The hero starts in a state other than idle, so the return to idle is visible and a role
        // that does nothing leaves Block standing.
        b.hero->anim->play("Block");
        f->script->endTaunt();
        EXPECT_EQ(CameraControl::playerTargetCamOn.get(), r.acts);
        EXPECT_EQ(CombinationAttack::deActivatePartnerMesh.get(), r.acts);
        EXPECT_EQ(CombinationAttack::enablePartnerDefenseOption.get(), r.defenceOffered);
        // The offer and the attack state exclude each other: with a ready partner the attack has
        // to wait for the player's choice.
        EXPECT_EQ(PlayerTurnScript::enemyNormalAttackState.get(), r.acts && !r.defenceOffered);
        EXPECT_EQ(PlayerTurnScript::combinationAttackOption.get(), !(r.acts && !r.defenceOffered));
        EXPECT_EQ(PlayerTurnScript::playerMeshEnabled.get(), r.acts);
        EXPECT_EQ(b.hero->anim->currentState(), r.acts ? "idle" : "Block");
    }
}

// Without the partner's defence the shields start closing and both animators drop to a tenth of
// their speed, giving the player time to react. With it the shields are cancelled and the speeds
// stay as they were.
TEST(PlayerScript, EnemyAttack1ClosesTheShieldsInOrCancelsThemForThePartner) {
    struct Row {
        const char* name;
        bool partnerDefends;
        float health;
    } rows[] = {{"shield", false, 50}, {"shield, hero already at 0", false, 0}, {"partner defends", true, 50}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b;
        CombinationAttack::combinationDefendActivated = r.partnerDefends;
        HealthBarScript::pCurrentHealth = r.health;
        ShieldPrepareScript::waitingForReaction = true;
        // An unusual scale, so the two ways can be told apart: the shield way puts it back to 1,
        // the partner's way leaves 0.6.
        b.s.world->setTimeScale(0.6f);
        b.enemy->script->EnemyAttack1();
        EXPECT_EQ(ShieldPrepareScript::cancelShield.get(), r.partnerDefends);
        EXPECT_EQ(ShieldPrepareScript::goShieldGo.get(), !r.partnerDefends);
        EXPECT_EQ(ShieldPrepareScript::waitingForReaction.get(), r.partnerDefends);
        EXPECT_FLOAT_EQ(b.enemy->anim->speed, r.partnerDefends ? 1.0f : 0.1f);
        EXPECT_FLOAT_EQ(b.hero->anim->speed, r.partnerDefends ? 1.0f : 0.1f);
        EXPECT_FLOAT_EQ(b.s.world->timeScale(), r.partnerDefends ? 0.6f : 1.0f);
        // Lethal needs both conditions: the shield way and a health of 0 or less. At 50 the flag
        // stays down.
        EXPECT_EQ(HealthBarScript::isLethalForPlayer.get(), !r.partnerDefends && r.health <= 0);
    }
}

// The partner's defence is considered before the shield, so holding both gives the half and not
// the three quarters.
TEST(PlayerScript, EnemyAttack2DamageByDefence) {
    struct Row {
        const char* name;
        bool shieldHeld, partnerDefends;
        float damage;
        const char* heroReaction;
    } rows[] = {
        {"no shield: all of it", false, false, 47, "GetHit"},
        {"shield: three quarters, truncated", true, false, 35, "Block"},   // 35.25
        {"partner defence: half, truncated", false, true, 23, "idle"},     // 23.5
        {"partner defence beats a held shield", true, true, 23, "idle"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b;
        // An odd amount, so that the half shows the truncation: 23.5 becomes 23, where rounding
        // would give 24.
        PlayerStat::comDamageEnemy = 47;
        // Even the full blow of 47 leaves 53, so none of the rows turns into a defeat.
        HealthBarScript::pCurrentHealth = 100;
        ShieldPrepareScript::defendSucceed = r.shieldHeld;
        CombinationAttack::combinationDefendActivated = r.partnerDefends;
        // Raised first, as it would be during an attack, so that the hit has something to clear.
        b.enemy->anim->setBool("EnemyNormalAttack", true);
        b.enemy->script->EnemyAttack2();
        EXPECT_FLOAT_EQ(PlayerScript::getDamage, r.damage);
        EXPECT_TRUE(HealthBarScript::DamageDoneP);
        EXPECT_FALSE(b.enemy->anim->getBool("EnemyNormalAttack"));
        EXPECT_TRUE(SoundManager::AhOn && SoundManager::PunchSound && SoundManager::SoundPlay);
        EXPECT_TRUE(PlayerTurnScript::turnOnZoomEnemy);
        EXPECT_EQ(ShieldPrepareScript::foldShields.get(), !r.partnerDefends);
        EXPECT_EQ(ShieldPrepareScript::cancelShield.get(), r.partnerDefends);
        EXPECT_EQ(P2TEMP::partnerBlock.get(), r.partnerDefends);
        EXPECT_EQ(b.partner->anim->currentState(), r.partnerDefends ? "Block" : "idle");
        // The blow is followed through at half speed, except when the partner defends.
        EXPECT_FLOAT_EQ(b.enemy->anim->speed, r.partnerDefends ? 1.0f : 0.5f);
        // The checks above read what the call itself left behind; the hero's reaction and the
        // state of the battle are read after a frame has run.
        b.s.frames(1);
        EXPECT_EQ(b.hero->anim->currentState(), r.heroReaction);
        EXPECT_EQ(PTEMP::playerBlock.get(), r.heroReaction == std::string("Block"));
        EXPECT_EQ(PTEMP::highPlayerHit.get(), r.heroReaction == std::string("GetHit"));
        EXPECT_TRUE(PlayerTurnScript::gameNotOver);
    }
}

// The partner's defence halves the blow; a half that is still all the hero has left is the loss too.
TEST(PlayerScript, AnEnemyHitLeavingTheHeroAtExactlyZeroIsTheLoss) {
    for (bool partnerDefends : {false, true}) {
        SCOPED_TRACE(partnerDefends ? "the partner defends" : "no defence");
        Battle b;
        PlayerStat::comDamageEnemy = partnerDefends ? 81 : 40;   // half of 81 is 40, truncated
        // Equal to the blow in both passes, so exactly 0 remains. That has to count as dead; a
        // comparison with below zero would let the hero fight on.
        HealthBarScript::pCurrentHealth = 40;
        CombinationAttack::combinationDefendActivated = partnerDefends;
        b.enemy->script->EnemyAttack2();
        b.s.frames(1);
        EXPECT_EQ(b.hero->anim->currentState(), "Died");
        EXPECT_TRUE(PTEMP::specialPlayerHit);
        EXPECT_TRUE(CameraControl::playerTargetCamOn);
        EXPECT_FALSE(PlayerTurnScript::gameNotOver);
        EXPECT_EQ(PlayerTurnScript::gameResult, GameResult::kLost);
        EXPECT_TRUE(HealthBarScript::YouLosing);
        // A deadly blow asks for the special effect in place of the ordinary one, not in addition
        // to it.
        EXPECT_FALSE(PTEMP::highPlayerHit);
    }
}

// The hero's health decides first: at 0 the battle is lost, even with a full enemy special gauge,
// as the last row shows. Otherwise a full gauge starts the enemy's special and an empty one
// returns the turn to the player.
TEST(PlayerScript, EnemyAttack3HandsTheTurnBackOrStartsTheEnemySpecial) {
    struct Row {
        const char* name;
        bool partnerDefends, specialFull;
        float health;
        // At most one of backToPlayer, special and lost is true in a row; the remaining columns
        // are side effects that also depend on who defended.
        bool backToPlayer, special, meshHidden, lost, lethal, mainCam;
        const char* enemyState;
    } rows[] = {
        {"back to the player", false, false, 30, true, false, false, false, false, false, "idle"},
        {"enemy special", false, true, 30, false, true, true, false, false, false, "SpecialTaunt"},
        {"hero down", false, false, 0, false, false, false, true, false, false, "Attack"},
        {"partner defended, back", true, false, 30, true, false, false, false, false, true, "Attack"},
        {"partner defended, special", true, true, 30, false, true, false, false, true, false, "SpecialTaunt"},
        {"partner defended, hero down", true, true, 0, false, false, false, true, false, false, "Attack"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b;
        // Gives the enemy a state to leave: it goes to idle when the turn returns without a
        // partner's defence, and stays in Attack when the partner defended.
        b.enemy->anim->play("Attack");
        CombinationAttack::combinationDefendActivated = r.partnerDefends;
        PlayerTurnScript::enemySpecialFull = r.specialFull;
        HealthBarScript::pCurrentHealth = r.health;
        // Both shield flags are raised so that the cases which stop the shields differ from those
        // that leave them running.
        ShieldPrepareScript::goShieldGo = ShieldPrepareScript::waitingForReaction = true;
        // Slowed speeds, like the 0.6 below, stand for the slow motion of the hit; all of them
        // must be back at 1 whatever the outcome.
        b.enemy->anim->speed = b.hero->anim->speed = 0.5f;
        b.s.world->setTimeScale(0.6f);
        b.enemy->script->EnemyAttack3();
        EXPECT_EQ(PlayerTurnScript::backToPlayerAttack.get(), r.backToPlayer);
        EXPECT_EQ(PlayerTurnScript::enemySpecialAttackState.get(), r.special);
        EXPECT_EQ(CameraControl::spECamOn.get(), r.special);
        // The special hides the hero in the row without a partner's defence; after a defence this
        // request stays down.
        EXPECT_EQ(PlayerTurnScript::playerMeshDisabled.get(), r.meshHidden);
        EXPECT_EQ(CameraControl::mainCamOn.get(), r.mainCam);
        EXPECT_EQ(b.enemy->anim->currentState(), r.enemyState);
        EXPECT_EQ(PlayerTurnScript::gameNotOver.get(), !r.lost);
        EXPECT_EQ(PlayerTurnScript::gameResult, r.lost ? GameResult::kLost : GameResult::kUndecided);
        EXPECT_EQ(HealthBarScript::isLethalForPlayer.get(), r.lethal);
        EXPECT_EQ(ShieldPrepareScript::cancelShield.get(), !r.partnerDefends);
        // the shield halves stop unless the hero went down or the partner defended
        EXPECT_EQ(ShieldPrepareScript::goShieldGo.get(), r.partnerDefends || r.lost);
        // in every case
        EXPECT_TRUE(CombinationAttack::resetCharPos);
        // The request is still up here because no frame has run since the call in which the
        // partner could answer it.
        EXPECT_TRUE(PlayerScript::destroyPartner);
        EXPECT_FALSE(CombinationAttack::combinationDefendActivated);
        EXPECT_FLOAT_EQ(b.enemy->anim->speed, 1);
        EXPECT_FLOAT_EQ(b.hero->anim->speed, 1);
        EXPECT_FLOAT_EQ(b.s.world->timeScale(), 1);
    }
}

// The enemy's reaction to a hit ends in one of two ways: attackSpace closes the attack,
// waitForAttack lets the combo go on. In a combo, steps 1 and 2 wait and step 3 closes; outside a
// combo one successful hit closes.
TEST(PlayerScript, EndReactionContinuesTheComboOrEndsTheAttack) {
    struct Row {
        const char* name;
        int role;
        bool comboActive, succeeded;
        int combo;
        // A finishing move raises attackSpace on top of the normal result, so at combo step 2 both
        // flags are expected.
        bool finishing;
        bool attackSpace, waitForAttack;
    } rows[] = {
        {"single hit ends the attack", 3, false, true, 1, false, true, false},
        {"combo step 1 waits for the next press", 3, true, true, 1, false, false, true},
        {"combo step 2 waits for the next press", 3, true, true, 2, false, false, true},
        {"third combo hit ends the attack, never waits", 3, true, true, 3, false, true, false},
        {"bad attack in a combo: neither", 3, true, false, 1, false, false, false},
        {"finishing move ends it at once", 3, true, true, 2, true, true, true},
        {"main hero's reaction: nothing", 1, false, true, 3, false, false, false},
        {"waiting enemy: nothing", 4, false, true, 3, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b(r.role == 4 ? 4 : 3);
        // Role 4 needs no case of its own here, because the enemy of the stage was created with
        // that role.
        Fighter* f = r.role == 1 ? b.hero : b.enemy;
        PlayerTurnScript::comboIsActive = r.comboActive;
        // With a failed attack inside a combo neither flag goes up, as in the fifth row.
        PlayerTurnScript::attacksucceed = r.succeeded;
        PlayerTurnScript::comboCount = r.combo;
        PlayerTurnScript::FinishingMove = r.finishing;
        f->script->endReaction();
        EXPECT_EQ(PlayerTurnScript::attackSpace.get(), r.attackSpace);
        EXPECT_EQ(PlayerTurnScript::waitForAttack.get(), r.waitForAttack);
    }
}

// Only the hero is handled as the attacker: with a ready partner the double special is offered,
// without one the special screen opens directly. For the enemy the call just changes the camera,
// and for the partner it does nothing that is checked here.
TEST(PlayerScript, CheckPartnerOffersTheDoubleSpecialOrTheSpecialAlone) {
    struct Row {
        const char* name;
        int role;
        bool partnerReady;
    } rows[] = {{"hero, partner ready", 1, true}, {"hero alone", 1, false}, {"enemy", 3, true}, {"partner", 2, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b;
        Fighter* f = r.role == 1 ? b.hero : r.role == 2 ? b.partner : b.enemy;
        PlayerTurnScript::partnerReady = r.partnerReady;
        // Starts true, since the hero alone has to drop it; a double special cannot go on without
        // the partner. With the partner ready it stays up.
        HealthBarScript::doubleSpecial = true;
        // A full gauge makes the spending visible: the hero goes from 100 to 0 whether or not the
        // partner is ready, and the other roles leave it at 100.
        HealthBarScript::playerGauge = 100;
        PlayerTurnScript::playerSpecialFull = true;
        f->script->checkPartner();
        const bool hero = r.role == 1;
        EXPECT_EQ(CombinationAttack::enablePartnerSpecialOption.get(), hero && r.partnerReady);
        EXPECT_EQ(CameraSpecialScript::turnOffInstructionText.get(), hero && r.partnerReady);
        EXPECT_EQ(CameraSpecialScript::activateScreen.get(), hero && !r.partnerReady);
        EXPECT_EQ(HealthBarScript::doubleSpecial.get(), !(hero && !r.partnerReady));
        EXPECT_EQ(ShieldPrepareScript::cancelShield.get(), hero);
        EXPECT_FLOAT_EQ(HealthBarScript::playerGauge, hero ? 0.0f : 100.0f);
        EXPECT_EQ(PlayerTurnScript::playerSpecialFull.get(), !hero);
        EXPECT_EQ(CameraControl::spPCamOn.get(), r.role == 3);
        EXPECT_EQ(CameraControl::camChangeNow.get(), r.role == 3);
    }
}

// The same keyed moment has a different follow-up per role: the partner opens the mashing screen,
// the enemy resets the special shield and shows the hero's mesh again. For the hero none of these
// three may happen.
TEST(PlayerScript, EndSpecialTauntByRole) {
    for (int role : {1, 2, 3}) {
        SCOPED_TRACE("role " + std::to_string(role));
        Battle b;
        Fighter* f = role == 1 ? b.hero : role == 2 ? b.partner : b.enemy;
        f->script->endSpecialTaunt();
        EXPECT_EQ(CameraStill::activateMashingScreen.get(), role == 2);
        EXPECT_EQ(ShieldSpecial::resetSpecialShield.get(), role == 3);
        EXPECT_EQ(PlayerTurnScript::playerMeshEnabled.get(), role == 3);
    }
}

// The end of the fall is shared by a knockdown and a death, and the reason tells them apart. For
// the enemy 0 gets up, 1 shows the death, 2 calls the second enemy and 3 wins the battle; the hero
// reads its own reason.
TEST(PlayerScript, EndDieByDeathReason) {
    struct Row {
        const char* name;
        // The partner's row carries reasonE 3, which would win the battle for an enemy, and so
        // shows that the role is checked as well.
        int role, reasonE, reasonP;
        bool getsUp, dieScreen, change, win, leaves;
    } rows[] = {
        {"enemy knocked down gets up", 3, 0, 0, true, false, false, false, false},
        {"enemy's death is shown", 3, 1, 0, false, true, false, false, false},
        {"second enemy is called; the first leaves", 3, 2, 0, false, false, true, false, true},
        {"the battle is won", 3, 3, 0, false, false, false, true, true},
        {"hero knocked down gets up", 1, 0, 0, true, false, false, false, false},
        {"dead hero stays down", 1, 0, 1, false, false, false, false, false},
        {"partner: nothing", 2, 3, 0, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b;
        Fighter* f = r.role == 1 ? b.hero : r.role == 2 ? b.partner : b.enemy;
        fc::Ref<fc::GameObject> ref(f->object);
        // Starts every fighter on the ground, so that getting up shows as a change to idle and
        // staying down as no change.
        f->anim->play("Died");
        HealthBarScript::dieReasonE = r.reasonE;
        HealthBarScript::dieReasonP = r.reasonP;
        f->script->endDie();
        EXPECT_EQ(f->anim->currentState(), r.getsUp ? "idle" : "Died");
        EXPECT_EQ(HealthBarScript::EnemyDieScreen.get(), r.dieScreen);
        EXPECT_EQ(HealthBarScript::changeEnemy.get(), r.change);
        EXPECT_EQ(HealthBarScript::Youwinning.get(), r.win);
        // The flags are set within the call, but the object goes at the end of the frame, so the
        // removal is checked one frame later.
        b.s.frames(1);
        EXPECT_EQ(ref.isEmpty(), r.leaves);
    }
}

// The partner's damage is compared with the enemy's health. If it is enough, a last enemy is kept
// for the finishing special while the first of two dies at once.
TEST(PlayerScript, AssistHitDealsThePartnersDamage) {
    struct Row {
        const char* name;
        float enemyHealth;
        bool oneEnemy;
        bool finishing, enemyDies;
    } rows[] = {
        {"enemy survives", 100, false, false, false},
        {"last enemy brought down: the finishing special", 40, true, true, false},
        {"first of two enemies dies", 40, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b;
        fc::Ref<fc::GameObject> partner(b.partner->object);
        PlayerStat::comDamagePartner = 43;
        // Against the damage of 43, a health of 100 survives and a health of 40 does not.
        HealthBarScript::eCurrentHealth = r.enemyHealth;
        HealthBarScript::enemyJustOne = r.oneEnemy;
        CombinationAttack::combinationAttackActivated = true;
        // Any state but idle would do: the partner is put back to idle for the finishing special
        // and keeps running otherwise.
        b.partner->anim->play("Run");
        b.partner->script->AssistHit();
        EXPECT_FLOAT_EQ(PlayerStat::DamageDoneToEnemy, 43);
        EXPECT_FALSE(CombinationAttack::combinationAttackActivated);
        EXPECT_TRUE(HealthBarScript::HoldSpecial);
        // The amount is published at once but the signal to apply it comes later, so the flag must
        // still be down directly after the call.
        EXPECT_FALSE(HealthBarScript::DamageDoneE);
        // Five frames are 0.17 s, enough to cover the end of the first frame and the 0.1 s after
        // it.
        b.s.frames(5);   // end of frame, then 0.1 s
        EXPECT_TRUE(HealthBarScript::DamageDoneE);
        EXPECT_EQ(PlayerTurnScript::executePlayerSpecial.get(), r.finishing);
        EXPECT_EQ(PlayerTurnScript::FinishingMove.get(), r.finishing);
        EXPECT_EQ(CombinationAttack::deActivatePartnerMesh.get(), r.finishing);
        EXPECT_EQ(b.partner->anim->currentState(), r.finishing ? "idle" : "Run");
        EXPECT_EQ(b.enemy->anim->currentState(), r.enemyDies ? "Died" : "idle");
        EXPECT_EQ(CameraControl::enemyTargetCamOn.get(), r.enemyDies);
        EXPECT_EQ(PlayerTurnScript::negateAttackBecauseEnemyDied.get(), r.enemyDies);
        // Reason 2 is the one for which endDie calls the second enemy, so the end of this fall
        // brings in the next opponent.
        EXPECT_EQ(HealthBarScript::dieReasonE, r.enemyDies ? 2 : 0);
        // The dying enemy is set to exactly 0 and not to 40 - 43 = -3. The survivor keeps 100 and
        // the enemy held for the finishing special keeps 40.
        EXPECT_FLOAT_EQ(HealthBarScript::eCurrentHealth, r.enemyDies ? 0.0f : r.enemyHealth);
        // Eleven frames in all, 0.37 s, by which time a partner that is due to leave after a
        // killing blow has gone.
        b.s.frames(6);
        // A killing blow takes the partner off; otherwise its assist's end does.
        EXPECT_EQ(partner.isEmpty(), r.finishing || r.enemyDies);
    }
}

// A finishing move or a full special gauge is enough by itself to hand over to the player's
// special; with neither, the enemy's attack is prepared. The partner leaves in all three rows.
TEST(PlayerScript, EndAssistHandsOnAndRemovesThePartner) {
    struct Row {
        const char* name;
        bool finishing, specialFull;
        bool playerSpecial;
    } rows[] = {{"enemy's turn next", false, false, false},
                {"finishing move", true, false, true},
                {"full special gauge", false, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Battle b;
        fc::Ref<fc::GameObject> partner(b.partner->object);
        PlayerTurnScript::FinishingMove = r.finishing;
        PlayerTurnScript::playerSpecialFull = r.specialFull;
        // Raised here because AssistHit, which would normally have done it, is not called in this
        // test.
        HealthBarScript::HoldSpecial = true;
        b.partner->script->EndAssist();
        EXPECT_EQ(PlayerTurnScript::executePlayerSpecial.get(), r.playerSpecial);
        EXPECT_EQ(PlayerTurnScript::prepareEnemyAttack.get(), !r.playerSpecial);
        // The hold is released after a delay and not in the call itself; the partner is gone by
        // the frame after this check.
        b.s.frames(5);
        EXPECT_FALSE(HealthBarScript::HoldSpecial);
        b.s.frames(1);
        EXPECT_TRUE(partner.isEmpty());
    }
}

TEST(PlayerScript, HandsAndVoices) {
    Battle b;
    // The hand flags belong to the single fighter, unlike the class-wide requests: the hero's
    // calls must not show on the enemy, which is checked below.
    b.hero->script->LeftPro();
    EXPECT_TRUE(b.hero->script->exeLeft);
    EXPECT_FALSE(b.hero->script->exeRight);
    b.hero->script->RightPro();
    EXPECT_TRUE(b.hero->script->exeRight);
    EXPECT_FALSE(b.enemy->script->exeLeft);
    b.enemy->script->RandomAh();
    EXPECT_TRUE(SoundManager::AhOn && SoundManager::SoundPlay);
    // Checked between the two calls, because both voices raise SoundPlay and just this flag tells
    // the howl from the other cry.
    EXPECT_FALSE(SoundManager::HowlOn);
    b.enemy->script->RandomHowl();
    EXPECT_TRUE(SoundManager::HowlOn);
}
