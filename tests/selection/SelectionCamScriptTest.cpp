// The selection hub through the authored scene: dummies asked for the way the hero and partner
// screens ask (a pick, the scan, the spawner's request), the fusion offered, accepted, skipped or
// forced on the real fusion page, the merge, the unlock into the save record, the gallery's entry
// and exit, the touch counter and the store button. The hub asks the roster which pair fuses
// (RosterTest holds the recipes).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HubScene.h"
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
#include "selection/PartnerSelectionScript.h"
#include "selection/Roster.h"
#include "selection/SelectionCamScript.h"

namespace hubtest {

// Hides the global class of the same name inside this namespace, so the tests reach the hub's
// statics through Hub and its component through hub.
class SelectionCamScript : public HubScene {};

// ---- through the stage ----

TEST_F(SelectionCamScript, BothDummiesSlideToTheirStandsWithTheirStatBoxes) {
    EXPECT_EQ(PlayerTurnScript::playState, PlayState::kNoBattle);
    EXPECT_TRUE(shown("SelectionBackground"));
    EXPECT_FALSE(shown("StatBox1"));
    placeMain(1);
    EXPECT_EQ(standing("MainDummySpot"), nameOf(1));
    EXPECT_TRUE(switchedOn("PartnerSelectionButton"));
    EXPECT_TRUE(shown("MapButton"));
    // The stat box may appear slightly after the dummy has arrived, so it is read two frames
    // later.
    frames(2);
    EXPECT_TRUE(shown("StatBox1"));
    EXPECT_EQ(object("StatBox1.Name").getComponent<fc::TextLabel>()->text, nameOf(1));
    placePartner(5);
    EXPECT_EQ(standing("PartnerDummySpot"), nameOf(5));
    EXPECT_TRUE(shown("StatBox2"));
    // 1 + 5 has no recipe: the mission button after the decision's 0.4 s
    frames(kFrames / 2);
    EXPECT_FALSE(shown("FusionPage"));
    EXPECT_TRUE(switchedOn("EnemySelectionButton"));
    expectNoContentFaults();
}

TEST_F(SelectionCamScript, AcceptedFusionGlowsMergesUnlocksAndPutsTheFusedHeroInTheMainPlace) {
    // 2 + 8 is the recipe for pick 11, DogBotPlus, which is gallery number 3; that is why
    // OpenChar3 and record 3 are checked further down.
    placeMain(2);
    placePartner(8);
    frames(kFrames / 2);
    ASSERT_TRUE(shown("FusionPage"));
    EXPECT_EQ(object("FusedPicture").getComponent<fc::Image>()->picture, hub->fusedPictureOf(11));
    EXPECT_EQ(object("FusedName").getComponent<fc::TextLabel>()->text, "DogBotPlus");
    EXPECT_TRUE(shown("SkipButton"));
    tapAndStep("FuseButton");
    EXPECT_FALSE(shown("FusionPage"));
    EXPECT_TRUE(hub->isMerging());
    // The pick changes from 2 to 11 as soon as the offer is accepted, while the merge is still
    // running and no fused dummy stands yet.
    EXPECT_EQ(CharSpaceScript::charPickNumber, 11);
    EXPECT_LT(hub->glowBrightness(), 0.3f);
    frames(2);
    // Compares pointers: the dummy has to wear the shared lightMat itself, because the glow value
    // is set on that one material and a copy would stay dark.
    EXPECT_EQ(object("MainDummySpot").children().front()->getComponent<PlayerScript>()->Rend->material,
              Hub::lightMat.get())
        << "the dummies take the glow";
    // the merge ends in the burst: both dummies go, the unlock is written on the next frame
    ASSERT_TRUE(runUntil([&] { return !hub->isMerging(); }, 2 * kFrames));
    EXPECT_TRUE(OpenedCharScript::OpenChar3);
    EXPECT_TRUE(shown("GalleryNotif"));
    bool savedBeforeTheFusedHero = false;
    ASSERT_TRUE(runUntil(
        [&] {
            // The arrival is tested before the record is read, so the flag keeps the answer from
            // the last poll before the fused hero stood there. Swapping the two would let a save
            // made as late as the arrival itself pass.
            if (standing("MainDummySpot") == nameOf(11)) return true;
            savedBeforeTheFusedHero = recordHas(3);
            return false;
        },
        4 * kFrames))
        << "the fused dummy stands in the main hero's place";
    EXPECT_TRUE(savedBeforeTheFusedHero);
    EXPECT_GE(hub->glowBrightness(), 1.0f);
    EXPECT_FLOAT_EQ(Hub::lightMat.get()->getFloat(Hub::kGlowProperty), hub->glowBrightness());
    frames(2);
    EXPECT_EQ(standing("PartnerDummySpot"), "") << "the old partner went; a new draw follows";
    // Both flags together would mean a complete pair, but the fused hero has no partner yet.
    EXPECT_FALSE(Hub::mainCharPlaced.get() && hub->isPartnerPlaced());
    expectNoContentFaults();
}

TEST_F(SelectionCamScript, SkippedFusionShowsTheMissionButtonAndKeepsTheHero) {
    placeMain(4);
    placePartner(8);
    frames(kFrames / 2);
    ASSERT_TRUE(shown("FusionPage"));
    tapAndStep("SkipButton");
    EXPECT_FALSE(shown("FusionPage"));
    EXPECT_TRUE(switchedOn("EnemySelectionButton"));
    EXPECT_EQ(CharSpaceScript::charPickNumber, 4);
    EXPECT_EQ(CharSpaceScript::fusionCharNumber, 13) << "the skipped offer is remembered";
    // Three seconds are far longer than the 0.4 s decision, so a calculation that ran again by
    // itself would have reopened the page by now.
    frames(3 * kFrames);
    EXPECT_FALSE(shown("FusionPage")) << "only a new calculation opens the page again";
    // The skipped pick 13 is gallery number 7, and turning the offer down must not unlock it.
    EXPECT_FALSE(OpenedCharScript::OpenChar7);
}

TEST_F(SelectionCamScript, OfferLeftAloneIsDroppedAfterSevenSeconds) {
    placeMain(5);
    placePartner(8);
    frames(kFrames / 2);
    ASSERT_TRUE(shown("FusionPage"));
    // The decision took 0.4 s of the first half second, so the offer is about 0.1 s old here. Six
    // more seconds leave roughly 0.9 s, shown as 1, and the further second below takes it past its
    // limit of 7.
    frames(6 * kFrames);
    EXPECT_TRUE(shown("FusionPage"));
    EXPECT_EQ(object("FusionCountdown").getComponent<fc::TextLabel>()->text, "1");
    frames(kFrames + 2);
    EXPECT_FALSE(shown("FusionPage"));
    EXPECT_TRUE(switchedOn("EnemySelectionButton"));
    EXPECT_FALSE(hub->isMerging());
}

// After a fusion the old partner is sent away and a new one drawn for the fused hero; an offer for
// the new pair left to run out keeps the new partner on its stand, its stat box naming it, beside
// the mission button.
TEST_F(SelectionCamScript, OfferLeftAloneAfterAFusionKeepsTheNewPartnerOnItsStand) {
    placeMain(2);
    placePartner(8);
    frames(kFrames / 2);
    tapAndStep("FuseButton");
    ASSERT_TRUE(runUntil([&] { return standing("MainDummySpot") == nameOf(11); }, 6 * kFrames)) << "the fused hero";
    frames(2);
    // The old partner has to be gone before the next one is placed, or the checks on this stand
    // could be looking at the wrong dummy.
    ASSERT_EQ(standing("PartnerDummySpot"), "");
    // 11 + 2 makes pick 18, so the new pair brings up a second offer, which this time nobody
    // answers.
    placePartner(2);   // DogBotPlus with its base hero
    frames(kFrames / 2);
    ASSERT_TRUE(shown("FusionPage"));
    EXPECT_EQ(standing("PartnerDummySpot"), nameOf(2)) << "while the offer is up";
    // Eight seconds outlast the seven of the offer by about one, which leaves time for a wrongly
    // delayed removal of the partner to show.
    frames(8 * kFrames);
    EXPECT_FALSE(shown("FusionPage"));
    EXPECT_TRUE(switchedOn("EnemySelectionButton"));
    EXPECT_EQ(standing("PartnerDummySpot"), nameOf(2));
    EXPECT_EQ(standing("MainDummySpot"), nameOf(11));
    EXPECT_TRUE(shown("StatBox2"));
    EXPECT_EQ(object("StatBox2.Name").getComponent<fc::TextLabel>()->text, nameOf(2));
    expectNoContentFaults();
}

TEST_F(SelectionCamScript, UpgradePartnersFusionCannotBeSkippedAndStartsByItselfAfterSevenSeconds) {
    // 10 + 9 makes pick 17, BlackFireJack, which is gallery number 2. With partner 9 the page has
    // no skip button, unlike the offers with partner 8 above.
    placeMain(10);
    placePartner(9);
    frames(kFrames / 2);
    ASSERT_TRUE(shown("FusionPage"));
    frames(1);
    EXPECT_FALSE(shown("SkipButton"));
    EXPECT_EQ(object("FusedName").getComponent<fc::TextLabel>()->text, "BlackFireJack");
    // No button is pressed: the merge must start by itself in the same situation where an offer
    // with partner 8 is dropped.
    ASSERT_TRUE(runUntil([&] { return hub->isMerging(); }, 8 * kFrames));
    EXPECT_EQ(CharSpaceScript::charPickNumber, 17);
    ASSERT_TRUE(runUntil([&] { return standing("MainDummySpot") == nameOf(17); }, 6 * kFrames));
    EXPECT_TRUE(OpenedCharScript::OpenChar2);
}

TEST_F(SelectionCamScript, FusionIntoAnUnlockedCharacterMergesWithoutASaveOrANotice) {
    // 3 + 8 makes pick 12, gallery number 5, so this flag has to be set before the fusion is
    // accepted.
    OpenedCharScript::OpenChar5 = true;   // GundartPlus
    placeMain(3);
    placePartner(8);
    frames(kFrames / 2);
    tapAndStep("FuseButton");
    ASSERT_TRUE(runUntil([&] { return standing("MainDummySpot") == nameOf(12); }, 6 * kFrames));
    EXPECT_FALSE(shown("GalleryNotif"));
    // The flag above was set in memory without a save, so record 5 is still empty; a write by the
    // merge would turn this true.
    EXPECT_FALSE(recordHas(5));
    EXPECT_EQ(SaveManager::charToOpen, 0);
}

TEST_F(SelectionCamScript, GoingOnWithThePairOffersNoFusion) {
    // 1 + 8 would normally offer pick 10. The flag is set before the placements because the hub
    // acts on it the moment the partner arrives.
    CharSpaceScript::continuedGame = true;
    placeMain(1);
    placePartner(8);
    EXPECT_TRUE(switchedOn("EnemySelectionButton")) << "at once on the partner's arrival";
    frames(kFrames);
    EXPECT_FALSE(shown("FusionPage"));
    EXPECT_FALSE(hub->isDeciding());
}

TEST_F(SelectionCamScript, NewPickDuringTheMergeCancelsTheFusedHero) {
    placeMain(6);
    placePartner(8);
    frames(kFrames / 2);
    tapAndStep("FuseButton");
    // Stops at the burst, when the merge is over but the fused dummy is still to come, so that the
    // new pick falls into exactly that gap.
    ASSERT_TRUE(runUntil([&] { return MainDummySpawner::unInteruptedFusion.get(); }, 3 * kFrames)) << "the burst";
    Hub::restartPlayerPicking = true;
    frames(1);
    EXPECT_FALSE(MainDummySpawner::unInteruptedFusion);
    EXPECT_TRUE(shown("ScreentTextImageA"));
    EXPECT_FALSE(shown("StatBox1"));
    // The container must be back at the middle position; the small tolerance allows for float
    // rounding.
    EXPECT_LT(fc::distance(object("Container1").transform().position(), object("MiddleSection").transform().position()),
              1e-4f);
    // Gives a fused dummy that was not called off time to turn up; the accepted fusion above
    // allows the same four seconds for its arrival.
    frames(4 * kFrames);
    EXPECT_EQ(standing("MainDummySpot"), "") << "no fused dummy after a new pick";
    EXPECT_FALSE(Hub::mainCharSpawned);
}

TEST_F(SelectionCamScript, SixCountedPressesAskForOneInterstitial) {
    placeMain(1);
    frames(1);
    // Cleared so that a request left over from the launch cannot satisfy the last check.
    TheAdsScript::showInterstitialAdNow = false;
    EXPECT_EQ(Hub::numberOfTouches, 1);
    for (int press = 1; press <= 6; ++press) {
        SCOPED_TRACE(press);
        // Odd presses open the map and even ones close it, so both buttons have to count. Starting
        // at 1, presses 1 to 5 bring the counter to 2 to 6; the sixth sets it back to 1 and raises
        // the request.
        tapAndStep(press % 2 ? "MapButton" : "MapCloseButton");
        EXPECT_EQ(shown("MapPanel"), press % 2 == 1);
        if (press < 6) {
            EXPECT_EQ(Hub::numberOfTouches, press + 1);
            EXPECT_FALSE(TheAdsScript::showInterstitialAdNow);
        }
    }
    EXPECT_EQ(Hub::numberOfTouches, 1);
    EXPECT_TRUE(TheAdsScript::showInterstitialAdNow);
}

TEST_F(SelectionCamScript, FusionMapShowsEveryRecipeAndTheHerosCard) {
    placeMain(2);
    tapAndStep("MapButton");
    for (int g = 1; g <= Roster::kGalleryCount; ++g) {
        SCOPED_TRACE(g);
        const std::string cell = "MapRecipe" + std::to_string(g);
        EXPECT_TRUE(shown(cell));
        EXPECT_FALSE(object(cell + ".Pairs").getComponent<fc::TextLabel>()->text.empty());
    }
    // Gallery number 1 is pick 10, whose self-fusion 1+1 carries a star beside its two ordinary
    // pairs. Number 25 is pick 34, which has the single recipe 19+1.
    EXPECT_EQ(object("MapRecipe1.Pairs").getComponent<fc::TextLabel>()->text, "1+1*  1+8  1+9");
    EXPECT_EQ(object("MapRecipe25.Pairs").getComponent<fc::TextLabel>()->text, "19+1");
    frames(1);
    EXPECT_EQ(object("MapHeroCard").getComponent<fc::Image>()->picture, CharSpaceScript::char1Card.get());
}

TEST_F(SelectionCamScript, GalleryOpensOverTheHubAndClosesBackToIt) {
    placeMain(1);
    tapAndStep("ViewerButton");
    frames(1);
    // The cameras swap: the gallery's object becomes active while the hub's camera component is
    // disabled, and closing has to reverse both.
    EXPECT_TRUE(object("ViewerCam").activeSelf());
    EXPECT_FALSE(hub->ThisCam->isEnabled());
    for (const char* hidden : {"ViewerButton", "MapButton", "UpdateButton", "SelectionCanvas2"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    // The way back is asked for through a flag and not by a button, and it may take a few frames
    // to finish.
    Hub::DeactivateViewer = true;
    frames(3);
    EXPECT_FALSE(object("ViewerCam").activeSelf());
    EXPECT_TRUE(hub->ThisCam->isEnabled());
    for (const char* back : {"ViewerButton", "MapButton", "SelectionCanvas2", "SelectionCanvas"})
        EXPECT_TRUE(shown(back)) << back;
}

TEST_F(SelectionCamScript, StoreButtonOpensOnlyAWebAddress) {
    ASSERT_TRUE(shown("UpdateButton")) << "the date shows it";
    tapAndStep("UpdateButton");
    // Copied before the field is overwritten, so later checks compare with the address that was
    // really opened.
    const std::string storePage = hub->storePageAddress;
    EXPECT_EQ(world->app().lastOpenedAddress(), storePage);
    // A refusal shows in the last opened address, which must still be the store page after this
    // press.
    hub->storePageAddress = "file:///etc/passwd";
    tapAndStep("UpdateButton");
    EXPECT_EQ(world->app().lastOpenedAddress(), storePage) << "the file address is not opened";
    tapAndStep("NewsButton");
    EXPECT_TRUE(shown("NewUpdateImageContainer"));
    tapAndStep("NewsCloseButton");
    EXPECT_FALSE(shown("NewUpdateImageContainer"));
}

TEST_F(SelectionCamScript, IdleLaunchStaysOnTheSelectionStage) {
    // Twenty seconds without a pick: no timer of the launch or the hub may start a battle unasked.
    frames(20 * kFrames);
    EXPECT_EQ(PlayerTurnScript::playState, PlayState::kNoBattle);
    EXPECT_FALSE(PlayerTurnScript::Gamestarted);
    EXPECT_TRUE(shown("SelectionBackground"));
    EXPECT_TRUE(object("SelectionCam").activeSelf());
    EXPECT_EQ(object("MainCharContainer").transform().childCount(), 0) << "no battle fighters";
    expectNoContentFaults();
}

// ---- an unlock outlives the launch ----

TEST_F(SelectionCamScript, FusionUnlockedInOneLaunchIsStillUnlockedInTheNext) {
    fc::test::TempFolder folder;
    const auto file = folder.path() / "save.db";
    // Starts a new world on the same database file. The old world is reset first, so that it is
    // gone before a new store opens the file.
    const auto launch = [&] {
        world.reset();
        world = std::make_unique<fc::World>(fc::WorldSettings{}, withStore(std::make_shared<fc::SqliteStore>(file)));
        content::buildScene(*world);
        world->begin();
        ASSERT_TRUE(runUntil([&] { return object("SelectionCanvas").activeSelf(); }, 6 * kFrames));
        // Fetched again after each launch, because the previous pointer belongs to a world that no
        // longer exists.
        hub = object("SelectionCam").getComponent<Hub>();
        closeLaunchNotice();
    };
    launch();
    // 7 + 8 makes pick 16, which is gallery number 13.
    placeMain(7);
    placePartner(8);
    frames(kFrames / 2);
    tapAndStep("FuseButton");
    // Waiting for the fused hero also covers the save, which is written soon after the burst and
    // before the hero stands; relaunching earlier could lose the unlock.
    ASSERT_TRUE(runUntil([&] { return standing("MainDummySpot") == nameOf(16); }, 6 * kFrames));
    launch();
    EXPECT_TRUE(SaveManager::notFirstGame);
    EXPECT_TRUE(OpenedCharScript::OpenChar13) << "silverThanksPlus, gallery number 13, opened a second after start-up";
    EXPECT_TRUE(recordHas(13));
}

}   // namespace hubtest
