/*
 * Fills the selection stage's stat bars and sets the fighters' animator speeds while a battle
 * overlay is up. Each update a box first looks for a character if it holds none, then obeys the
 * class-wide hide flag, and only then fills its bars, once per character. UpdatedStat and
 * readjustment carry that progress between the steps. The overlay classes write fixed speeds
 * through the class-wide animator handles of PlayerTurnScript.
 */
#include "selection/StatBox.h"

#include <array>

#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Animator.h"
#include "selection/CharSpaceScript.h"

namespace {
// The container holds the character and its spawn effect once a new character has landed.
constexpr int kChildrenOfALandedCharacter = 2;
constexpr int kEighths = 8;

void setSpeed(fc::ClassWide<fc::Ref<fc::Animator>>& controller, float speed) {
    // A fighter that has already left has nothing to slow.
    if (fc::Animator* a = controller.get().get()) a->speed = speed;
}
}   // namespace

// ---- StatBox ----

void StatBox::becameActive() {
    SpecialBar = SpecialStat->getComponent<fc::Image>();
    AttackBar = AttackStat->getComponent<fc::Image>();
    SpeedBar = SpeedStat->getComponent<fc::Image>();
    HealthBar = HealthStat->getComponent<fc::Image>();
    NameText = textBox->getComponent<fc::TextLabel>();
    // A character already standing here is taken at once, without the child count that
    // findStatsOfNewCharacter insists on.
    GetStat = CharContainer->getComponentInChildren<PlayerStat>();
    DisableStat = false;
    UpdatedStat = false;
    readjustment = false;
}

void StatBox::becameInactive() {
    DisableStat = false;
    UpdatedStat = false;
    readjustment = false;
}

void StatBox::frameUpdate() {
    findStatsOfNewCharacter();
    if (DisableStat) {
        gameObject().setActive(false);
        return;
    }
    // Filling and rounding run in the same update, so the exact fractions are replaced before it
    // ends.
    if (!UpdatedStat && !GetStat.isEmpty()) fillBars();
    if (readjustment) stepBarsUp();
}

void StatBox::findStatsOfNewCharacter() {
    // With any other number of children the box keeps waiting and tries again next frame.
    if (!GetStat.isEmpty() || CharContainer->transform().childCount() != kChildrenOfALandedCharacter) return;
    GetStat = CharContainer->getComponentInChildren<PlayerStat>();
    if (fc::takeRequest(UpdatedStat)) readjustment = false;
}

void StatBox::fillBars() {
    const PlayerStat& s = *GetStat;
    SpecialBar->fillAmount = (s.Special + CharSpaceScript::bonusSpecial) / kSpecialFull;
    // Merge bonus 20 with energy 60, kick 70 and punch 80 gives 250 / 600, about 0.417, which
    // stepBarsUp raises to 0.5.
    AttackBar->fillAmount = (CharSpaceScript::mergeBonusAttack * 2 + s.energy + s.kick + s.punch) / kAttackFull;
    SpeedBar->fillAmount = s.Speed * kSpeedStep;
    HealthBar->fillAmount = (CharSpaceScript::bonusHealth + s.Health) / kHealthFull;
    UpdatedStat = true;
    readjustment = true;
}

float StatBox::toWholeEighths(float fill) {
    if (fill <= 0) return fill;
    // The first eighth not below the fill wins: 0.3 passes 0.125 and 0.25 and becomes 0.375, while
    // an exact 0.5 stays.
    for (int k = 1; k <= kEighths; ++k) {
        const float top = static_cast<float>(k) / kEighths;
        if (fill <= top) return top;
    }
    return 1;
}

void StatBox::stepBarsUp() {
    for (fc::Ref<fc::Image>* bar : {&SpecialBar, &AttackBar, &HealthBar, &SpeedBar})
        (*bar)->fillAmount = toWholeEighths((*bar)->fillAmount);
    NameText->text = GetStat->Name;
    readjustment = false;
}

// ---- the battle overlays' slow motion ----

void MakeAnimSlower::becameActive() {
    setSpeed(PlayerTurnScript::enemyAnim, 0.5f);
    setSpeed(PlayerTurnScript::mainAnim, 0.5f);
}

// The speed returns to a fixed 1, whatever it was before the overlay came up.
void MakeAnimSlower::becameInactive() {
    setSpeed(PlayerTurnScript::enemyAnim, 1);
    setSpeed(PlayerTurnScript::mainAnim, 1);
}

void SlowerAnim2::becameActive() {
    setSpeed(PlayerTurnScript::enemyAnim, 0);
    setSpeed(PlayerTurnScript::mainAnim, 0.5f);
    setSpeed(PlayerTurnScript::partnerAnim, 0.5f);
    PlayerTurnScript::enemy1MeshDisabled = true;
}

void SlowerAnim2::becameInactive() {
    setSpeed(PlayerTurnScript::enemyAnim, 1);
    setSpeed(PlayerTurnScript::mainAnim, 1);
    setSpeed(PlayerTurnScript::partnerAnim, 1);
}
