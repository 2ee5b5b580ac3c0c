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
