// The selection screens through the real authored scene: the launch brings the main-hero screen up
// 5 s in; these helpers walk a person's way from there.
#pragma once
#include "SceneTest.h"
#include "selection/MainSelectionScript.h"
#include "selection/PartnerSelectionScript.h"

class SelectionScreens : public SceneTest {
protected:
    // Runs until the main-hero screen shows its stop button (the start-up takes 5 s).
    void openHeroScreen() {
        ASSERT_TRUE(runUntil([&] { return shown("MainStopButton"); }, 200)) << "the main-hero screen came up";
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
};
