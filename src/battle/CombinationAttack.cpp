/*
 * Runs the partner's option screens and the release of the player's special. Class-wide request
 * flags are taken by frameUpdate, in an order that matters, and an open screen is answered by a
 * button or by its timeout. Most answers start a sequence that spreads its steps over frame ends
 * and clears its accepted or declined flag last. A double special takes two stages: accepting it
 * sets doubleSpecial, and releaseSpecial reads that once the mashing is over to choose damage,
 * camera and animation.
 */
#include "battle/CombinationAttack.h"

#include <cmath>
#include <string>

#include "battle/ShieldPrepareScript.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/CameraRequests.h"
#include "signals/CameraSpecialScriptFields.h"
#include "signals/HealthBarFields.h"
#include "signals/PlayerScriptFields.h"
#include "signals/PlayerStatFields.h"
#include "signals/PlayerTurnScriptFields.h"
#include "signals/SoundRequests.h"

namespace {

using PT = PlayerTurnScriptFields;
using HB = HealthBarFields;

// An unset handle counts as not shown, so callers need no null check of their own.
bool isShown(const fc::Ref<fc::GameObject>& o) { return o && o->activeInHierarchy(); }

// An empty handle is skipped, because rendererUnder gives null for an unset container or one
// without a mesh.
void setVisible(const fc::Ref<fc::MeshRenderer>& r, bool visible) {
    if (r) r->visible = visible;
}

// A view's flag goes up together with camChangeNow; callers pass just the flag of the view they
// want.
void cut(fc::ClassWide<bool>& view) {
    view = true;
    CameraRequests::camChangeNow = true;
}

// seconds the partner gauge goes back by a special: less when the partner joins it
constexpr float kJointSpecialGaugeCost = 18;
constexpr float kSoloSpecialGaugeCost = 35;
// the partner's run starts this far into its clip
constexpr float kPartnerRunStart = 0.4f;

}   // namespace

// ---- damage of the special ----

int CombinationAttack::doubleSpecialDamage(float partnerShare, float special, int taps) {
    // 100 taps is the break-even point; fewer take damage away. With a share of 300.7, a special
    // of 1010 and 160 taps, 1010 * 0.0008 * 60 = 48.48, so the result is 300 + 1010 + 48 = 1358.
    // With 40 taps it is 300 + 1010 - 48 = 1262. Each part is cut to a whole number before adding.
    const double mashed = std::trunc(static_cast<double>(special) * 0.0008 * (taps - 100));
    return static_cast<int>(std::trunc(partnerShare)) + static_cast<int>(std::trunc(special)) +
           static_cast<int>(mashed);
}

int CombinationAttack::specialAloneDamage(float special, int taps) {
    // The same break-even at 100 with a smaller factor: a special of 1010 and 160 taps gives 30.3,
    // cut to 30, so 1040. No taps at all gives -50.5, cut towards zero to -50, so 960.
    const double mashed = std::trunc(static_cast<double>(special) * 0.0005 * (taps - 100));
    return static_cast<int>(std::trunc(special)) + static_cast<int>(mashed);
}

// ---- frame ----

void CombinationAttack::created() {
    resetTimers();
    lookUpRenderers();
    enemyRot = enemy->transform().localRotation;
}

// The manager's frame: the requests of the fighters and screens, the battle's start, and the
// option screens' own time.
void CombinationAttack::frameUpdate() {
    // Served first, so the steps below work with renderers that match the characters now in the
    // containers.
    if (fc::takeRequest(getRenderer)) lookUpRenderers();
    if (PT::playState == PlayState::kNoBattle) closeOptionScreens();   // no option outside a battle
    if (fc::takeRequest(resetCharPos)) faceEnemyToHero();
    // Gamestarted is not set here, so the preparation repeats each frame until it becomes true
    // elsewhere.
    if (!PT::Gamestarted && PT::playState > PlayState::kNoBattle) prepareForBattle();
    // Handled before sendMashResult: if both are raised in one frame, the count is zeroed before
    // it is used.
    if (fc::takeRequest(startCountMash)) mashedButtonNumber = 0;
    // the mashing is over: only the player's special takes its result
    if (fc::takeRequest(sendMashResult) && PT::playState == PlayState::kPlayerSpecial) releaseSpecial();
    closeTimedOutScreens();
    if (fc::takeRequest(deActivatePartnerMesh)) {
        partnerMeshRender = rendererUnder(partner);
        setVisible(partnerMeshRender, false);
    }
    if (fc::takeRequest(enablePartnerSpecialOption)) combinationSpecial->setActive(true);
    if (fc::takeRequest(enablePartnerDefenseOption)) comboDefend->setActive(true);
    // Handled last, so a reset raised by a timeout above takes effect in the same frame and the
    // next frame does not find the timers expired again.
    if (fc::takeRequest(resetComboTime)) resetTimers();
}

