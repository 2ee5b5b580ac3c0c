// The statistics of one character: on every fighter on stage and on each selection dummy. Holds
// the template's base values, derives the attack values at activation, publishes the values of its
// role (damage, gauge rates, names) for the rest of the battle, and works out the damage of each
// hit of the player's attack phase when the attack clip reaches its hit.
#pragma once
#include <string>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "signals/PlayerStatFields.h"

class PlayerScript;

class PlayerStat : public fc::Component, public PlayerStatFields {
public:
    // template values
    float Health = 0;   // base health
    float punch = 0;    // base punch value
    float kick = 0;     // base kick value
    float energy = 0;   // base energy value
private:
    float punchAttack = 0;   // punch in use: base + merge bonus + special-move raises
    float kickAttack = 0;
    float energyAttack = 0;

public:
    float Special = 0;     // special-move strength
    float Speed = 5;       // speed
    int Type = 3;          // fighting type 1..5 (1 beats 2, 2 beats 3, 3 beats 1; 4 and 5 beat each other)
    int LevelofChar = 3;   // level; anything below 2 counts as 2
    std::string Name;      // display name
private:
    float bonusDamage = 0;              // type advantage added to every hit: +-punchAttack / 10
    float ecurH = 0;                    // enemy health the current hit would leave
    fc::Ref<PlayerScript> roleStatus;   // the fighter controller beside this component
    int statusNumber = 0;               // role, copied from the fighter controller every frame
    float partnerDamage = 0;            // this character's partner values, worked out by retrieveStat
    float partnerSpecialDamage = 0;
    float partnerFillTime = 0;
    std::string newPartnerName;
    int bonusEnemyType = -1;     // the enemy type bonusDamage was last worked out against
    int matchedEnemyType = -1;   // the main hero's: the enemy type its special's damage was worked out against

public:
    bool updateStat = false;     // request: run retrieveStat (raised 0.6 s after activation)
    bool canMeetWizard = true;   // may this character be upgraded when it is the main hero

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void getReaction();   // the hit of an attack clip of the main hero, or of the partner's assist

    // queries
    [[nodiscard]] float punchAttackValue() const { return punchAttack; }
    [[nodiscard]] float kickAttackValue() const { return kickAttack; }
    [[nodiscard]] float energyAttackValue() const { return energyAttack; }
    [[nodiscard]] float bonusDamageValue() const { return bonusDamage; }
    [[nodiscard]] int role() const { return statusNumber; }

private:
    void BonusCalculation();
    void gatherHeroValues();
    [[nodiscard]] float heroSpecialDamage() const;
    void followEnemyType();
    void publishEnemyValues();
    void publishCurrentEnemy();
    fc::Sequence retrieveStat();
    fc::Sequence reactionSequence();
    fc::Sequence actualReaction();
};
