// The fusion page as a person meets it on the partner screen: reached after a re-spin, after an
// earlier fusion, or with a press still held from TAKE; its countdown, FUSE at once, and the fused
// character's name.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "HubScene.h"
#include "battle/PlayerStat.h"
#include "platform/Ui.h"
#include "selection/CharSpaceScript.h"
#include "selection/FusionImage.h"
#include "selection/PartnerSelectionScript.h"
#include "selection/Roster.h"

namespace hubtest {

// Ways a person reaches an offer: Ember Jack with the fusion partner after a re-spin; the fused
// FireJack with Ember Jack after that first fusion; and Ember Jack with the fusion partner while a
// press made on TAKE's spot is still held when the page comes up, let go over SKIP.
struct OfferWay {
    const char* name;
    bool reSpin, fusedBefore, heldPress;
    int fused;
};
constexpr OfferWay kOfferWays[] = {
    {"after a re-spin", true, false, false, 10},
    {"after an earlier fusion", false, true, false, 17},
    {"with a press held from TAKE", false, false, true, 10},
};

// The partner screen's way to an offer: the right card taken after a draw settles, the card
// standing for `partner` (the draw is the generator's; the pick is what the card shows).
class FusionImage : public HubScene {
protected:
    // A person's click: the button goes down and comes up a frame later, an advert closed first.
    void click(std::string_view name) {
        closeAdvert();
        const fc::Vec2 at = object(name).getComponent<fc::Widget>()->screenCentre();
        world->input().queuePointerDown(at);
        frames(1);
        world->input().queuePointerUp(at);
        frames(1);
    }
    void settle() {
        click("PartnerStopButton");
        ASSERT_TRUE(runUntil([&] { return partnerScreen().isSettled() && shown("ChoosingB"); }, 6 * kFrames));
        frames(kFrames / 2);
    }
    void takeRight(int partner) {
        click("ChoosingB");
        CharSpaceScript::partnerPickNumber = partner;   // before the scan reads it
    }
    void pickEmberJack() {
        ASSERT_TRUE(runUntil([&] { return shown("HeroPanelButton"); }, 4 * kFrames));
        click("HeroPanelButton");
        click("HeroChoice1");
        ASSERT_TRUE(runUntil([&] { return shown("PartnerSelectionButton"); }, 6 * kFrames));
        click("PartnerSelectionButton");
    }
    // Runs until the fusion page shows, closing any advert on the way.
    void untilOffered() {
        ASSERT_TRUE(runUntil(
            [&] {
                closeAdvert();
                return shown("FusionPage");
            },
            8 * kFrames))
            << "the offer comes";
    }
    // Brings the offer up the given way.
    void reachOffer(const OfferWay& way) {
        pickEmberJack();
        settle();
        if (way.reSpin) {
            click("RestartSpin2");
            settle();
        }
        if (way.fusedBefore) {
            takeRight(Roster::kFusionPartnerPick);
            untilOffered();
            click("FuseButton");
            ASSERT_TRUE(runUntil([&] { return standing("MainDummySpot") == nameOf(10); }, 8 * kFrames));
            ASSERT_TRUE(runUntil([&] { return shown("PartnerStopButton"); }, 5 * kFrames)) << "a new draw";
            settle();
            takeRight(1);
        } else {
            takeRight(Roster::kFusionPartnerPick);
        }
        const fc::Vec2 take = object("ChoosingB").getComponent<fc::Widget>()->screenCentre();
        if (way.heldPress) world->input().queuePointerDown(take);   // pressed again, and held
        untilOffered();
        ASSERT_EQ(CharSpaceScript::fusionCharNumber, way.fused);
        if (way.heldPress) {
            world->input().queuePointerUp(object("SkipButton").getComponent<fc::Widget>()->screenCentre());
            frames(1);
        }
    }
    // A launch of its own for each way.
    void offerAfresh(const OfferWay& way) {
        TearDown();
        SetUp();
        reachOffer(way);
    }
    ::PartnerSelectionScript& partnerScreen() {
        return *object("PartnerSelection").getComponent<::PartnerSelectionScript>();
    }
    std::string countdown() { return object("FusionCountdown").getComponent<fc::TextLabel>()->text; }
};

// The whole countdown, read every half second, with the partner on its stand beside the hero.
TEST_F(FusionImage, StaysUpItsWholeCountdownWithThePartnerOnItsStand) {
    for (const OfferWay& way : kOfferWays) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(offerAfresh(way));
        const std::string partner = standing("PartnerDummySpot");
        EXPECT_NE(partner, "") << "the partner of the offer stands beside the hero";
        // read between the whole seconds: 6.75 s left shows 7, 6.25 s too, 5.75 s shows 6 ...
        const char* expected[] = {"7", "7", "6", "6", "5", "5", "4", "4", "3", "3", "2", "2", "1", "1"};
        frames(kFrames / 4);
        for (int half = 0; half < 14; ++half) {
            ASSERT_TRUE(shown("FusionPage")) << "at " << 0.25 + half * 0.5 << " s";
            EXPECT_EQ(countdown(), expected[half]) << "at " << 0.25 + half * 0.5 << " s";
            EXPECT_EQ(standing("PartnerDummySpot"), partner) << "at " << 0.25 + half * 0.5 << " s";
            frames(kFrames / 2);
        }
        frames(3);
        EXPECT_FALSE(shown("FusionPage"));
        EXPECT_TRUE(switchedOn("EnemySelectionButton"));
        expectNoContentFaults();
    }
}

// FUSE answers the first click a person can make on the page, and the fused hero takes the stand.
TEST_F(FusionImage, FuseTakesAClickFromTheMomentThePageShows) {
    for (const OfferWay& way : kOfferWays) {
        SCOPED_TRACE(way.name);
        ASSERT_NO_FATAL_FAILURE(offerAfresh(way));
        ASSERT_TRUE(shown("FusionPage"));
        EXPECT_NE(standing("PartnerDummySpot"), "") << "the partner to fuse with";
        click("FuseButton");
        EXPECT_FALSE(shown("FusionPage"));
        EXPECT_TRUE(hub->isMerging());
        EXPECT_EQ(CharSpaceScript::charPickNumber, way.fused);
        EXPECT_TRUE(runUntil([&] { return standing("MainDummySpot") == nameOf(way.fused); }, 8 * kFrames))
            << "the fused hero stands in the main hero's place";
        expectNoContentFaults();
    }
}

// The page names the fused character as the character itself does (its stat box and the gallery
// read that name), for every fused pick.
TEST_F(FusionImage, NamesTheFusedCharacterAsItsStatBoxDoes) {
    fc::GameObject& page = object("FusionPage");
    for (int pick = Roster::kFirstFusedPick; pick <= Roster::kLastPick; ++pick) {
        SCOPED_TRACE(pick);
        CharSpaceScript::fusionCharNumber = pick;
        page.setActive(false);
        page.setActive(true);
        fc::GameObject* fused = world->instantiate(hub->fusedTemplateOf(pick)->name);
        ASSERT_NE(fused, nullptr);
        EXPECT_EQ(object("FusedName").getComponent<fc::TextLabel>()->text, fused->getComponent<PlayerStat>()->Name);
        fused->destroy();
        frames(1);
    }
}

}   // namespace hubtest