// Hides the screens directly, not as a decline: no partner is removed and no accepted or declined
// flag changes.
void CombinationAttack::closeOptionScreens() {
    comboAttack->setActive(false);
    combinationSpecial->setActive(false);
    comboDefend->setActive(false);
}

// The enemy faces the hero again, both of them shown.
void CombinationAttack::faceEnemyToHero() {
    lookUpRenderers();
    // Read afresh because setEnemyRotationY takes x, z and w from enemyRot.
    enemyRot = enemy->transform().localRotation;
    setEnemyRotationY(kEnemyFacingY);
    setVisible(enemyMeshRender, true);
    setVisible(playerMeshRender, true);
}

// A battle starts: fresh timers, the fighters' renderers looked up, the partner off stage.
void CombinationAttack::prepareForBattle() {
    resetTimers();
    partnerMeshRender = rendererUnder(partner);
    setVisible(partnerMeshRender, false);
    // The hero's and enemy's renderers are only looked up here; their visibility is left as it is.
    playerMeshRender = rendererUnder(player);
    enemyMeshRender = rendererUnder(enemy);
}

// The option screens close themselves after their time, as a decline; the attack option also
// closes once the player's special has begun.
void CombinationAttack::closeTimedOutScreens() {
    if (isShown(comboAttack)) {
        timer -= world().deltaTime();
        // The special can begin with time left on the screen, which then closes as a decline. Dead
        // ignores the repeated calls while that decline is running.
        if (PT::playState == PlayState::kPlayerSpecial) Dead();
        if (timer <= 0 && !attackAccepted && isShown(comboAttack)) Dead();
    }
    if (isShown(combinationSpecial)) {
        timer2 -= world().deltaTime();
        if (timer2 <= 0 && !specialAccepted && isShown(combinationSpecial)) Dead2();
    }
    if (isShown(comboDefend)) {
        timer3 -= world().deltaTime();
        if (timer3 <= 0 && !defendAccepted && isShown(comboDefend)) Dead3();
    }
}

void CombinationAttack::releaseSpecial() {
    const float special = PlayerStatFields::specialEnemyDamage;
    const int taps = mashedButtonNumber;
    if (HB::doubleSpecial) {
        HB::spEnemyDamage = doubleSpecialDamage(PlayerStatFields::comSpecialDamagePartner, special, taps);
        PT::playerMeshDisabled = true;
        // the enemy the mashing screen hid stands in view again: the specials' hits land on it
        PT::enemy1MeshEnabled = true;
        // Undoes the hiding done by SpecialComboButtonPushedCo.
        enemyMeshRender = rendererUnder(enemy);
        setVisible(enemyMeshRender, true);
        PT::partnerAnim->play("Special");
        cut(CameraRequests::spPartnerCamOn);
        // Accepting the double special emptied the gauge and cleared partnerReady. If the partner
        // is ready again by now, the gauge is left as it is.
        if (!PT::partnerReady) HB::setBackPartnerGauge(kJointSpecialGaugeCost);
    } else {
        HB::spEnemyDamage = specialAloneDamage(special, taps);
        // the special's hit lands on the enemy, in view
        PT::enemy1MeshEnabled = true;
        cut(CameraRequests::attCamOn);
        PT::mainAnim->play("Special");
        HB::setBackPartnerGauge(kSoloSpecialGaugeCost);
    }
}

// ---- buttons ----

void CombinationAttack::MashingButtonSpecial() {
    // A tap adds a random step, not one, so this is a score and not a number of presses.
    mashedButtonNumber += world().random().range(2, 4) + 1;
    const std::string shown = std::to_string(mashedButtonNumber.get()) + " %";
    // Only the labels of a view on screen are written; the count grows whichever view is up.
    if (isShown(SpPlayerCam)) {
        uiText->text = shown;
        uiText2->text = shown;
    }
    if (isShown(partnerStillCam)) {
        uiText3->text = shown;
        uiText4->text = shown;
    }
    SoundRequests::play(SoundRequests::ButtonClick1On);
}

void CombinationAttack::CombinationAttackButton() {
    // Accepting and declining share this test, so the first answer wins and a second sequence
    // cannot start beside it.
    if (attackAccepted || attackDeclined) return;
    attackAccepted = true;
    startSequence(AttackButtonPushedCo());
}

