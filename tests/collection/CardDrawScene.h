// The card draws through the authored scene: a battle is started and won, the win screen opens
// a draw 3 s later, and its buttons are tapped where a person taps them.
#pragma once
#include <string>
#include <vector>

#include "SceneTest.h"
#include "ads/TheAdsScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "collection/CollectionCard.h"
#include "collection/CollectionCard1.h"
#include "content/AdNetwork.h"
#include "content/BattleStart.h"
#include "content/CharacterStats.h"
#include "platform/SimulatedAdNetwork.h"
#include "selection/CharSpaceScript.h"

namespace collection_test {

constexpr int kSecond = 30;   // frames

class CardDrawScene : public SceneTest {
protected:
    ::CollectionCard1& single() { return *object("BonusPick1").getComponent<::CollectionCard1>(); }
    ::CollectionCard& two() { return *object("BonusPick2").getComponent<::CollectionCard>(); }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }

    static bool battleRunning() {
        return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack &&
               PlayerTurnScript::playState == PlayState::kPlayerAttack;
    }

    // Waits for the beaten battle to end, then goes on to the next one as a person does: on the
    // partner screen a new pair's draw is stopped and its left card taken (a fusion on offer is
    // skipped), the mission button leads to the first mission page, and its first mission starts.
    void nextBattle() {
        ASSERT_TRUE(runUntil([] { return !battleRunning(); }, 2 * kSecond)) << "the won battle is over";
        ASSERT_TRUE(runUntil([&] { return shown("PartnerSelection"); }, 2 * kSecond)) << "the partner screen opens";
        auto pressable = [&](std::string_view name) {
            auto* b = object(name).getComponent<fc::Button>();
            return b && b->interactable && b->isVisible();
        };
        const bool ready = runUntil(
            [&] {
                if (shown("EnemySelectionButton")) return true;
                for (const char* next : {"PartnerStopButton", "ChoosingA", "SkipButton"})
                    if (pressable(next)) {
                        tap(next);
                        break;
                    }
                return false;
            },
            40 * kSecond);
        ASSERT_TRUE(ready) << "the pair is settled and the mission button shows";
        frames(1);
        tapAndStep("EnemySelectionButton");
        ASSERT_TRUE(runUntil([&] { return shown("MissionPage1"); }, kSecond)) << "the missions open";
        frames(1);
        tapAndStep("Mission1-1");
        ASSERT_TRUE(runUntil(battleRunning, 20 * kSecond)) << "the next battle starts";
    }

    // Starts `picks`, wins it, and waits for the draw the win screen opens.
    void winABattle(const std::vector<int>& picks = {1, 2, 3}) {
        content::requestBattle(*world, picks);
        ASSERT_TRUE(runUntil(battleRunning, 20 * kSecond)) << "the battle starts";
        HealthBarScript::Youwinning = true;
        PlayerTurnScript::deActivatePlayingButton = true;   // as the finishing special leaves them
        ASSERT_TRUE(runUntil([&] { return shown("BonusPick1") || shown("BonusPick2"); }, 4 * kSecond))
            << "a draw opens";
        frames(1);
    }

    // Stops the draw on its stop button and waits for the cards to settle and the buttons to go
    // on (after FLIP AGAIN those buttons are still up while the cards flip).
    void stopAndSettle(const std::string& prefix) {
        tapAndStep(prefix + "StopButton");
        ::CollectionDraw& draw = prefix == "Single" ? static_cast<::CollectionDraw&>(single()) : two();
        ASSERT_TRUE(runUntil([&] { return draw.hasSettled() && shown(prefix + "Continue"); }, 4 * kSecond))
            << "the cards settle";
        frames(4);
    }

    // The template name of the main hero standing in the battle's hero container; empty if none.
    std::string heroOnStage() {
        const auto& children = object("MainCharContainer").children();
        return children.size() == 1 ? children[0]->name : std::string();
    }
};

inline std::string templateOf(int pick) { return content::characterStats(pick).templateName; }

// The single-card draw, with the scene's ad network at hand for the tests of its video.
class CollectionCard1 : public CardDrawScene {
protected:
    // The network's behaviour for the whole test; before the first frame, so start-up sees it.
    void useNetwork(const fc::AdNetworkBehaviour& behaviour) { network().setBehaviour(behaviour); }
    fc::SimulatedAdNetwork& network() { return *content::sceneAdNetwork(*world); }
    ::TheAdsScript& ads() { return *object("AdManager").getComponent<::TheAdsScript>(); }
    [[nodiscard]] int loads() {
        const fc::AdNetworkStats& s = network().stats();
        return s.bannerLoads + s.interstitialLoads + s.rewardedVideoLoads;
    }
    // Takes the settled single card and waits for the next battle with its hero.
    void takeTheCardAndFightOn() {
        ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
        const int pick = ::CollectionCard1::mainHeroPickOfCard(single().firstCard());
        tapAndStep("SingleCardWindow");
        ASSERT_NO_FATAL_FAILURE(nextBattle());
        EXPECT_EQ(heroOnStage(), templateOf(pick));
    }
};

}   // namespace collection_test
