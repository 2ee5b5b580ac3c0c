// The shield screen of the enemy's normal attack: sets the screen up when asked, judges the
// player's tap against the tap window (open while the two halves have met) and folds and closes
// the screen on request. A block takes the hit down to three quarters.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class ShieldPrepareScript : public fc::Component {
public:
    // scene data
    fc::Ref<fc::GameObject> LeftShield, RightShield;   // the sliding halves (ShieldScript each)
    fc::Ref<fc::GameObject> BlueShield;                // shown while the tap window is open
    fc::Ref<fc::GameObject> GoldShield;                // shown after a block
    fc::Ref<fc::GameObject> screenTouchPanel;          // full-screen tap target -> DefendScreenActiv()
    fc::Ref<fc::GameObject> successText, failedText, Instruction;
    fc::Ref<fc::GameObject> outlineGlow, outlineShield;
    fc::Ref<fc::GameObject> shieldPanel;   // the shield panel
    fc::Ref<fc::GameObject> pointer;       // hint shown until the halves move

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> defendSucceed{false};        // the last normal attack was blocked
    static inline fc::ClassWide<bool> goShieldGo{false};           // the halves are moving
    static inline fc::ClassWide<bool> waitingForReaction{false};   // the halves have met; the window is open
    static inline fc::ClassWide<bool> PreparingShield{false};      // request: set the shield screen up
    static inline fc::ClassWide<bool> foldShields{false};          // request: fold outlines and tap target
    static inline fc::ClassWide<bool> failedShields{false};        // request: show the failure and fold
    static inline fc::ClassWide<bool> cancelShield{false};         // request: close everything

    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void DefendScreenActiv();   // the tap on screenTouchPanel

    // The tap window (seconds) and the halves' sliding speed (pixels per second) by enemy level.
    [[nodiscard]] static float tapWindowForLevel(int level);
    [[nodiscard]] static float slidingSpeedForLevel(int level);

    // The shield in slow motion: the world's time scale and the two fighters' clip speed while
    // the halves slide; and the share of the hit a block lets through.
    static constexpr float kSlowTimeScale = 0.6f;
    static constexpr float kSlowFighterSpeed = 0.1f;
    static constexpr float kBlockedHitShare = 0.75f;

private:
    void prepare();
    void KillShield();
    void showText(fc::GameObject& text);

    float InitialTimer = 0;      // seconds of tap window left
    bool buttonPushed = false;   // the tap of this attack has been used
};
