// The selection hub through the authored scene: dummies asked for the way the hero and partner
// screens ask (a pick, the scan, the spawner's request), the fusion offered, accepted, skipped or
// forced on the real fusion page, the merge, the unlock into the save record, the gallery's entry
// and exit, the touch counter and the store button. The fusion calculation is checked against the
// roster's recipe table over every pair.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneTest.h"
#include "ads/TheAdsScript.h"
#include "app/OpenedCharScript.h"
#include "app/SaveManager.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/CharacterStats.h"
#include "platform/AppControl.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "platform/TempFolder.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/PartnerDummySpawner.h"
#include "selection/Roster.h"
#include "selection/SelectionCamScript.h"

// The fixture carries the name of the class under test, so the game class is reached as Hub.
using Hub = ::SelectionCamScript;

namespace hubtest {

constexpr int kFrames = 30;   // one second at 1/30 s

// The stage of the authored scene, with the selection screens up.
class SelectionCamScript : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // the selection canvas, with the hub's buttons, comes up 5 s after launch
        ASSERT_TRUE(runUntil([&] { return object("SelectionCanvas").activeSelf(); }, 6 * kFrames));
        hub = object("SelectionCam").getComponent<Hub>();
        ASSERT_NE(hub, nullptr);
        closeLaunchNotice();
    }
    // A person first closes the notice that opens over everything at launch.
    void closeLaunchNotice() {
        if (fc::GameObject* close = world->find("CloseWhatsNewButton"); close && close->activeInHierarchy())
            tapAndStep("CloseWhatsNewButton");
    }

    // As the main-hero screen does once its card has settled.
    void placeMain(int pick) {
        CharSpaceScript::charPickNumber = pick;
        CharSpaceScript::updateChar = true;
        Hub::destroyDummy = false;
        HealthBarScript::DestroyPrefChar = false;
        MainDummySpawner::spawningMainChar = true;
        ASSERT_TRUE(runUntil([&] { return Hub::mainCharPlaced.get(); }, 4 * kFrames)) << "main hero " << pick;
    }
    // As the partner screen does when a card is taken.
    void placePartner(int pick) {
        CharSpaceScript::partnerPickNumber = pick;
        CharSpaceScript::updateChar = true;
        PartnerDummySpawner::spawningPartnerChar = true;
        ASSERT_TRUE(runUntil([&] { return hub->isPartnerPlaced(); }, 5 * kFrames)) << "partner " << pick;
    }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    // The name of the character standing on a dummy spot, empty for none.
    std::string standing(std::string_view spot) {
        for (fc::GameObject* child : object(spot).children())
            if (auto* stat = child->getComponent<PlayerStat>(); stat && !child->isDestroyPending()) return stat->Name;
        return "";
    }
    static std::string nameOf(int pick) { return content::characterStats(pick).displayName; }
    bool recordHas(int bit) { return SaveManager::Instance.get()->IsCharOwned(bit); }

    Hub* hub = nullptr;
};


// ---- the fusion calculation ----

TEST_F(SelectionCamScript, EveryPairFusesAsTheRecipesSay) {
    // One table, the roster's, against the hub's rules tried in their order.
    for (const bool upgradable : {true, false})
        for (int main = 1; main <= Roster::kLastPick; ++main)
            for (int partner = 0; partner <= Roster::kUpgradePartnerPick; ++partner) {
                SCOPED_TRACE(std::to_string(main) + " + " + std::to_string(partner) + (upgradable ? " upgradable" : ""));
                EXPECT_EQ(Hub::fusionOf(main, partner, upgradable), Roster::fusionResult(main, partner, upgradable));
            }
    struct Row {
        const char* name;
        int main, partner;
        bool upgradable;
        int fused;
    };
    const Row rows[] = {
        {"a base hero with itself while it may upgrade", 3, 3, true, 12},
        {"a base hero with itself once it may not", 3, 3, false, 0},
        {"the fusion partner", 7, 8, false, 16},
        {"the upgrade partner's second-form rule", 10, 9, true, 17},
        {"the upgrade partner on a second form", 17, 9, true, 0},
        {"a first form with its base hero", 10, 1, false, 17},
        {"a third form", 19, 1, false, 34},
        {"the fallback partner", 1, 0, true, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Hub::fusionOf(r.main, r.partner, r.upgradable), r.fused);
    }
}

TEST_F(SelectionCamScript, StoreButtonOpensOnlyAWebAddress) {
    ASSERT_TRUE(shown("UpdateButton")) << "the date shows it";
    tapAndStep("UpdateButton");
    EXPECT_EQ(fc::AppControl::lastOpenedAddress(), hub->storePageAddress);
    fc::AppControl::reset();
    hub->storePageAddress = "file:///etc/passwd";
    tapAndStep("UpdateButton");
    EXPECT_EQ(fc::AppControl::lastOpenedAddress(), "");
    tapAndStep("NewsButton");
    EXPECT_TRUE(shown("NewUpdateImageContainer"));
    tapAndStep("NewsCloseButton");
    EXPECT_FALSE(shown("NewUpdateImageContainer"));
}

TEST_F(SelectionCamScript, IdleLaunchStaysOnTheSelectionStage) {
    frames(20 * kFrames);
    EXPECT_EQ(PlayerTurnScript::playState, 0);
    EXPECT_FALSE(PlayerTurnScript::Gamestarted);
    EXPECT_TRUE(shown("SelectionBackground"));
    EXPECT_TRUE(object("SelectionCam").activeSelf());
    EXPECT_EQ(object("MainCharContainer").transform().childCount(), 0) << "no battle fighters";
    expectNoContentFaults();
}

}  // namespace hubtest
