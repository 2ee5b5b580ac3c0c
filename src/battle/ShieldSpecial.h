// The three-strike shield of the enemy's special: sets the special shield screen up, counts the
// strikes met (by tap or by timeout) over three cycles of sliding halves, and after the third
// releases the enemy's special with the number of blocked strikes in `result`.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "signals/ShieldSpecialFields.h"

class ShieldSpecial : public fc::Component, public ShieldSpecialFields {
public:
    // scene data
    fc::Ref<fc::GameObject> SpecialShield;   // the special shield panel
    fc::Ref<fc::GameObject> LeftShield, RightShield;
    fc::Ref<fc::GameObject> BlueShield;         // the met shield of each cycle: the tap window
    fc::Ref<fc::GameObject> GoldShield;         // shown after three blocks
    fc::Ref<fc::GameObject> screenTouchPanel;   // full-screen tap target -> SpecialEnemyButton()
    fc::Ref<fc::GameObject> successText, failedText, Instruction;
    fc::Ref<fc::GameObject> outlineGlow, outlineShield;
    fc::Ref<fc::GameObject> perfectText;

    // its class-wide fields: ShieldSpecialFields

    void frameUpdate() override;

    // Strikes met so far in this special, by tap or by timeout (0..3).
    [[nodiscard]] int strikesMet() const { return numberOfTouches; }

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void SpecialEnemyButton();   // the tap on screenTouchPanel

private:
    void ResettingSpecialShield();
    void ExecuteSpecial();
    void KillSpecialShield();
    void showText(fc::GameObject& text);

    float InitialTimer = 1.6f;   // tap window of a cycle, seconds (level table at set-up)
    int numberOfTouches = 0;     // strikes met so far, by tap or by timeout
    float curentTimer = 0;       // tap window left, seconds
    bool messageSent = false;    // the enemy's special has been released
};
