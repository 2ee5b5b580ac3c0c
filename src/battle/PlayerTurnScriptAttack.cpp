// The player's attack phase: the three attack buttons, the cue and combo marks that say which
// button is a good attack now, combos of up to three hits with one button, the countdown and the
// stall watchdog. A press only plays the move; the move's keyed hit deals the damage and the end
// of the enemy's reaction says whether the next combo press is awaited or the attack is over.
#include <string>

#include "battle/CombinationAttack.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "platform/World.h"
#include "signals/CamChooserFields.h"
#include "signals/CameraRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/PlusSpawnerFields.h"
#include "signals/SelectionPicks.h"
#include "signals/SoundRequests.h"
#include "signals/TutorialAndDestroyFields.h"

namespace {

// The moves of each button, first to third combo hit.
constexpr const char* kMoveStates[3][3] = {
    {"Fist1", "Fist2", "Fist3"},
    {"Kick1", "Kick2", "Kick3"},
    {"Energy1", "Energy2", "Energy3"},
};

// The cue table: from each drawn number up to the next row's, these cues (punch, kick, energy)
// and combo marks are shown. Numbers from 98 on use the last row.
struct CueRow {
    int from;
    const char* cues;     // "PKE": the letters of the cues shown
    const char* combos;   // the letters of the combo marks shown
};
constexpr CueRow kCueRows[] = {
    {1, "PKE", ""},  {6, "PK", "K"},   {11, "KE", "K"},  {16, "PE", "E"},  {21, "KE", "E"}, {26, "PK", "P"},
    {31, "PE", "P"}, {36, "PE", "PE"}, {37, "KE", "KE"}, {38, "PK", "PK"}, {39, "K", ""},   {40, "P", ""},
    {41, "E", ""},   {42, "PK", ""},   {44, "KE", ""},   {46, "PE", ""},   {48, "P", "P"},  {50, "K", "K"},
    {52, "E", "E"},  {57, "PE", ""},   {62, "KE", ""},   {67, "PK", ""},   {69, "K", ""},   {72, "P", ""},
    {74, "E", ""},   {76, "E", "E"},   {78, "P", "P"},   {80, "PE", ""},   {82, "KE", ""},  {84, "PK", ""},
    {86, "K", "K"},  {88, "P", "P"},   {90, "E", "E"},   {92, "E", ""},    {95, "P", ""},   {98, "K", ""},
};

void marks(const char* letters, bool (&out)[3]) {
    for (const char* c = letters; *c; ++c) out[*c == 'P' ? 0 : *c == 'K' ? 1 : 2] = true;
}

void show(const fc::Ref<fc::GameObject>& obj, bool on) { obj->setActive(on); }

}   // namespace

PlayerTurnScript::CuePattern PlayerTurnScript::cuePattern(int drawn) {
    CuePattern p;
    if (drawn <= 0) return p;   // nothing shown, and no press awaited
    const CueRow* row = &kCueRows[0];
    for (const CueRow& r : kCueRows)
        if (drawn >= r.from) row = &r;
    marks(row->cues, p.cue);
    marks(row->combos, p.combo);
    p.awaitsPress = true;
    return p;
}

// buttons
void PlayerTurnScript::PuchingButton() { pressAttackButton(Punch); }
void PlayerTurnScript::KickingButton() { pressAttackButton(Kick); }
void PlayerTurnScript::EnergyButton() { pressAttackButton(Energy); }

fc::GameObject* PlayerTurnScript::cueImage(Move move) const {
    const fc::Ref<fc::GameObject>* refs[3] = {&punchingCueImage, &kickingCueImage, &energyCueImage};
    return &**refs[move];
}

fc::GameObject* PlayerTurnScript::comboImage(Move move) const {
    const fc::Ref<fc::GameObject>* refs[3] = {&punchingComboImage, &kickingComboImage, &energyComboImage};
    return &**refs[move];
}

void PlayerTurnScript::pressAttackButton(Move move) {
    if (!waitForAttack) return;   // the enemy is still reacting, or the phase is over
    // Without a battle phase (the menu, an intro, a battle lost) a press belongs to no battle: the
    // intro of a battle started again shows the buttons a second before the new fighters are
    // looked up. Nor does a press that comes in the frame the phase starts, before the turn
    // controller has looked the new fighters up.
    if (playState == PlayState::kNoBattle || !Gamestarted) return;

    showPress(move);
    if (comboImage(move)->activeSelf()) comboHit(move);
    else if (cueImage(move)->activeSelf()) goodHit(move);
    else badHit(move);
    waitForAttack = false;
    if (!firstCombo && noAttackYet) FirstAttackDone();
}

