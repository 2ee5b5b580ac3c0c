// The selection stage of the authored scene in the window: both dummies on their stands with
// their stat boxes, the fusion page over the glowing pair, and the fused hero in the main hero's
// place. Pictures of each are written beside the test's other output.
#include "GlTest.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "content/CharacterStats.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/PartnerDummySpawner.h"
#include "selection/SelectionCamScript.h"

namespace {

// Share of the pixels of a rectangle (centre, half sizes; origin bottom-left) in the hue `hue`.
double shareInHue(const frontend::Picture& p, fc::Vec2 centre, fc::Vec2 half, fc::Vec3 hue) {
    int in = 0, all = 0;
    for (int y = static_cast<int>(centre.y - half.y); y < centre.y + half.y; ++y)
        for (int x = static_cast<int>(centre.x - half.x); x < centre.x + half.x; ++x) {
            in += sameHue(p.at(x, p.height - 1 - y), hue);
            ++all;
        }
    return all ? static_cast<double>(in) / all : 0;
}

// The speed bar of a stat box (its third bar), filled from its left end.
double speedBarShare(const frontend::Picture& p, fc::Vec2 boxCentre) {
    return shareInHue(p, {boxCentre.x - 10, boxCentre.y - 40}, {30, 5}, fc::Vec3(0.3f, 0.9f, 0.45f));
}

// The selection screens are up: the launch notice is closed and the main hero asked for, as the
// hero screen's card asks for it once it settles and is taken.
void askForTheMainHero(fc::World& world) {
    if (fc::GameObject* close = world.find("CloseWhatsNewButton"))
        if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible()) world.input().queueTap(b->screenCentre());
    CharSpaceScript::charPickNumber = 1;
    CharSpaceScript::updateChar = true;
    HealthBarScript::DestroyPrefChar = false;
    SelectionCamScript::destroyDummy = false;
    MainDummySpawner::spawningMainChar = true;
}

}   // namespace

TEST_F(Renderer, SelectionStageShowsBothDummiesAndTheFusedHeroInTheMainPlace) {
    content::buildScene(*world);
    world->begin();
    // draws one frame, and only that one: the frames between pictures run without rendering
    const auto shot = [&](const char* file) {
        frontend::Picture p = draw();
        world->setRenderCallback({});
        frontend::writePng(::testing::TempDir() + file, p);
        return p;
    };
    const auto runUntil = [&](auto done, int most) {
        for (int i = 0; i < most && !done(); ++i) frames(1);
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return world->find("SelectionCanvas")->activeSelf(); }, 200));
    askForTheMainHero(*world);
    frames(60);
    shot("selection_main_sliding.png");
    ASSERT_TRUE(runUntil([&] { return SelectionCamScript::mainCharPlaced.get(); }, 120));
    CharSpaceScript::partnerPickNumber = 8;
    CharSpaceScript::updateChar = true;
    PartnerDummySpawner::spawningPartnerChar = true;
    auto* hub = world->find("SelectionCam")->getComponent<SelectionCamScript>();
    ASSERT_TRUE(runUntil([&] { return hub->isPartnerPlaced(); }, 150));
    frames(4);
    const frontend::Picture both = shot("selection_both_placed.png");
    EXPECT_GT(speedBarShare(both, {170, 300}), 0.8) << "the main hero's stat box";
    EXPECT_GT(speedBarShare(both, {1110, 300}), 0.8) << "the partner's stat box";

    ASSERT_TRUE(runUntil([&] { return world->find("FusionPage")->activeSelf(); }, 30));
    frames(10);
    shot("selection_fusion_offer.png");
    world->input().queueTap(world->find("FuseButton")->getComponent<fc::Widget>()->screenCentre());
    frames(12);
    shot("selection_merging.png");
    const auto fusedStands = [&] {
        for (fc::GameObject* c : world->find("MainDummySpot")->children())
            if (auto* s = c->getComponent<PlayerStat>(); s && s->Name == content::characterStats(10).displayName)
                return true;
        return false;
    };
    ASSERT_TRUE(runUntil(fusedStands, 150));
    frames(20);
    shot("selection_fused.png");
    expectNoContentFaults();
}

// While the partner cards flip, their TAKE buttons cannot be pressed yet, and they look it: a
// plain grey face, whatever stands behind it (the hero's orange stand, the partner's blue one),
// not the button's green thinned over the stage.
TEST_F(Renderer, TakeButtonsReadAsDisabledWhileThePartnerCardsFlip) {
    content::buildScene(*world);
    world->begin();
    const auto runUntil = [&](auto done, int most) {
        for (int i = 0; i < most && !done(); ++i) frames(1);
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return world->find("SelectionCanvas")->activeSelf(); }, 200));
    askForTheMainHero(*world);
    ASSERT_TRUE(runUntil([&] { return SelectionCamScript::mainCharPlaced.get(); }, 200));
    world->find("PartnerSelection")->setActive(true);
    frames(10);
    const frontend::Picture p = draw();
    frontend::writePng(::testing::TempDir() + "partner_cards_flipping.png", p);
    for (const char* name : {"ChoosingA", "ChoosingB"}) {
        SCOPED_TRACE(name);
        auto* take = world->find(name)->getComponent<fc::Button>();
        ASSERT_TRUE(take->isVisible());
        ASSERT_FALSE(take->interactable) << "the cards are still flipping";
        // the face beside the caption
        const fc::Vec2 c = take->screenCentre();
        for (const float dx : {-75.0f, 75.0f}) {
            const fc::Vec3 face = pixelAt(p, c.x + dx, c.y);
            const float spread = std::max({face.r, face.g, face.b}) - std::min({face.r, face.g, face.b});
            EXPECT_LT(spread, 0.08f) << "a grey face, not a tinted one: " << face.r << " " << face.g << " " << face.b;
        }
    }
    expectNoContentFaults();
}
