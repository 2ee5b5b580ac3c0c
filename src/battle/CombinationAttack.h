// The partner's three option screens (combination attack, double special, combination defence),
// each open for 5 s: accepting runs the option and empties the partner gauge, declining or letting
// the time run out goes on without the partner. Also counts the mashing taps and, when the mashing
// time is over, works out the special move's damage and releases it.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class CombinationAttack : public fc::Component {
public:
    using Obj = fc::Ref<fc::GameObject>;

private:
    float timer = 5;    // seconds left on the attack screen
    float timer2 = 5;   // on the double-special screen
    float timer3 = 5;   // on the defence screen

public:
    Obj comboAttack;              // combination attack option screen
    Obj combinationSpecial;       // double special option screen
    Obj comboDefend;              // combination defence option screen
    Obj partner, player, enemy;   // fighter containers
    Obj shieldPanel;              // shield panel of the enemy's normal attack

private:
    fc::Ref<fc::MeshRenderer> partnerMeshRender, enemyMeshRender, playerMeshRender;

public:
    Obj SpPlayerCam;                           // special-alone view: its labels show the count when it is shown
    Obj partnerStillCam;                       // double-special view
    fc::Ref<fc::TextLabel> uiText, uiText2;    // count labels of the special-alone view
    fc::Ref<fc::TextLabel> uiText3, uiText4;   // count labels of the double-special view

    // class-wide
    static inline fc::ClassWide<bool> combinationAttackActivated{false};
    static inline fc::ClassWide<bool> combinationDefendActivated{false};
    static inline fc::ClassWide<bool> combinationSpecialActivated{false};
    static inline fc::ClassWide<bool> deActivatePartnerMesh{false};        // request: hide the partner's mesh
    static inline fc::ClassWide<bool> startCountMash{false};               // request: reset the mashing counter
    static inline fc::ClassWide<int> mashedButtonNumber{0};                // mashing counter
    static inline fc::ClassWide<bool> sendMashResult{false};               // request: mashing over, release the special
    static inline fc::ClassWide<bool> resetComboTime{false};               // request: the three timers back to 5
    static inline fc::ClassWide<bool> enablePartnerSpecialOption{false};   // request: show the double-special screen
    static inline fc::ClassWide<bool> enablePartnerDefenseOption{false};   // request: show the defence screen
    static inline fc::ClassWide<bool> resetCharPos{false};   // request: enemy faces back, both fighters shown
    static inline fc::ClassWide<bool> getRenderer{false};    // request: look the renderers up again

    static constexpr float kOptionTime = 5;               // seconds an option screen stays open
    static constexpr float kEnemyFacingY = -0.1055699f;   // rotation y of the enemy facing the hero
    static constexpr float kEnemyDefendY = -0.4574084f;   // rotation y of the enemy turned to the partner

    // lifecycle
    void created() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void CombinationAttackButton();
    void NextScreenChecker();
    void CombinationSpecialButton();
    void SpecialOnItsOwn();
    void CombinationDefendButton();
    void DefendAlone();
    void MashingButtonSpecial();

    // timeouts
    void Dead();
    void Dead2();
    void Dead3();

    // The special's damage from its base S, the partner share and M counted taps.
    [[nodiscard]] static int doubleSpecialDamage(float partnerShare, float special, int taps);
    [[nodiscard]] static int specialAloneDamage(float special, int taps);

    [[nodiscard]] float attackTimeLeft() const { return timer; }
    [[nodiscard]] float specialTimeLeft() const { return timer2; }
    [[nodiscard]] float defendTimeLeft() const { return timer3; }

private:
    fc::Sequence AttackButtonPushedCo();
    fc::Sequence SpecialComboButtonPushedCo();
    fc::Sequence DefendComboButtonPushedCo();
    fc::Sequence nextScreenSequence();
    fc::Sequence SingleDefend();

    // the steps of the frame
    void closeOptionScreens();
    void faceEnemyToHero();
    void prepareForBattle();
    void closeTimedOutScreens();
    void releaseSpecial();

    void lookUpRenderers();
    void resetTimers();
    static fc::MeshRenderer* rendererUnder(Obj& container);
    void setEnemyRotationY(float y);

    fc::Quat enemyRot{1, 0, 0, 0};   // the enemy container's rotation, kept when the enemy is turned
    // An accept or decline of a screen is running: a second press, or the timeout that keeps
    // firing while the screen is still shown, is the same answer and is acted on once.
    bool attackAccepted = false, attackDeclined = false;
    bool specialAccepted = false;
    bool defendAccepted = false, defendDeclined = false;
};
