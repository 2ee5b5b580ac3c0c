// The selection hub's tests start from: the authored scene with the selection screens up, the
// launch notice closed, and the hero and partner placed as their screens place them.
#pragma once
#include <string>
#include <string_view>

#include "SceneTest.h"
#include "app/SaveManager.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "content/CharacterStats.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/PartnerDummySpawner.h"
#include "selection/SelectionCamScript.h"

// The fixtures carry the names of the classes under test, so the game class is reached as Hub.
using Hub = ::SelectionCamScript;

namespace hubtest {

constexpr int kFrames = 30;   // one second at 1/30 s

// The stage of the authored scene, with the selection screens up.
class HubScene : public SceneTest {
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
    // The hub's own switch of an object that the screens may carry inside their own panels.
    bool switchedOn(std::string_view name) { return object(name).activeSelf(); }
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

}   // namespace hubtest
