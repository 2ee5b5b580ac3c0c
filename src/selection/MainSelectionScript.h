// The main-hero screen. A card window flips quickly through the seven base heroes; the stop button
// slows the flipping over about two seconds until it settles on a card, whose hero becomes the main
// hero (its dummy is asked for on the selection stage). The hero panel offers heroes 1 to 5
// directly instead: once a hero is picked either way, neither is offered again until a new pick.
// The draw runs in the fixed step.
#pragma once
#include <array>
#include <string>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"
#include "platform/Ui.h"
#include "selection/SlowingDraw.h"

class MainSelectionScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> imageWindow;   // the card window; its image shows the current card
    fc::Ref<fc::GameObject> stopButton;
    fc::Ref<fc::GameObject> toPartnerSelect;   // hidden when the screen opens
    fc::Ref<fc::GameObject> partnerSelectScreen;
    fc::Ref<fc::GameObject> enemy1SelectScreen, enemy2SelectScreen, enemy3SelectScreen;
    fc::Ref<fc::GameObject> SelectionPanel;         // the panel of direct choices
    fc::Ref<fc::GameObject> SelectionPanelButton;   // opens the panel; offered only until a hero is picked
    fc::Ref<fc::GameObject> heroSelectText;         // the screen's title, back each time the draw opens
    fc::TemplateRef ViewerDefaultStage = nullptr;   // the gallery's default stage
    fc::Ref<fc::GameObject> ViewerButton;           // the gallery button
    fc::Ref<fc::GameObject> MapShowButton;          // kept hidden on this screen
    std::array<std::string, 8> card{};              // card pictures of base heroes 1..7 (index 0 unused)

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> resetMenu{false};   // request: reset the screen for a new pick

    // lifecycle
    void becameActive() override;
    void fixedStep() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void StopingButton();
    void ChooseChar1() { chooseChar(1); }
    void ChooseChar2() { chooseChar(2); }
    void ChooseChar3() { chooseChar(3); }
    void ChooseChar4() { chooseChar(4); }
    void ChooseChar5() { chooseChar(5); }
    void OpenSelectionPanel();
    void CloseSelectionPanel();
    void GoToPartnerSelect();

    // The base hero a drawn value shows: 1..7 for values 1..18, 0 outside.
    [[nodiscard]] static int heroOfDrawnValue(int value);
    [[nodiscard]] bool isSettled() const { return cardDraw.hasSettled(); }
    [[nodiscard]] int shownHero() const { return maincharNumber; }

private:
    void openDraw();
    void greet(float dt);
    void closeWindow(float dt);
    void runDraw(float dt);
    void takeResetRequest();
    void showCard();
    void chooseChar(int hero);
    fc::Sequence settle();
    fc::Sequence viewerStage();

    SlowingDraw cardDraw;     // stopped by the stop button or a direct choice; settled, the draw is over
    int randomizer = 1;       // the last drawn value
    bool cardclose = false;   // the card window closes when `timer` runs out
    float timer = 0;
    int maincharNumber = 1;   // the base hero on the card
    bool flipcard = false;    // the card picture must follow `randomizer`
    fc::Ref<fc::Image> thisImage;
    float timer0 = 0.6f;   // s until the greeting voice
    bool DelaySound = false;
};
