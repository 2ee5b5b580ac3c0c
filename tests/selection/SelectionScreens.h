// The selection screens through the real authored scene: the launch brings the main-hero screen up
// 5 s in; these helpers walk a person's way from there.
#pragma once
#include <string>
#include <vector>

#include "SceneTest.h"
#include "battle/PlayerStat.h"
#include "selection/MainSelectionScript.h"
#include "selection/PartnerSelectionScript.h"

class SelectionScreens : public SceneTest {
protected:
    // Runs until the main-hero screen shows its stop button (the start-up takes 5 s).
    void openHeroScreen() {
        ASSERT_TRUE(runUntil([&] { return shown("MainStopButton"); }, 200)) << "the main-hero screen came up";
        closeAdvert();   // the return to the menu shows an interstitial
        if (shown("CloseWhatsNewButton")) tapAndStep("CloseWhatsNewButton");
    }
    // Opens the partner screen straight from the main-hero screen, as its button does.
    void openPartnerScreen() {
        openHeroScreen();
        hero().GoToPartnerSelect();
        frames(1);
    }
    [[nodiscard]] bool shown(std::string_view name) {
        fc::GameObject* o = world->find(name);
        return o && o->activeInHierarchy();
    }
    MainSelectionScript& hero() { return *object("MainMenu").getComponent<MainSelectionScript>(); }
    PartnerSelectionScript& partner() { return *object("PartnerSelection").getComponent<PartnerSelectionScript>(); }
    std::string picture(std::string_view name) { return object(name).getComponent<fc::Image>()->picture; }
    // The names of the characters standing on a dummy spot ("MainDummySpot", "PartnerDummySpot").
    std::vector<std::string> standing(std::string_view spot) {
        std::vector<std::string> names;
        for (fc::GameObject* child : object(spot).children())
            if (auto* stat = child->getComponent<PlayerStat>(); stat && !child->isDestroyPending())
                names.push_back(stat->Name);
        return names;
    }
    // The name a stand's stat box ("StatBox1", "StatBox2") shows.
    std::string boxName(std::string_view box) {
        return object(std::string(box) + ".Name").getComponent<fc::TextLabel>()->text;
    }
};
