// The battle's turn controller. It starts a battle, runs the player's attack phase (three attack
// buttons against a countdown, cue and combo marks, combos of up to three hits with one button),
// decides after each phase whether the partner option, the player's special or the enemy's turn
// comes next, gives the turn back after the enemy's attack, takes a replacement enemy over and
// shows or hides the fighters' meshes on request. Everything it asks of the rest of the battle goes
// through class-wide request flags; the fighters' animation controllers are published here.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "signals/BattlePhase.h"
#include "signals/PlayerTurnScriptFields.h"

class PlayerScript;

class PlayerTurnScript : public fc::Component, public PlayerTurnScriptFields {
public:
    // cue and combo marks: a shown cue makes its button a good attack, a shown combo mark a combo hit
    fc::Ref<fc::GameObject> punchingCueImage, kickingCueImage, energyCueImage;
    fc::Ref<fc::GameObject> punchingComboImage, kickingComboImage, energyComboImage;
    // press feedback of the red, green and yellow buttons
    fc::Ref<fc::GameObject> buttonPushedRed, buttonPushedGreen, buttonPushedYellow;
    // the partner combination screens
    fc::Ref<fc::GameObject> assistAttack, assistSpecial, assistDefense;
    fc::Ref<fc::GameObject> playing3Button;          // panel of the three attack buttons
    fc::Ref<fc::GameObject> middleGuideUI;           // guide panel shown with the buttons
    fc::Ref<fc::GameObject> zoomPlayer, zoomEnemy;   // speed-line overlays
    // fighter containers; the character inside is replaced during a battle, so it is looked up
    // whenever it is needed (enemy2Char is not used here)
    fc::Ref<fc::GameObject> mainChar, partnerChar, enemy1Char, enemy2Char;
    fc::Ref<fc::GameObject> ShieldScreen;                // shield panel of the enemy's normal attack
    fc::Ref<fc::GameObject> maxedTextP, maxedTextE;      // "special gauge full" labels
    fc::Ref<fc::GameObject> healthBAR;                   // health bar panel
    fc::Ref<fc::GameObject> Redon, Yellon, Greon;        // punch, energy and kick button objects
    fc::Ref<fc::GameObject> EnemyAboutToAttackText;      // notice at the start of the enemy's turn
    fc::Ref<fc::GameObject> EnemySpecialText;            // notice when the enemy starts its special
    fc::Ref<fc::GameObject> SpeedLiningCombo;            // speed lines while a combo runs
    fc::Ref<fc::GameObject> cautionNotice;               // shown during the hand-over delay
    fc::Ref<fc::GameObject> timerTextCase, timeUpCase;   // countdown and time-up displays
    fc::Ref<fc::TextLabel> uiText;                       // the countdown text
    bool playerCanAttack = false;                        // the attack phase runs (countdown may run, buttons may be on)
    bool testMeshDisabling = false;   // manual switches: raise playerMeshDisabled / playerMeshEnabled once
    bool testMeshEnabling = false;

    // Timing of the attack phase.
    static constexpr float kComboWindow = 2.0f;        // seconds to continue a combo after a hit
    static constexpr float kBadAttackCost = 0.2f;      // seconds of the countdown a wrong press costs
    static constexpr float kStallWatchdog = 2.5f;      // seconds without an interactable button
    static constexpr float kHandOverDelay = 1.5f;      // the hand-over runs at 0.1 s left: 1.4 s
    static constexpr float kFirstPhaseTimer = 10.0f;   // silent countdown before the first press

    // One row of the cue table: which cues and combo marks a drawn number shows (punch, kick,
    // energy) and whether it sets waitForAttack.
    struct CuePattern {
        bool cue[3] = {false, false, false};
        bool combo[3] = {false, false, false};
        bool awaitsPress = false;
    };
    [[nodiscard]] static CuePattern cuePattern(int drawn);

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void PuchingButton();
    void KickingButton();
    void EnergyButton();
    void CombinationAttackScreen();
    void CombinationDefenseScreen();
    void CombinationSpecialScreen();

    // called by the frame and by other screens
    void RemoveAllActiveCue();
    void BadAttack();
    void GameJustStart();
    void GoToPlayerSpecial();
    void Restart3ButtonPlay();

