// The battle's bookkeeper on the health bar panel: owns both fighters' health, the two special
// gauges and the partner gauge, applies every kind of damage the other components report through
// request flags, draws the bars, and declares the finishing move, the change to the second enemy,
// the win and the loss. All of its per-frame work runs after every frame update, so damage
// reported during a frame is applied in that same frame.
#pragma once
#include <string>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "signals/HealthBarFields.h"

class PlayerStat;
class CharStatusScript;

class HealthBarScript : public fc::Component, public HealthBarFields {
public:
    // scene data
    fc::Ref<fc::GameObject> blueBarPlayer, blueBarEnemy;                   // health bars, fill = current / maximum
    fc::Ref<fc::GameObject> redBarPlayer, redBarEnemy;                     // trailing bars behind them
    fc::Ref<fc::GameObject> gaugePlayer, gaugeEnemy;                       // special gauges, fill = gauge / 100
    fc::Ref<fc::GameObject> enemyDamageCase, enemyDamageText;              // box and label of the last damage
    fc::Ref<fc::GameObject> partnerFillImage;                              // fill = fillerPartner / partnerFillGauge
    fc::Ref<fc::GameObject> partnerFULLImage;                              // shown while the partner gauge is full
    fc::Ref<fc::GameObject> playerPic, PartnerPic, Enemy1Pic, Enemy2Pic;   // portraits
    fc::Ref<fc::GameObject> PartnerPic2;                                   // hidden once the partner gauge fills
    fc::Ref<fc::GameObject> YouWin;                                        // the win screen (YouWinScript)
    fc::Ref<fc::GameObject> YouLoseText;
    fc::Ref<fc::GameObject> playAgainButton;        // shown 2 s after a loss
    fc::Ref<fc::GameObject> HealthBarFolder;        // everything of the health display
    fc::Ref<fc::GameObject> EnemyPicContainer;      // holder of the second-enemy portrait
    fc::Ref<fc::GameObject> newEnemyAppearScreen;   // notice when the second enemy enters
    fc::Ref<fc::GameObject> playerContainer, enemy1Container, partnerContainer, enemy2Container;
    fc::Ref<fc::TextLabel> PlayerNameText, EnemyNameText;

    // its class-wide fields: HealthBarFields

    void becameActive() override;
    void afterFrameUpdate() override;

    static constexpr float kGaugeMax = 100;
    static constexpr float kTrailingDrainPerSecond = 0.05f;   // of the full bar
    static constexpr float kDamageShownSeconds = 2;           // of game time after the last hit

private:
    // the steps of the frame, in order
    void takeEnemyRequests();
    void drawHealth();
    void fillPartnerGauge(float dt);
    void drawGauges(float dt);
    void watchForTheEnd();
    void capFullGauges();
    void hideOldDamage(float dt);
    void applyEnemyHit();
    void applyHitOnEnemy();
    void applySpecialOnEnemy();
    void applyEnemySpecial();
    void showWin();
    void showLoss();
    void takeDisplayRequests();

    void setUp(bool firstTime);
    void findBarParts();
    void hideEndScreens();
    void readFighterHealth(bool firstTime);
    void resetBarsAndGauges(bool firstTime);
    void resetBattleState(bool firstTime);
    void showTeam();
    void showSecondEnemy(bool firstTime);
    void resetDamageDisplay();
    void ReGatherStat();
    void ChangeEnemyProcedure();
    fc::Sequence PlayAgainButtonActive();
    void playerGaugeStep(float amount);
    void showDamage(float amount);
    void setEnemyDead(bool dead);

    fc::Ref<fc::TextLabel> DamageText;
    fc::Ref<fc::Image> RedP, RedE, BlueP, BlueE, gaugeP, gaugeE, PartnerFillingProcess;
    fc::Ref<fc::Image> getPlayerImage, getPartnerImage, getEnemy1Image, getEnemy2Image;
    fc::Ref<PlayerStat> playerStatistic, enemy1Statistic;
    fc::Ref<CharStatusScript> secondEnemy;
    float damageShownFor = -1;   // seconds of game time the last hit's number has stood; -1: none shows
};
