#include "content/BattleStart.h"

#include "ads/TheAdsScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/CharacterStats.h"
#include "content/StageTemplates.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "selection/CharSpaceScript.h"
#include "selection/DirectBattleStart.h"
#include "ui/DelayedAction.h"
#include "app/PauseScript.h"
#include "platform/ClassWide.h"
#include "platform/World.h"
#include "staging/SpawnerA.h"
#include "staging/SpawnerB.h"
#include "staging/SpawnerC.h"
#include "staging/SpawnerD.h"
#include "staging/CameraControl.h"
#include "staging/StageSpawn.h"

namespace content {
namespace {
fc::ClassWide<std::vector<int>> gLastPicks;   // the battle last requested in this world
}  // namespace

void requestBattle(const std::vector<int>& picks) {
    if (picks.size() < 3) {
        fc::contentFault("a direct battle needs a main hero, a partner and an enemy; nothing was requested");
        return;
    }
    gLastPicks = picks;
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
    StageSpawn::StagePrefab = fc::Templates::find(kStageTemplateNames[static_cast<std::size_t>(enemyPick) % kStageTemplateNames.size()]);
    StageSpawn::spawningStage = true;
    CharSpaceScript::StageBonus = twoEnemies ? 2 : 1;
    PlayerTurnScript::Gamestarted = false;
    TheAdsScript::showInterstitialAdNow = true;   // the mission choice asks for an interstitial
    // The portraits the selection screens would have published.
    auto portrait = [](int pick) { return "portrait:" + std::string(characterStats(pick).displayName); };
    CharSpaceScript::char1Icon = portrait(mainPick);
    CharSpaceScript::char2Icon = portrait(partnerPick);
    CharSpaceScript::char3Icon = portrait(enemyPick);
    CharSpaceScript::char4Icon = twoEnemies ? portrait(picks[3]) : std::string();

    // The person has left the menu and its launch notice behind on the way to the fight.
    if (fc::World::exists()) {
        for (const char* screen : {"WhatsNewPanel", "MainMenu"})
            if (fc::GameObject* o = fc::World::current().find(screen)) o->setActive(false);
    }

    // The mission is chosen a moment later, once the spawners have put the fighters on stage:
    // the intro looks them up when it starts.
    if (fc::World::exists()) fc::World::current().createObject("DirectBattleStart").addComponent<DirectBattleStart>();
}

void restartBattle() {
    if (!fc::World::exists() || gLastPicks.get().empty()) return;
    fc::World& world = fc::World::current();
    if (fc::GameObject* frame = world.find("AppFrame"))
        if (auto* pause = frame->getComponent<PauseScript>()) pause->exitToMenu();
    auto& next = world.createObject("BattleRestart").addComponent<DelayedAction>();
    const std::vector<int> picks = gLastPicks.get();
    next.action = [picks] { requestBattle(picks); };
}

void continueAfterDraw() {
    std::vector<int> picks = gLastPicks.get();
    if (picks.size() < 3) return;
    picks[0] = CharSpaceScript::charPickNumber;
    picks[1] = CharSpaceScript::partnerPickNumber;
    requestBattle(picks);
}

}  // namespace content
