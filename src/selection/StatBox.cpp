/*
 * Shows a character's stats as four bars and a name. The first frame update that has a PlayerStat
 * fills the bars as fractions and, in that same update, rounds them up to eighths and sets the
 * name. UpdatedStat then holds the values until a new character lands or the box is activated
 * again.
 */
#include "selection/StatBox.h"

#include <array>

#include "battle/PlayerStat.h"
#include "selection/CharSpaceScript.h"

namespace {
// The container holds the character and its spawn effect once a new character has landed.
constexpr int kChildrenOfALandedCharacter = 2;
constexpr int kEighths = 8;
}   // namespace

void StatBox::becameActive() {
    SpecialBar = SpecialStat->getComponent<fc::Image>();
    AttackBar = AttackStat->getComponent<fc::Image>();
    SpeedBar = SpeedStat->getComponent<fc::Image>();
    HealthBar = HealthStat->getComponent<fc::Image>();
    NameText = textBox->getComponent<fc::TextLabel>();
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
    if (!UpdatedStat && !GetStat.isEmpty()) fillBars();
    if (readjustment) stepBarsUp();
}

void StatBox::findStatsOfNewCharacter() {
    // Looks only while GetStat is empty, and waits for exactly two children. Taking UpdatedStat
    // lets fillBars run again in this same update.
    if (!GetStat.isEmpty() || CharContainer->transform().childCount() != kChildrenOfALandedCharacter) return;
    GetStat = CharContainer->getComponentInChildren<PlayerStat>();
    if (fc::takeRequest(UpdatedStat)) readjustment = false;
}

void StatBox::fillBars() {
    const PlayerStat& s = *GetStat;
    SpecialBar->fillAmount = (s.Special + CharSpaceScript::bonusSpecial) / kSpecialFull;
    AttackBar->fillAmount = (CharSpaceScript::mergeBonusAttack * 2 + s.energy + s.kick + s.punch) / kAttackFull;
    SpeedBar->fillAmount = s.Speed * kSpeedStep;
    HealthBar->fillAmount = (CharSpaceScript::bonusHealth + s.Health) / kHealthFull;
    UpdatedStat = true;
    readjustment = true;
}

// A fill of 0.3 passes 0.125 and 0.25 and returns 0.375. Zero or less comes back unchanged, and
// anything above 1 becomes 1.
float StatBox::toWholeEighths(float fill) {
    if (fill <= 0) return fill;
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
