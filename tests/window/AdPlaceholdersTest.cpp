// The adverts in the window: a banner strip along the bottom, a full-screen interstitial and a
// rewarded video with its countdown, each closed only by its close button while the game waits
// behind it.
#include "GlTest.h"
#include "ads/TheAdsScript.h"
#include "content/AdNetwork.h"
#include "frontend/window/AdPlaceholders.h"
#include "selection/CharSpaceScript.h"

namespace {

class AdPlaceholders : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        content::buildScene(*world);
        content::useAdNetwork(*world, content::AdNetworkMode::Fill, true);
        world->begin();
        network = content::sceneAdNetwork(*world);
        ads = world->find("AdManager")->getComponent<TheAdsScript>();
        for (int i = 0; i < 300 && !(ads->interstitialReady && CharSpaceScript::rewardedAdStatus == 1); ++i) frames(1);
        ASSERT_TRUE(ads->interstitialReady && CharSpaceScript::rewardedAdStatus == 1);
    }
    // One picture; later frames are not drawn.
    frontend::Picture snapshot(const char* file) {
        frontend::Picture p = draw();
        world->setRenderCallback({});
        frontend::writePng(::testing::TempDir() + file, p);
        return p;
    }
    // The advert's "AD" mark over the middle of the screen.
    static bool marked(const frontend::Picture& p) {
        return sameHue(pixelAt(p, 590, 520), fc::Vec3(1.0f, 0.85f, 0.2f));
    }
    fc::SimulatedAdNetwork* network = nullptr;
    TheAdsScript* ads = nullptr;
};

}   // namespace

TEST_F(AdPlaceholders, BannerIsAMarkedStripAlongTheBottom) {
    const frontend::AdScreen screen = frontend::adScreenOf(*world);
    ASSERT_GT(screen.bannerHeight, 0) << "the banner has loaded";
    const auto picture = snapshot("ad_banner.png");
    EXPECT_TRUE(sameHue(pixelAt(picture, 60, screen.bannerHeight * 0.5f), fc::Vec3(1.0f, 0.85f, 0.2f)))
        << "the AD mark";
    // opaque: beside its mark and its line the strip is one colour, whatever the scene has beneath
    const fc::Vec3 strip = pixelAt(picture, 200, 5);
    for (const float x : {130.0f, 300.0f, 1000.0f, 1270.0f})
        for (const float y : {2.0f, screen.bannerHeight * 0.5f, screen.bannerHeight - 3}) {
            SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
            EXPECT_LT(glm::length(pixelAt(picture, x, y) - strip), 1.5f / 255);
        }
}

TEST_F(AdPlaceholders, PassesBeneathTheBannerLeaveOutOnlyTheRowsItHidesEntirely) {
    struct Case {
        float bannerHeight;
        int width, height, rows;
    };
    // clang-format off
    const Case cases[] = {
        {80, 1280, 720, 79},    // the top row of the banner is smoothed, so drawn beneath
        {80, 2560, 1440, 159},  // twice the reference size
        {80, 1600, 900, 99},    // a quarter larger
        {0, 1280, 720, 0},      // no banner shown
        {80, 1600, 720, 0},     // bars at the sides show the picture beside the banner
        {80, 1280, 900, 0},     // a bar at the bottom shows it below
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bannerHeight << " px banner at " << c.width << "x" << c.height);
        frontend::AdScreen ads;
        ads.bannerHeight = c.bannerHeight;
        EXPECT_EQ(frontend::rowsUnderBanner(ads, frontend::fitReference(c.width, c.height)), c.rows);
    }
}

TEST_F(AdPlaceholders, BannerStandsOnTheScreensFootAtEveryShape) {
    struct Case {
        const char* shape;
        int width, height;
        frontend::SafeArea safe;
    };
    const Case cases[] = {
        {"16:9", 1280, 720, {}},
        {"4:3, a strip of scene below the reference screen", 1024, 768, {}},
        {"19.5:9", 1560, 720, {}},
        {"4:3 with a home bar", 1024, 768, {0, 0, 0, 40}},
        {"21:9 with notches and a home bar", 1680, 720, {90, 0, 90, 42}},
    };
    frontend::AdScreen ads;
    ads.bannerHeight = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const frontend::UiView view = frontend::fitReference(c.width, c.height, c.safe);
        const frontend::ReferenceRect banner = frontend::bannerRect(ads, view);
        // framebuffer rows of its foot and top
        const float foot = view.offset.y + (banner.centre.y - banner.size.y * 0.5f) * view.scale;
        const float top = view.offset.y + (banner.centre.y + banner.size.y * 0.5f) * view.scale;
        EXPECT_NEAR(foot, c.safe.bottom, 0.01f) << "on the foot of what the home bar leaves";
        EXPECT_NEAR(top - foot, ads.bannerHeight * view.scale, 0.01f) << "as tall as the network says";
    }
    EXPECT_EQ(frontend::bannerRect(frontend::AdScreen{}, frontend::fitReference(1280, 720)).size.y, 0)
        << "none without a banner";
}

