// The fighter controller on every character, beside its PlayerStat. Learns the character's role
// from the container it stands in, hides and removes the character on request, and receives the
// keyed moments of the character's clips: the enemy's taunt, attack, reaction and death, and the
// partner's assist attack move the battle on through the operations below.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "signals/PlayerScriptFields.h"

class CharStatusScript;
class PlayerStat;

class PlayerScript : public fc::Component, public PlayerScriptFields {
private:
    fc::Ref<fc::Animator> Controller;   // this character's own animation controller
public:
    int statusIs = 0;       // role, taken from the container 0.4 s after activation
    bool exeLeft = false;   // raised by attack clips; consumed by the arm spawners
    bool exeRight = false;
    fc::Quat x{1, 0, 0, 0};   // the rotation the arm spawners give a thrown projectile
private:
    fc::Ref<CharStatusScript> statusContainer;
    float pHealth = 0;   // the player's health when the enemy's hit lands
public:
    fc::Ref<fc::GameObject> meshObject;   // the character's main mesh object (template data)
    fc::Ref<fc::MeshRenderer> Rend;       // the renderer of meshObject; the turn controller hides fighters through it
    bool test = false;                    // test switches, set only from the template data
    bool pausingTest = false;
    bool justATest = false;

private:
    float ecurH = 0;   // enemy health the partner's assist hit would leave
    fc::Ref<PlayerStat> ThisPlayerStat;

public:
    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void StartTaunt();
    void endTaunt();
    void EnemyAttack1();
    void EnemyAttack2();
    void EnemyAttack3();
    void endReaction();
    void checkPartner();
    void endSpecialTaunt();
    void endDie();
    void AssistHit();
    void EndAssist();
    void LeftPro();
    void RightPro();
    void RandomAh();
    void RandomHowl();

private:
    fc::Sequence GetStatusNumber();
    fc::Sequence DestroyingPartner();
    fc::Sequence HitCalculation();
    fc::Sequence endAssistSequence();
    fc::Sequence enemyAttackReaction();
    fc::Sequence partnerDefendedReaction();
    void heroFalls();            // the enemy's blow was the hero's last: the loss
    void leaveWithTheBattle();   // the battle's fighters are asked to go
};
