#include "content/BattleStart.h"
#include "content/CharacterPictures.h"

#include "ads/TheAdsScript.h"
#include "app/PauseScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/CharacterStats.h"
#include "content/StageTemplates.h"
#include "platform/ClassWide.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "staging/CameraControl.h"
#include "staging/SpawnerA.h"
#include "staging/SpawnerB.h"
#include "staging/SpawnerC.h"
#include "staging/SpawnerD.h"
#include "staging/StageSpawn.h"
#include "ui/DelayedAction.h"

namespace content {

void requestBattle(fc::World& world, const std::vector<int>& picks) {
    if (picks.size() < 3) {
        world.log().contentFault("a direct battle needs a main hero, a partner and an enemy; nothing was requested");
        return;
    }
    const int mainPick = picks[0];
    const int partnerPick = picks[1];
    const int enemyPick = picks[2];
    const bool twoEnemies = picks.size() >= 4;

    // The pair, as the partner screen leaves it: picks written, templates in place (a fused main
    // hero's template is put there directly, as a fusion does), the scan asked to run.
    CharSpaceScript::charPickNumber = mainPick;
    CharSpaceScript::partnerPickNumber = partnerPick;
    CharSpaceScript::mainChar = characterTemplate(mainPick);
    CharSpaceScript::partnerChar = characterTemplate(partnerPick);
    CharSpaceScript::updateChar = true;
    CharSpaceScript::continuedGame = false;
    HealthBarScript::DestroyPrefChar = false;
    PlayerScript::destroyPartner = false;
    SpawnerA::spawningMainChar = true;
    SpawnerB::spawningPartner = true;

    // The mission, as a mission choice requests it.
    SpawnerC::spawnEnemy1 = characterTemplate(enemyPick);
    SpawnerC::spawningEnemy = true;
    if (twoEnemies) {
        SpawnerD::spawnEnemy2 = characterTemplate(picks[3]);
        SpawnerD::spawningEnemy2 = true;
    }
    CharSpaceScript::EnemyTotalNumber = twoEnemies ? 2 : 1;
    StageSpawn::StagePrefab =
        fc::Templates::find(kStageTemplateNames[static_cast<std::size_t>(enemyPick) % kStageTemplateNames.size()]);
    StageSpawn::spawningStage = true;
    CharSpaceScript::StageBonus = twoEnemies ? 2 : 1;
    PlayerTurnScript::Gamestarted = false;
    TheAdsScript::showInterstitialAdNow = true;   // the mission choice asks for an interstitial
    // The portraits the selection screens would have published.
    CharSpaceScript::char1Icon = iconPicture(mainPick);
    CharSpaceScript::char2Icon = iconPicture(partnerPick);
    CharSpaceScript::char3Icon = iconPicture(enemyPick);
    CharSpaceScript::char4Icon = twoEnemies ? iconPicture(picks[3]) : std::string();

    // The person has left the menu and its launch notice behind on the way to the fight.
    for (const char* screen : {"WhatsNewPanel", "MainMenu"})
        if (fc::GameObject* o = world.find(screen)) o->setActive(false);

    // The intro is asked for a moment later, as a person taps a mission after the partner: the
    // intro looks the fighters up when it starts, so they must be on stage by then.
    auto& mission = world.createObject("MissionChoice").addComponent<DelayedAction>();
    mission.delay = 0.2f;
    mission.action = [] {
        CameraControl::introCamOn = true;
        CameraControl::camChangeNow = true;
    };
}

}   // namespace content