// The pressed button's feedback, which button it was, and the draw for the enemy's answer.
void PlayerTurnScript::showPress(Move move) {
    const fc::Ref<fc::GameObject>* feedback[3] = {&buttonPushedRed, &buttonPushedGreen, &buttonPushedYellow};
    show(zoomPlayer, true);
    show(*feedback[move], true);
    lastButtonRed = move == Punch;
    lastButtonGreen = move == Kick;
    lastButtonYellow = move == Energy;
    randomInt = world().random().range(1, difficulties);
}

// A combo hit: only this button stays marked, and the combo's next move plays.
void PlayerTurnScript::comboHit(Move move) {
    comboCount += 1;
    for (Move other : {Punch, Kick, Energy}) {
        if (other == move) continue;
        cueImage(other)->setActive(false);
        comboImage(other)->setActive(false);
    }
    attacksucceed = true;
    comboIsActive = true;
    timer += speedBonus;
    PlusSpawnerFields::addTime = true;
    combotimer = kComboWindow;
    SoundRequests::play(SoundRequests::correctButtonOn);
    CameraRequests::openSpeedLine = true;
    CameraRequests::camChangeNow = true;
    if (comboCount == 1) {
        mainAnim->playFromStart(kMoveStates[move][0]);
    } else if (comboCount == 2) {
        mainAnim->playFromStart(kMoveStates[move][1]);
        CamChooserFields::addCombo = true;
    } else if (comboCount == 3) {
        mainAnim->playFromStart(kMoveStates[move][2]);
        CamChooserFields::addCombo = true;
        RemoveAllActiveCue();
    }
}

// A single good hit.
void PlayerTurnScript::goodHit(Move move) {
    attacksucceed = true;
    comboIsActive = false;
    CameraRequests::openSpeedLine = true;
    CameraRequests::camChangeNow = true;
    mainAnim->playFromStart(kMoveStates[move][0]);
    SoundRequests::play(SoundRequests::correctButtonOn);
    RemoveAllActiveCue();
}

void PlayerTurnScript::badHit(Move move) {
    SoundRequests::play(SoundRequests::wrongButtonOn);
    mainAnim->playFromStart(kMoveStates[move][0]);
    BadAttack();
}

void PlayerTurnScript::BadAttack() {
    attacksucceed = false;
    comboIsActive = false;
    timer -= kBadAttackCost;
    show(SpeedLiningCombo, false);
    RemoveAllActiveCue();
    // every wrong press makes the later patterns harder, up to the hardest
    if (difficulties <= kHardestDifficulty - kDifficultyPerBadAttack) difficulties += kDifficultyPerBadAttack;
}

void PlayerTurnScript::FirstAttackDone() {
    PlayerScript::destroyPartner = true;   // the partner, on stage since the intro, leaves now
    noAttackYet = false;
    playerCanAttack = true;
    timer = mainTimer;   // the real countdown starts with the first press
    show(timerTextCase, true);
    show(timeUpCase, false);
    timeIsOn = true;
    firstCombo = true;
    CameraRequests::openSpeedLine = true;
    CameraRequests::camChangeNow = true;
    SelectionPicks::playFirst = false;
    CombinationAttack::getRenderer = true;
}

void PlayerTurnScript::RefreshOptions() {
    errDisp = false;
    show(zoomPlayer, false);
    comboCount = 0;
    combotimer = 0;
    playerCanAttack = true;
    attacksucceed = false;
    comboIsActive = false;
    lastButtonRed = false;
    lastButtonGreen = false;
    lastButtonYellow = false;
    showCuePattern(randomInt);
    attackEnded = false;
}

void PlayerTurnScript::showCuePattern(int drawn) {
    // A pattern only adds marks; what is already shown stays.
    const CuePattern p = cuePattern(drawn);
    if (!p.awaitsPress) return;
    for (Move m : {Punch, Kick, Energy}) {
        if (p.cue[m]) cueImage(m)->setActive(true);
        if (p.combo[m]) comboImage(m)->setActive(true);
    }
    waitForAttack = true;
}

