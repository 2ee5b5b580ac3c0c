// The autoplayer answering the partner's offers in the authored scene: it knows the accept and the
// decline button from the scene's own description of the option screens, not from their names.
#include <gtest/gtest.h>

#include <string>

#include "SceneTest.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/PartnerOptions.h"
#include "frontend/runner/Autoplayer.h"

namespace {

constexpr int kMaxFrames = 30 * 60 * 3;   // three minutes of battle

class Autoplayer : public SceneTest {
protected:
    // Plays a battle until the autoplayer taps on an open offer; the name of what it tapped.
    std::string firstAnswer(float acceptPartner) {
        PlayerTurnScript::playState = PlayState::kNoBattle;
        content::requestBattle(*world, {1, 2, 3});
        frontend::AutoplaySkill skill;
        skill.acceptPartner = acceptPartner;
        frontend::Autoplayer player(5, skill);
        const auto offers = content::partnerOptionScreens(*world);
        for (int f = 0; f < kMaxFrames; ++f) {
            const auto e = player.decide(*world);
            for (const content::PartnerOptionScreen& offer : offers) {
                if (!e || !offer.screen->activeInHierarchy()) continue;
                for (const fc::GameObject* button : {offer.accept.get(), offer.decline.get()})
                    if (button->getComponent<fc::Widget>()->containsPoint(e->position)) return button->name;
                return "something else on " + offer.screen->name;
            }
            if (e) world->input().queueTap(e->position);
            frames(1);
        }
        return "no offer answered";
    }
};

}   // namespace

TEST_F(Autoplayer, SceneDescribesEveryOfferWithItsTwoButtons) {
    const auto offers = content::partnerOptionScreens(*world);
    ASSERT_EQ(offers.size(), 3u);
    for (const content::PartnerOptionScreen& offer : offers) {
        ASSERT_TRUE(offer.screen && offer.accept && offer.decline);
        SCOPED_TRACE(offer.screen->name);
        EXPECT_NE(offer.accept.get(), offer.decline.get());
        EXPECT_TRUE(offer.accept->isDescendantOf(*offer.screen));
        EXPECT_TRUE(offer.decline->isDescendantOf(*offer.screen));
        EXPECT_NE(offer.accept->getComponent<fc::Button>(), nullptr);
        EXPECT_NE(offer.decline->getComponent<fc::Button>(), nullptr);
    }
}

TEST_F(Autoplayer, PlayerWhoNeverTakesThePartnerTapsDecline) {
    EXPECT_EQ(firstAnswer(0), "AssistAttackDecline");
    expectNoContentFaults();
}

TEST_F(Autoplayer, PlayerWhoAlwaysTakesThePartnerTapsAccept) {
    EXPECT_EQ(firstAnswer(1), "AssistAttackAccept");
    expectNoContentFaults();
}

// The hero panel while only some of its choices take taps: whichever choice the player draws, the
// press lands on one that can take it (a drawn choice that could not be tapped was a null press).
TEST_F(Autoplayer, OnTheHeroPanelItPressesOnlyAChoiceThatTakesTaps) {
    world = std::make_unique<fc::World>();
    fc::GameObject& panel = world->createObject("Panel");
    panel.addComponent<fc::Canvas>();
    fc::Button* open = nullptr;
    for (int k = 1; k <= 5; ++k) {
        fc::GameObject& o = world->createObject("HeroChoice" + std::to_string(k), &panel);
        o.transform().localPosition = fc::Vec3(200.0f * static_cast<float>(k), 300, 0);
        auto& b = o.addComponent<fc::Button>();
        b.size = fc::Vec2(120, 120);
        b.interactable = k == 4;
        if (k == 4) open = &b;
    }
    world->begin();
    frames(1);
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        frontend::Autoplayer player(seed);
        player.playScreens(true);
        int presses = 0;
        for (int f = 0; f < 300 && presses < 3; ++f) {
            const auto e = player.decide(*world);
            frames(1);
            if (!e) continue;
            EXPECT_TRUE(open->containsPoint(e->position)) << "seed " << seed;
            presses++;
        }
        EXPECT_EQ(presses, 3) << "seed " << seed;
    }
}
