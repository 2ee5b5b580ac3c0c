// The partner screen. Two card windows flip side by side through the partners; the stop button
// slows both until they settle, and tapping a card takes its partner (its dummy is asked for on
// the selection stage). Re-spins draw again while any are left; a rewarded video can grant more.
// The mission button hands the pair to the battle spawners. After a fusion the hub asks for a
// new draw for the fused hero. The draw runs in the fixed step.
#pragma once
#include <array>
#include <string>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "selection/SlowingDraw.h"

class PartnerSelectionScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> imageWindow, imageWindow2;   // the left and right card windows
    fc::Ref<fc::GameObject> ChoosingA, ChoosingB;        // the buttons on the left and right card
    fc::Ref<fc::GameObject> stopButton;
    fc::Ref<fc::GameObject> toEnemySelect;       // hidden while the partner is being drawn
    fc::Ref<fc::GameObject> enemySelectScreen;   // the first mission page
    fc::Ref<fc::GameObject> mainCharSelectText, partnerSelectText;
    fc::Ref<fc::GameObject> mapButtons;
    fc::Ref<fc::GameObject> RestartSpin;           // re-spin offer, shown while re-spins are left
    fc::Ref<fc::GameObject> RestartSpin2;          // the re-spin button once the cards settle
    fc::Ref<fc::GameObject> TextOfSpinRemaining;   // the number of re-spins left
    fc::Ref<fc::GameObject> GalleryButton;
    std::array<std::string, 10> card{};   // card pictures of partners 1..9 (index 0 unused)

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> Resetting{false};   // request: draw again 2.5 s from now

    // lifecycle
    void created() override;
    void becameActive() override;
    void fixedStep() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void StopingButton();
    void ChooseA();
    void ChooseB();
    void ReSpinButton();
    void watchingAds();
    void GoToEnemySelect();

    // The partner a drawn value shows: 1..9 for values 1..22, 0 outside.
    [[nodiscard]] static int partnerOfDrawnValue(int value);
    [[nodiscard]] bool isSettled() const { return cardDraw.hasSettled(); }
    [[nodiscard]] int leftPartner() const { return partnerCharNumber; }
    [[nodiscard]] int rightPartner() const { return partnerCharNumber2; }

private:
    void startDraw();
    void takeResetRequest();
    void waitToRedraw(float dt);
    void greet(float dt);
    void runDraw(float dt);
    void showCards();
    void choose(int partner);
    void setCardsPressable(bool pressable);
    fc::Sequence settle();
    fc::Sequence handOver();

    SlowingDraw cardDraw;   // settled: both cards, or none drawn with the pair kept
    int randomizer = 1, randomizer2 = 1;
    float timer0 = 0.6f;   // s until the greeting voice
    bool delaySound = false;
    float timerX = 0;   // s until a restarted draw
    bool delayRandomy = false;
    bool flipcard = false;
    int partnerCharNumber = 1, partnerCharNumber2 = 1;
    fc::Ref<fc::Image> thisImage, thisImage2;
    fc::Ref<fc::Button> buttonA, buttonB;
};
