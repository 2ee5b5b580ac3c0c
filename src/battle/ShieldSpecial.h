// The three-strike shield of the enemy's special: sets the special shield screen up, counts the
// strikes met (by tap or by timeout) over three cycles of sliding halves, and after the third
// releases the enemy's special with the number of blocked strikes in `result`.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class ShieldSpecial : public fc::Component {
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

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> resetSpecialShield{false};   // request: set the special shield up
    static inline fc::ClassWide<bool> timeToInitial{false};        // request: start the next cycle
    static inline fc::ClassWide<bool> buttonListener{false};       // a tap is awaited in this cycle
    static inline fc::ClassWide<bool> cancelShield2{false};        // request: close everything
    static inline fc::ClassWide<int> result{0};                    // strikes blocked, 0..3

    void frameUpdate() override;

    // Strikes met so far in this special, by tap or by timeout (0..3).
    [[nodiscard]] int strikesMet() const { return numberOfTouches; }

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void SpecialEnemyButton();   // the tap on screenTouchPanel

    static constexpr int kStrikes = 3;
    // What the enemy's special takes off the player after `blocked` strikes were blocked: the one
    // figure both the special's kill check and the health bars use.
    static float damageAfterBlocks(float damage, int blocked);
    static constexpr float kPartnerSetBack = 18;   // seconds taken off an unfilled partner gauge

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