void CombinationAttack::NextScreenChecker() {
    if (attackAccepted || attackDeclined) return;
    attackDeclined = true;
    startSequence(nextScreenSequence());
}

void CombinationAttack::Dead() {
    // Tested before anything is raised: the timeout calls this again while the screen closes, and
    // without the test destroyPartner would go up each time.
    if (attackAccepted || attackDeclined) return;
    resetComboTime = true;
    PlayerScriptFields::destroyPartner = true;
    NextScreenChecker();
}

void CombinationAttack::CombinationSpecialButton() {
    if (specialAccepted) return;
    specialAccepted = true;
    startSequence(SpecialComboButtonPushedCo());
}

// An accepted double special stays accepted while its screen closes.
void CombinationAttack::SpecialOnItsOwn() {
    // No declined flag is needed here, because a decline hides the screen within this call and has
    // no sequence to overlap.
    if (specialAccepted) return;
    HB::doubleSpecial = false;
    CameraSpecialScriptFields::activateScreen = true;
    resetComboTime = true;
    combinationSpecial->setActive(false);
}

void CombinationAttack::Dead2() {
    // SpecialOnItsOwn makes the same test, but only after destroyPartner would have been raised
    // for a partner already accepted.
    if (specialAccepted) return;
    resetComboTime = true;
    PlayerScriptFields::destroyPartner = true;
    SpecialOnItsOwn();
}

void CombinationAttack::CombinationDefendButton() {
    if (defendAccepted || defendDeclined) return;
    defendAccepted = true;
    startSequence(DefendComboButtonPushedCo());
}

void CombinationAttack::DefendAlone() {
    // Declining by button does not raise destroyPartner; running out of time, through Dead3, does.
    if (defendAccepted || defendDeclined) return;
    defendDeclined = true;
    startSequence(SingleDefend());
}

void CombinationAttack::Dead3() {
    // As in Dead, the test has to come before the requests.
    if (defendAccepted || defendDeclined) return;
    resetComboTime = true;
    PlayerScriptFields::destroyPartner = true;
    DefendAlone();
}

// ---- the options, one step per frame end ----

fc::Sequence CombinationAttack::AttackButtonPushedCo() {
    // Looked up again because the character in the container may have changed since the last
    // lookup.
    partnerMeshRender = rendererUnder(partner);
    SoundRequests::play(SoundRequests::actionButtonSourceOn);
    combinationAttackActivated = true;
    co_await fc::endOfFrame();
    resetComboTime = true;
    // Shown one frame end early, so the partner is already visible when the camera cuts to it.
    setVisible(partnerMeshRender, true);
    co_await fc::endOfFrame();
    // the partner runs in; its clip lands the hit and hands the turn on
    PT::partnerAnim->playAt("Run", kPartnerRunStart);
    cut(CameraRequests::partnerStillCamOn);
    co_await fc::endOfFrame();
    HB::fillerPartner = 0;
    PT::partnerReady = false;
    comboAttack->setActive(false);
    // Cleared only once the screen is hidden; any sooner, a late press or the timeout could answer
    // the same screen again.
    attackAccepted = false;
}

fc::Sequence CombinationAttack::nextScreenSequence() {
    partnerMeshRender = rendererUnder(partner);
    // Raised before the first wait, so the fight moves on while the screen is still closing. A
    // full special gauge leads to the player's special, otherwise the enemy attacks.
    if (PT::playerSpecialFull) PT::executePlayerSpecial = true;
    else PT::prepareEnemyAttack = true;
    co_await fc::endOfFrame();
    setVisible(partnerMeshRender, false);
    resetComboTime = true;
    co_await fc::endOfFrame();
    comboAttack->setActive(false);
    attackDeclined = false;
}

fc::Sequence CombinationAttack::SpecialComboButtonPushedCo() {
    partnerMeshRender = rendererUnder(partner);
    SoundRequests::play(SoundRequests::actionButtonSourceOn);
    co_await fc::endOfFrame();
    enemyMeshRender = rendererUnder(enemy);
    resetComboTime = true;
    // Kept for releaseSpecial, which reads it after the mashing; SpecialOnItsOwn sets it to false
    // for the other route.
    HB::doubleSpecial = true;
    setVisible(partnerMeshRender, true);
    co_await fc::endOfFrame();
    combinationSpecialActivated = true;
    cut(CameraRequests::partnerStillCamOn);
    co_await fc::endOfFrame();
    // the end of the partner's taunt opens the double-special mashing screen
    PT::partnerAnim->play("SpecialTaunt");
    PT::mainAnim->play("SpecialTaunt");
    // The enemy stays hidden during the mashing until releaseSpecial shows it again.
    setVisible(enemyMeshRender, false);
    PT::enemy1MeshDisabled = true;
    co_await fc::endOfFrame();
    HB::fillerPartner = 0;
    PT::partnerReady = false;
    combinationSpecial->setActive(false);
    specialAccepted = false;
}

