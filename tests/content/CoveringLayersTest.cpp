// Every layer that covers the screen, through the authored scene: while it shows it takes every
// tap, so a control beneath it does nothing, and its own control acts. The adverts (drawn by the
// runner over every canvas) cover the screen as the notices, the pause menu and the panels do,
// and their close button is a control of its own.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "SceneTest.h"
#include "ads/TheAdsScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/AdNetwork.h"
#include "selection/CharSpaceScript.h"
#include "selection/SelectionCamScript.h"

namespace coveringlayers {

class ScreenCover : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ::PlayerTurnScript::playState = PlayState::kNoBattle;                // the selection screens, no battle
        content::useAdNetwork(*world, content::AdNetworkMode::Fill, true);   // adverts wait for their close button
        ASSERT_TRUE(runUntil([&] { return shown("MainStopButton"); }, 200)) << "the main-hero screen came up";
        auto* ads = object("AdManager").getComponent<TheAdsScript>();
        ASSERT_TRUE(runUntil([&] { return ads->interstitialReady && CharSpaceScript::rewardedAdStatus == 1; }, 300));
    }
    [[nodiscard]] bool shown(std::string_view name) {
        fc::GameObject* o = world->find(name);
        return o && o->activeInHierarchy();
    }
    // Counts what the named widget does when a tap reaches it.
    int& countActs(std::string_view name) {
        int& n = counts_.emplace_back(0);
        fc::GameObject& o = object(name);
        if (auto* b = o.getComponent<fc::Button>()) b->onClick.push_back([&n] { ++n; });
        else if (auto* t = o.getComponent<fc::TapTarget>()) t->onPress.push_back([&n] { ++n; });
        else ADD_FAILURE() << name << " takes no taps";
        return n;
    }
    [[nodiscard]] bool tappable(std::string_view name) {
        for (const fc::TapCandidate& c : fc::tappableWidgets(*world))
            if (c.widget->gameObject().name == name) return true;
        return false;
    }
    void show(std::string_view name) {
        object(name).setActive(true);
        frames(1);
    }

private:
    std::deque<int> counts_;
};

TEST_F(ScreenCover, EveryCoveringLayerTakesEveryTapAndOnlyItsOwnControlActs) {
    struct Row {
        const char* layer;
        std::function<void()> open;   // shows the layer, as a person gets it to show
        const char* under;            // a control of the screen beneath, in plain sight without the layer
        const char* own;              // the layer's own control; none: the advert's close button
        std::function<bool()> isUp;
        bool anyTapCloses = false;   // a notice a tap anywhere dismisses (the tap acts on nothing beneath)
    };
    const auto advertUp = [&] { return fc::screenCovered(*world); };
    const Row rows[] = {
        {"the launch notice", [] {}, "MainStopButton", "CloseWhatsNewButton", [&] { return shown("WhatsNewPanel"); }},
        {"the update notice", [&] { tapAndStep("NoticeButton"); }, "HeroPanelButton", "NoticeCloseButton",
         [&] { return shown("NoticePanel"); }, true},
        {"the pause menu on the selection screens", [&] { tapAndStep("PauseButton"); }, "NewsButton", "ResumeButton",
         [&] { return shown("PauseMenu"); }},
        {"the hero panel", [&] { tapAndStep("HeroPanelButton"); }, "NoticeButton", "HeroPanelClose",
         [&] { return shown("HeroSelectionPanel"); }},
        {"the news", [&] { tapAndStep("NewsButton"); }, "PauseButton", "NewsCloseButton",
         [&] { return shown("NewUpdateImageContainer"); }},
        {"the fusion map", [&] { show("MapPanel"); }, "NoticeButton", "MapCloseButton",
         [&] { return shown("MapPanel"); }},
        {"the fusion page", [&] { show("FusionPage"); }, "MainStopButton", "SkipButton",
         [&] { return shown("FusionPage"); }},
        {"an interstitial advert",
         [&] {
             TheAdsScript::showInterstitialAdNow = true;
             frames(1);
         },
         "NoticeButton", nullptr, advertUp},
        {"a rewarded video",
         [&] {
             TheAdsScript::showRewardAdNow = true;
             frames(1);
         },
         "HeroPanelButton", nullptr, advertUp},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layer);
        SelectionCamScript::numberOfTouches = 0;   // no advert of the hub's on the way
        if (std::string_view(row.layer) != "the launch notice") closeLaunchNotice();
        object("UpdateContainer").setActive(true);   // the hub's news button, top right
        frames(1);
        ASSERT_TRUE(object(row.under).getComponent<fc::Widget>()->isVisible()) << row.under << " is on the screen";
        row.open();
        ASSERT_TRUE(row.isUp()) << "the layer shows";
        int& underActs = countActs(row.under);
        tapAndStep(row.under);
        EXPECT_EQ(underActs, 0) << row.under << " beneath the layer took the tap";
        if (row.anyTapCloses) {
            EXPECT_FALSE(row.isUp()) << "the tap did not dismiss it";
            row.open();
        }
        for (const fc::Vec2 elsewhere : {fc::Vec2(20, 700), fc::Vec2(1260, 20), fc::Vec2(1250, 400)}) {
            world->input().queueTap(elsewhere);
            frames(1);
            if (row.anyTapCloses) row.open();
        }
        EXPECT_EQ(underActs, 0);
        EXPECT_TRUE(row.isUp()) << "a tap beside its controls closed it";
        if (row.own) {
            int& ownActs = countActs(row.own);
            tapAndStep(row.own);
            EXPECT_EQ(ownActs, 1) << "its own control " << row.own << " did not act";
        } else {   // the advert's close button, which is the network's, not a widget
            world->input().queueTap(fc::SimulatedAdNetwork::kCloseCentre);
            frames(1);
        }
        frames(2);
        EXPECT_FALSE(row.isUp()) << "its own control closes it";
        // what it covered takes its taps again
        closeAdvert();   // the hub shows one every seventh press
        EXPECT_TRUE(tappable(row.under)) << row.under << " takes its taps again";
        EXPECT_EQ(underActs, 0);
        // leave the screen as it was for the next row
        for (const char* layer : {"HeroSelectionPanel", "NewUpdateImageContainer", "MapPanel", "FusionPage"})
            object(layer).setActive(false);
        frames(1);
    }
    expectNoContentFaults();
}

}   // namespace coveringlayers