void PlayerTurnScript::RemoveAllActiveCue() {
    show(punchingComboImage, false);
    show(energyComboImage, false);
    show(punchingCueImage, false);
    show(energyCueImage, false);
    show(kickingCueImage, false);
    show(kickingComboImage, false);
}

void PlayerTurnScript::setButtonsInteractable(bool on) {
    redButn->interactable = on;
    yeButn->interactable = on;
    grButn->interactable = on;
}

bool PlayerTurnScript::anyButtonInteractable() const {
    return redButn->interactable || yeButn->interactable || grButn->interactable;
}

bool PlayerTurnScript::anyCueShown() const {
    return punchingCueImage->activeSelf() || kickingCueImage->activeSelf() || energyCueImage->activeSelf();
}

bool PlayerTurnScript::isTutorialBeingRead() const { return noAttackYet && TutorialAndDestroyFields::showing; }

// The attack phase's frame: the buttons, the stall watchdog armed, every button a combo before the
// first press, the countdown, and the watchdog run down.
void PlayerTurnScript::runAttackPhaseSteps() {
    const float dt = world().deltaTime();
    // the buttons take presses only while one is awaited
    if (playerCanAttack) setButtonsInteractable(waitForAttack);
    // the watchdog runs only while no button can be pressed
    if (anyButtonInteractable()) errDisp = false;
    else armStallWatchdog();
    if (noAttackYet) offerCombosBeforeTheFirstPress();
    // Nobody is timed while the tutorial's tips are read: the silent countdown of the first turn
    // stands at its start until the tutorial closes, or the first press closes it.
    if (isTutorialBeingRead()) timer = kFirstPhaseTimer;
    if (timer >= 0 && playerCanAttack && !isTutorialBeingRead()) countDown(dt);
    // the watchdog also runs while no cue is shown
    if (!anyCueShown()) armStallWatchdog();
    runStallWatchdog(dt);
    if (attackEnded) RefreshOptions();
}

// Arms the stall watchdog, unless it is armed already or no phase is counting down.
void PlayerTurnScript::armStallWatchdog() {
    if (timer > 0 && playerCanAttack && !errDisp) {
        timerCorrective = kStallWatchdog;
        errDisp = true;
    }
}

// Before the first press of a battle every button starts a combo.
void PlayerTurnScript::offerCombosBeforeTheFirstPress() {
    for (Move m : {Punch, Kick, Energy}) {
        cueImage(m)->setActive(true);
        comboImage(m)->setActive(true);
    }
    waitForAttack = true;
}

// The phase's countdown and its number; at nothing the number goes.
void PlayerTurnScript::countDown(float dt) {
    timer -= dt;
    intTimer = static_cast<int>(timer);
    if (timerTextCase->activeSelf() && timeIsOn) uiText->text = std::to_string(intTimer);
    if (timer <= 0) {
        uiText->text = " ";
        // Before the first press the turn waits for the player, and the countdown they will
        // meet starts with that press: "TIME UP" over a turn that is still waiting would
        // tell them a time ran out that never ran for them.
        if (!noAttackYet) show(timeUpCase, true);
        timeIsOn = false;
    }
}

// An attack chain that never reported back gets a fresh pattern once the watchdog runs out.
void PlayerTurnScript::runStallWatchdog(float dt) {
    if (!errDisp) return;
    timerCorrective -= dt;
    if (timerCorrective <= 0) {
        if (timer > 0 && playerCanAttack) attackEnded = true;
        errDisp = false;
    }
}

void PlayerTurnScript::runComboWindow() {
    if (!(comboCount > 0 && comboCount <= 3 && comboIsActive && combotimer >= 0)) return;
    const bool last[3] = {lastButtonRed, lastButtonGreen, lastButtonYellow};
    for (Move m : {Punch, Kick, Energy}) {
        if (!last[m] || !comboImage(m)->activeSelf()) continue;
        for (Move other : {Punch, Kick, Energy}) {
            cueImage(other)->setActive(other == m);
            comboImage(other)->setActive(other == m);
        }
    }
    combotimer -= world().deltaTime();
    if (combotimer <= 0) {
        // the combo was not continued in time
        comboCount = 0;
        RemoveAllActiveCue();
        attackSpace = true;
    }
}