fc::Sequence CombinationAttack::DefendComboButtonPushedCo() {
    partnerMeshRender = rendererUnder(partner);
    SoundRequests::play(SoundRequests::actionButtonSourceOn);
    co_await fc::endOfFrame();
    setVisible(partnerMeshRender, true);
    playerMeshRender = rendererUnder(player);
    setVisible(playerMeshRender, true);
    PT::partnerAnim->play("idle");
    combinationDefendActivated = true;
    shieldPanel->setActive(false);
    // the enemy turns to the partner, who takes the blow
    setEnemyRotationY(kEnemyDefendY);
    co_await fc::endOfFrame();
    resetComboTime = true;
    // Already set when the next line starts the enemy's attack, since this route does not open the
    // shield panel.
    ShieldPrepareScript::defendSucceed = true;
    PT::enemyAnim->setBool("EnemyNormalAttack", true);
    cut(CameraRequests::comCamOn);
    co_await fc::endOfFrame();
    HB::fillerPartner = 0;
    PT::partnerReady = false;
    comboDefend->setActive(false);
    defendAccepted = false;
}

fc::Sequence CombinationAttack::SingleDefend() {
    partnerMeshRender = rendererUnder(partner);
    // The view changes first; the hero is shown and the partner hidden two frame ends later.
    cut(CameraRequests::mainCamOn);
    playerMeshRender = rendererUnder(player);
    co_await fc::endOfFrame();
    co_await fc::endOfFrame();
    setVisible(playerMeshRender, true);
    setVisible(partnerMeshRender, false);
    co_await fc::endOfFrame();
    // The attack starts one frame end ahead of the slow motion set up below.
    PT::enemyAnim->setBool("EnemyNormalAttack", true);
    resetComboTime = true;
    co_await fc::endOfFrame();
    // the normal shield, in slow motion
    world().setTimeScale(ShieldPrepareScript::kSlowTimeScale);
    // Animator speeds are slowed separately from the time scale and stay so until reset;
    // AssistScreenImage puts them back to 1 when it goes inactive.
    PT::enemyAnim->speed = ShieldPrepareScript::kSlowFighterSpeed;
    PT::mainAnim->speed = ShieldPrepareScript::kSlowFighterSpeed;
    shieldPanel->setActive(true);
    ShieldPrepareScript::PreparingShield = true;
    comboDefend->setActive(false);
    HB::isLethalForPlayer = true;
    defendDeclined = false;
}

// ---- helpers ----

void CombinationAttack::lookUpRenderers() {
    // These handles are a cache and have to be refreshed when a container gets another character.
    partnerMeshRender = rendererUnder(partner);
    enemyMeshRender = rendererUnder(enemy);
    playerMeshRender = rendererUnder(player);
}

void CombinationAttack::resetTimers() {
    // One reset restarts all three timers, whichever screen asked for it.
    timer = kOptionTime;
    timer2 = kOptionTime;
    timer3 = kOptionTime;
}

// May return null, so use the result through setVisible or check it first.
fc::MeshRenderer* CombinationAttack::rendererUnder(Obj& container) {
    return container ? container->getComponentInChildren<fc::MeshRenderer>() : nullptr;
}

// Relies on enemyRot having been read from the enemy, which created does first. The quaternion's
// constructor takes w before x, y and z.
void CombinationAttack::setEnemyRotationY(float y) {
    // only the y component is replaced; x, z and w are kept as they were
    enemy->transform().localRotation = fc::Quat(enemyRot.w, enemyRot.x, y, enemyRot.z);
}

void CombinationAttack::addOperations() {
    // The strings are the names that keyed moments call, so they must stay the same even if a
    // method is renamed. The timeouts are left out because closeTimedOutScreens calls them
    // directly.
    fc::addOperations<CombinationAttack>({
        {"CombinationAttackButton", &CombinationAttack::CombinationAttackButton},
        {"NextScreenChecker", &CombinationAttack::NextScreenChecker},
        {"CombinationSpecialButton", &CombinationAttack::CombinationSpecialButton},
        {"SpecialOnItsOwn", &CombinationAttack::SpecialOnItsOwn},
        {"CombinationDefendButton", &CombinationAttack::CombinationDefendButton},
        {"DefendAlone", &CombinationAttack::DefendAlone},
        {"MashingButtonSpecial", &CombinationAttack::MashingButtonSpecial},
    });
}