    // queries (for the screens that show them and for tests)
    [[nodiscard]] float timeLeft() const { return timer; }
    [[nodiscard]] int shownTime() const { return intTimer; }
    [[nodiscard]] float comboTimeLeft() const { return combotimer; }
    [[nodiscard]] int difficulty() const { return difficulties; }
    [[nodiscard]] int lastDrawn() const { return randomInt; }
    [[nodiscard]] bool isHandingOver() const { return calculating; }
    [[nodiscard]] float handOverDelayLeft() const { return calculationDelay; }
    [[nodiscard]] bool awaitsFirstPress() const { return noAttackYet; }
    [[nodiscard]] bool isWatchdogArmed() const { return errDisp; }
    [[nodiscard]] float watchdogTimeLeft() const { return timerCorrective; }

private:
    enum Move { Punch = 0, Kick = 1, Energy = 2 };
    // pressAttackButton's steps
    void showPress(Move move);
    void comboHit(Move move);
    void goodHit(Move move);
    void badHit(Move move);

    fc::Ref<fc::Button> redButn, yeButn, grButn;
    fc::Ref<fc::MeshRenderer> partnerMeshRender, enemy1MeshRender, playerMeshRender;
    fc::Ref<PlayerScript> mainCharScript, enemy1Script, partnerScript;
    bool noAttackYet = true;   // no attack button pressed since the battle started
    bool firstCombo = false;   // the first press of the battle has been handled
    int randomInt = 0;         // drawn at each press, picks the next cue pattern
    // The pattern difficulty, randomInt's exclusive bound: by the enemy's level (up to 3, up to 5,
    // above), raised by every bad attack while it is below the hardest.
    static constexpr int kLowLevelDifficulty = 60;
    static constexpr int kMidLevelDifficulty = 80;
    static constexpr int kHighLevelDifficulty = 100;
    static constexpr int kHighestMidLevel = 5;
    static constexpr int kHardestDifficulty = 99;
    static constexpr int kDifficultyPerBadAttack = 2;
    int difficulties = kLowLevelDifficulty;
    float combotimer = 0;         // seconds left to continue a combo
    float timer = 0;              // seconds left in the attack phase
    int intTimer = 0;             // timer truncated, for display
    float calculationDelay = 0;   // seconds left before the hand-over
    bool calculating = false;     // the hand-over delay runs
    float timerCorrective = 0;    // seconds left on the stall watchdog
    bool errDisp = false;         // the stall watchdog is armed

    // the steps of the frame (PlayerTurnScript.cpp), in order
    void takeNoticeRequests();
    void endCurrentAttack();
    void endPhaseWhenTimeIsUp();
    void countDownHandOver(float dt);
    void startEnemyTurn();
    void takeTurnRequests();
    void stopAttackOnDeadEnemy();
    void showGaugeLabels();
    void hideSpeedLines();
    // turn flow (PlayerTurnScript.cpp)
    void lookUpFighters();
    void lookUpButtons();
    void setDifficultyByEnemyLevel();
    void NextState();
    void MakeShieldActive();
    void takeOverReplacementEnemy();
    void actOnMeshRequests();
    // attack phase (PlayerTurnScriptAttack.cpp)
    void runAttackPhaseSteps();
    void armStallWatchdog();
    void offerCombosBeforeTheFirstPress();
    void countDown(float dt);
    void runStallWatchdog(float dt);
    [[nodiscard]] bool isTutorialBeingRead() const;
    void runComboWindow();
    void pressAttackButton(Move move);
    void FirstAttackDone();
    void RefreshOptions();
    void showCuePattern(int drawn);
    // One partner combination screen shown over the battle, the attack buttons and guide hidden.
    void showCombinationScreen(fc::Ref<fc::GameObject>& screen);
    void setButtonsInteractable(bool on);
    [[nodiscard]] bool anyButtonInteractable() const;
    [[nodiscard]] bool anyCueShown() const;
    [[nodiscard]] fc::GameObject* cueImage(Move move) const;
    [[nodiscard]] fc::GameObject* comboImage(Move move) const;
};