TEST_F(AdPlaceholders, FullScreenAdvertShadesEveryEdgeOfEveryShape) {
    TheAdsScript::showInterstitialAdNow = true;
    frames(1);
    ASSERT_TRUE(frontend::adScreenOf(*world).fullScreenUp());
    // a white screen behind the advert, to every edge, so any of it left unshaded shows
    fc::GameObject& canvas = world->createObject("WhiteCanvas");
    canvas.addComponent<fc::Canvas>();
    fc::GameObject& backdrop = world->createObject("WhiteScreen", &canvas);
    backdrop.transform().localPosition = fc::Vec3(640, 360, 0);
    auto& white = backdrop.addComponent<fc::Image>();
    white.size = fc::Vec2(1280, 720);
    white.color = fc::Vec4(1);
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1560, 720}, std::pair{1680, 720}}) {
        SCOPED_TRACE(::testing::Message() << w << "x" << h);
        const frontend::Picture p = draw(w, h);
        // the curtain is nearly black, the white beneath it shows nowhere
        for (const auto& [x, y] : {std::pair{2, 2}, std::pair{w - 3, h / 2}, std::pair{2, h / 2}, std::pair{w / 2, 2},
                                   std::pair{w / 2, h - 3}, std::pair{w - 3, h - 3}}) {
            SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
            const fc::Vec3 c = p.at(x, y);
            EXPECT_LT(std::max({c.r, c.g, c.b}), 0.12f);
        }
    }
}

TEST_F(AdPlaceholders, InterstitialCoversTheGameUntilItsCloseButtonAndTheGameWaitsBehind) {
    TheAdsScript::showInterstitialAdNow = true;
    frames(1);
    ASSERT_TRUE(frontend::adScreenOf(*world).fullScreenUp());
    EXPECT_TRUE(marked(snapshot("ad_interstitial.png")));
    EXPECT_FLOAT_EQ(frontend::frameTimeBehindAdverts(*world, 1.0f / 30), 0.0f);

    // A click anywhere else is the advert's, and closes nothing; the close button closes it.
    world->input().queueTap({640, 360});
    frames(300);
    EXPECT_TRUE(frontend::adScreenOf(*world).fullScreenUp()) << "it waits for the player";
    world->input().queuePointerDown(frontend::kAdCloseCentre);
    frames(1);
    EXPECT_TRUE(frontend::adScreenOf(*world).fullScreenUp()) << "a finger still on the close button";
    world->input().queuePointerUp(frontend::kAdCloseCentre);
    frames(1);
    EXPECT_FALSE(frontend::adScreenOf(*world).fullScreenUp());
    EXPECT_FLOAT_EQ(frontend::frameTimeBehindAdverts(*world, 1.0f / 30), 1.0f / 30);
    EXPECT_FALSE(marked(snapshot("ad_interstitial_closed.png")));
}

TEST_F(AdPlaceholders, RewardedVideoCountsDownToItsRewardAndPaysOnlyWhenPlayedToTheEnd) {
    const int spins = CharSpaceScript::restartSpin;
    TheAdsScript::showRewardAdNow = true;
    frames(1);
    const frontend::AdScreen up = frontend::adScreenOf(*world);
    ASSERT_EQ(up.full.kind, fc::ShownAdvertKind::RewardedVideo);
    EXPECT_GT(up.full.framesLeft, 100);
    frames(60);
    EXPECT_EQ(frontend::adScreenOf(*world).full.framesLeft, up.full.framesLeft - 60);
    EXPECT_TRUE(marked(snapshot("ad_video.png")));
    frames(up.full.framesLeft);
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 5) << "played to its end";
    EXPECT_TRUE(frontend::adScreenOf(*world).fullScreenUp()) << "still up until closed";
    snapshot("ad_video_done.png");
    world->input().queueTap(frontend::kAdCloseCentre);
    frames(2);
    EXPECT_FALSE(frontend::adScreenOf(*world).fullScreenUp());
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 5);
}
