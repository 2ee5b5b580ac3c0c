// The plain special move: the hit and the hand-back by role, the aura and beam switches, and the
// role read from the container.
#include "SpecialScriptFixture.h"

namespace specials_test {

TEST_F(SpecialScript, ReadsItsRoleFromTheContainerOnce) {
    for (int role = 1; role <= 4; ++role) EXPECT_EQ(special(role).statusNumber, role);
    // Addresses are compared, so the special must have found its own fighter's animator and not
    // another one of the same kind.
    EXPECT_EQ(special(1).thisAnimator.get(), &anim(1));
    // the container changing its role later does not move the fighter
    special(1).IDnumber->StatusNumber = 3;
    frames(2);
    EXPECT_EQ(special(1).statusNumber, 1);
}

// statusNumber stays 0 here, a value outside the roles 1 to 4, so both calls must fall through
// without raising a request. The object does carry an animator, so a missing animator cannot be
// what stops them.
TEST_F(SpecialScript, WithoutAContainerItNeverLearnsItsRoleAndDoesNothing) {
    auto& loose = world->createObject("loose");
    loose.addComponent<fc::Animator>().controller = fighterController();
    auto& sp = loose.addComponent<::SpecialScript>();
    frames(2);
    EXPECT_EQ(sp.statusNumber, 0);
    const Requests before = Requests::now();
    sp.SpecialHit();
    sp.SpecialEnd();
    EXPECT_TRUE(Requests::now() == before);
    EXPECT_EQ(world->log().contentFaultCount(), 0);
}

// The hit subtracts the damage from the current health and keeps the result in ecurH; zero or less
// means a fall. 100 - 99 leaves 1 and the enemy survives, 100 - 100 leaves 0 and it falls, 40 -
// 250 gives -210 and it falls too. The die reason is then 1 for the last enemy, 2 when another one
// follows, and 0 without a fall.
TEST_F(SpecialScript, MainHeroHitPredictsTheFallFromTheRemainingHealth) {
    struct Row {
        const char* name;
        float health;
        int damage;
        bool lastEnemy;
        int dieReason;
        bool falls;
    };
    const Row rows[] = {
        {"survives", 100, 99, true, 0, false},
        {"exactly the remaining health, last enemy", 100, 100, true, 1, true},
        {"exactly the remaining health, first of two", 100, 100, false, 2, true},
        {"more than the remaining health", 40, 250, false, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HB::eCurrentHealth = row.health;
        HB::spEnemyDamage = row.damage;
        HB::enemyJustOne = row.lastEnemy;
        HB::damSPE = false;
        // No row expects 7, so a hit that leaves dieReasonE alone fails even in the surviving row,
        // where the answer is 0.
        HB::dieReasonE = 7;
        XTEMP::specialEnemyHit = false;
        CameraControl::enemyTargetCamOn = false;
        CameraControl::camChangeNow = false;
        // Without this reset the Died state and the half speed of the previous row would carry
        // over and could satisfy the checks by themselves.
        anim(3).play("idle");
        anim(3).speed = 1;

        special(1).SpecialHit();

        EXPECT_FLOAT_EQ(special(1).ecurH, row.health - static_cast<float>(row.damage));
        EXPECT_TRUE(HB::damSPE);
        EXPECT_EQ(HB::dieReasonE, row.dieReason);
        EXPECT_TRUE(anim(3).isInState("Died")) << "a surviving enemy is knocked down too";
        EXPECT_FLOAT_EQ(anim(3).speed, row.falls ? 0.5f : 1.0f);
        EXPECT_EQ(CameraControl::enemyTargetCamOn.get(), row.falls);
        EXPECT_EQ(CameraControl::camChangeNow.get(), row.falls);
        EXPECT_TRUE(XTEMP::specialEnemyHit);
        EXPECT_FLOAT_EQ(HB::eCurrentHealth, row.health) << "the health bars apply the damage, not the special";
    }
}

// 10 health against 500 damage would be a fall by the main hero's sum, so the partner passes only
// if it leaves that sum alone. dieReasonE starts at kNextEnemy to show that the partner's hit
// writes 0 over it.
TEST_F(SpecialScript, PartnerHitKnocksTheEnemyDownWithoutDamage) {
    HB::eCurrentHealth = 10;
    HB::spEnemyDamage = 500;   // the combined damage waits for the main hero's hit
    HB::enemyJustOne = true;
    HB::dieReasonE = EnemyDieReason::kNextEnemy;
    special(2).SpecialHit();
    EXPECT_FALSE(HB::damSPE);
    EXPECT_EQ(HB::dieReasonE, 0);
    EXPECT_TRUE(anim(3).isInState("Died"));
    EXPECT_FLOAT_EQ(anim(3).speed, 1.0f);
    EXPECT_TRUE(XTEMP::specialEnemyHit);
    EXPECT_FALSE(CameraControl::camChangeNow);
}

// Unlike the main hero's hit, the comparison is strict: a lethal hit fells the player only when
// health is below damageInflicted. 49 against 50 falls; 50 against 50 stands, and the lethal flag
// is taken back. Without the flag the health does not matter, so 10 against 50 stands as well.
TEST_F(SpecialScript, EnemyHitDecidesTheFallAgainstTheDamageInflicted) {
    struct Row {
        const char* name;
        bool lethal;
        float health;
        int damage;
        int dieReason;
        bool stillLethal, gameOver, camera;
    };
    const Row rows[] = {
        {"lethal, less health than the damage", true, 49, 50, 1, true, true, true},
        {"lethal, health equal to the damage", true, 50, 50, 0, false, false, true},
        {"lethal, more health than the damage", true, 80, 50, 0, false, false, true},
        {"not lethal", false, 10, 50, 0, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HB::isLethalForPlayer = row.lethal;
        HB::pCurrentHealth = row.health;
        ::SpecialScript::damageInflicted = row.damage;
        HB::damSPP = false;
        HB::dieReasonP = 5;
        // The first row loses the game, so both values go back before each row; otherwise the
        // later rows would start from a lost game.
        PT::gameNotOver = true;
        PT::gameResult = GameResult::kUndecided;
        PTEMP::specialPlayerHit = false;
        CameraControl::playerTargetCamOn = false;
        CameraControl::camChangeNow = false;
        anim(1).play("idle");

        special(3).SpecialHit();

        EXPECT_TRUE(HB::damSPP);
        EXPECT_EQ(HB::dieReasonP, row.dieReason);
        EXPECT_EQ(HB::isLethalForPlayer.get(), row.stillLethal);
        EXPECT_EQ(PT::gameNotOver.get(), !row.gameOver);
        EXPECT_EQ(PT::gameResult, row.gameOver ? GameResult::kLost : GameResult::kUndecided);
        EXPECT_TRUE(anim(1).isInState("Died"));
        EXPECT_TRUE(PTEMP::specialPlayerHit);
        // The camera goes by the lethal flag as it stood before the hit, not by the outcome: the
        // rows with 50 and 80 health clear the flag and still turn to the player.
        EXPECT_EQ(CameraControl::playerTargetCamOn.get(), row.camera);
        EXPECT_EQ(CameraControl::camChangeNow.get(), row.camera);
    }
}

// Health above zero passes the turn to the enemy; at zero or below, enemyJustOne chooses between
// the die screen and the change to the next enemy. Each row expects exactly one of the three
// requests, so a branch that runs on into another is caught.
TEST_F(SpecialScript, MainHeroEndGivesTheTurnToTheEnemyOrEndsTheEnemy) {
    struct Row {
        const char* name;
        float health;
        bool lastEnemy;
        bool enemyTurn, dieScreen, change;
    };
    const Row rows[] = {
        {"enemy stands", 1, true, true, false, false},
        {"last enemy fallen", 0, true, false, true, false},
        {"first of two fallen", 0, false, false, false, true},
        {"overkill below zero", -30, true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HB::eCurrentHealth = row.health;
        HB::enemyJustOne = row.lastEnemy;
        PT::prepareEnemyAttack = false;
        HB::EnemyDieScreen = false;
        HB::changeEnemy = false;
        HB::showHealthBar = false;
        PT::enemy1MeshEnabled = false;

        special(1).SpecialEnd();

        EXPECT_TRUE(PT::enemy1MeshEnabled);
        EXPECT_EQ(PT::prepareEnemyAttack.get(), row.enemyTurn);
        EXPECT_EQ(HB::EnemyDieScreen.get(), row.dieScreen);
        EXPECT_EQ(HB::changeEnemy.get(), row.change);
        EXPECT_TRUE(HB::showHealthBar);
    }
}

TEST_F(SpecialScript, PartnerEndStartsTheMainHerosSpecial) {
    CombinationAttack::combinationSpecialActivated = true;
    // Puts the enemy where the partner's hit leaves it, so the idle check below shows that the
    // partner's end stands it up again for the main hero's hit.
    anim(3).play("Died");
    special(2).SpecialEnd();
    EXPECT_TRUE(anim(1).isInState("Special"));
    EXPECT_TRUE(anim(2).isInState("idle"));
    EXPECT_TRUE(anim(3).isInState("idle"));
    EXPECT_TRUE(PT::playerMeshEnabled);
    EXPECT_TRUE(PT::partnerMeshDisabled);
    EXPECT_TRUE(CameraControl::attCamOn);
    EXPECT_TRUE(CameraControl::camChangeNow);
    EXPECT_FALSE(CombinationAttack::combinationSpecialActivated);
    EXPECT_TRUE(PlayerScript::destroyPartner);
    EXPECT_FALSE(HB::damSPE);
}

// Defeat needs both no health and a die reason of 1. Health 5 with reason 1 and health 0 with
// reason 0 each meet only one half, so both hand back. On defeat enemySpecialAttackState stays
// raised.
TEST_F(SpecialScript, EnemyEndHandsBackToThePlayerOrToDefeat) {
    struct Row {
        const char* name;
        float health;
        int dieReason;
        bool handsBack;
    };
    const Row rows[] = {
        {"survived", 30, 0, true},
        {"still standing although marked dead", 5, 1, true},
        {"no health left but not marked dead", 0, 0, true},
        {"defeated", 0, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HB::pCurrentHealth = row.health;
        HB::dieReasonP = row.dieReason;
        PT::enemySpecialAttackState = true;
        PT::backToPlayerAttack = false;
        PT::playerMeshEnabled = false;
        HB::YouLosing = false;
        HB::showHealthBar = false;
        CameraControl::mainCamOn = false;
        CameraControl::camChangeNow = false;
        anim(3).play("Special");
        world->log().clearLines();

        special(3).SpecialEnd();

        EXPECT_TRUE(PT::playerMeshEnabled);
        EXPECT_TRUE(anim(3).isInState("idle"));
        EXPECT_EQ(PT::backToPlayerAttack.get(), row.handsBack);
        EXPECT_EQ(PT::enemySpecialAttackState.get(), !row.handsBack);
        EXPECT_EQ(CameraControl::mainCamOn.get(), row.handsBack);
        EXPECT_EQ(CameraControl::camChangeNow.get(), row.handsBack);
        EXPECT_EQ(HB::YouLosing.get(), !row.handsBack);
        EXPECT_EQ(world->log().hasLine("You're WASTED"), !row.handsBack);
        EXPECT_TRUE(HB::showHealthBar);
    }
}

// On these values role 1 would fell the enemy, 10 - 100 being -90, and role 3 would knock the
// player down. The unchanged snapshot and the two idle animators show that role 4 takes neither
// path.
TEST_F(SpecialScript, WaitingEnemyDoesNothingAtTheHitOrTheEnd) {
    HB::eCurrentHealth = 10;
    HB::spEnemyDamage = 100;
    HB::isLethalForPlayer = true;
    HB::pCurrentHealth = 0;
    HB::dieReasonP = PlayerDieReason::kDead;
    anim(1).play("idle");
    anim(3).play("idle");
    const Requests before = Requests::now();
    special(4).SpecialHit();
    special(4).SpecialEnd();
    EXPECT_TRUE(Requests::now() == before);
    EXPECT_TRUE(anim(1).isInState("idle"));
    EXPECT_TRUE(anim(3).isInState("idle"));
    EXPECT_FALSE(world->log().hasLine("You're WASTED"));
}

TEST_F(SpecialScript, AuraStaysOnItsAnchorUntilSwitchedOff) {
    special(1).AuraOn();
    frames(1);
    auto* aura = world->find("fighter1")->getComponentInChildren<AuraScript>();
    ASSERT_NE(aura, nullptr);
    // The handle turns false once the object is destroyed, whereas the plain aura pointer must not
    // be used after the wait.
    fc::Ref<fc::GameObject> auraObject = &aura->gameObject();
    EXPECT_EQ(auraObject->parent(), world->find("fighter1"));
    EXPECT_FLOAT_EQ(glm::length(auraObject->transform().localPosition), 0.0f);

    special(1).AuraOff();
    EXPECT_EQ(special(1).auracontrol.get(), aura);
    frames(2);   // under 0.1 s
    EXPECT_TRUE(auraObject);
    frames(3);
    EXPECT_FALSE(auraObject) << "the aura removes itself once killAura is raised";
    expectNoContentFaults();
}

TEST_F(SpecialScript, AuraOffWithoutAnAuraDoesNothing) {
    special(1).AuraOff();
    frames(5);
    EXPECT_TRUE(special(1).auracontrol.isEmpty());
    expectNoContentFaults();
}

// At 1/30 s a frame, the first switch-off falls due after 0.2 s, or 6 frames, and the second, made
// 2 frames later, after 8. The check at frame 7 lies between them and finds the beam off. By frame
// 10 the second has run on a beam that is already off; it must leave it off and clear
// KillBeamTrue.
TEST_F(SpecialScript, BeamOffTwiceLeavesTheBeamOffAndThePendingFlagClear) {
    special(1).BeamOn();
    EXPECT_TRUE(special(1).SpeciumBeam->activeSelf());
    special(1).BeamOff();
    frames(2);
    special(1).BeamOff();
    EXPECT_TRUE(special(1).KillBeamTrue);
    EXPECT_TRUE(special(1).SpeciumBeam->activeSelf()) << "the beam lingers 0.2 s";
    frames(5);   // the first switch-off is over, the second is pending
    EXPECT_FALSE(special(1).SpeciumBeam->activeSelf());
    frames(3);
    EXPECT_FALSE(special(1).SpeciumBeam->activeSelf());
    EXPECT_FALSE(special(1).KillBeamTrue);
}

TEST_F(SpecialScript, SoundMomentsRaiseTheirRequests) {
    special(1).HitSound();
    EXPECT_TRUE(SoundManager::groundHitOn);
    EXPECT_TRUE(SoundManager::SoundPlay);
    // Lowered by hand, so the next moment has to raise it itself instead of passing on the one
    // before.
    SoundManager::SoundPlay = false;
    special(1).Swissh();
    EXPECT_TRUE(SoundManager::swisshOn);
    EXPECT_TRUE(SoundManager::SoundPlay);
    SoundManager::SoundPlay = false;
    special(1).BoomSound();
    EXPECT_TRUE(PTEMP::specialPlayerHit);
    EXPECT_FALSE(SoundManager::SoundPlay) << "the boom moment requests no sound";
}

// The names are looked up as strings at run time, so a renamed or unregistered operation can still
// compile and shows up here as a failed look-up.
TEST_F(SpecialScript, KeyedMomentsReachEveryOperationByName) {
    for (const char* op :
         {"AuraOn", "AuraOff", "BeamOn", "BeamOff", "SpecialHit", "SpecialEnd", "HitSound", "Swissh", "BoomSound"}) {
        SCOPED_TRACE(op);
        EXPECT_TRUE(fc::Operations::has(typeid(::SpecialScript), op));
    }
}

}   // namespace specials_test
