// The text shadow: one showing swells the shadow and fades it, then hides the text; shown again,
// it replays from the start.
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "battle/HealthBarScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Ui.h"
#include "ui/ShadowText.h"

namespace shadow_text {
// Steps a world frame by frame and compares the shadow's opacity and scale with values worked out
// from a frame of 1/30 s. The fixture builds a text and its shadow child by hand and starts the
// world last, so the first showing runs from a test's first frames() call. Three tests read that
// pair through the fixture's members, while the last puts the authored scene in a new world and
// finds its label and glow by name.
constexpr float kDt = 1.0f / 30.0f;

class ShadowTextFixture : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fc::GameObject& textObject = world->createObject("Text");
        textObject.addComponent<fc::TextBlock>().text = "SPECIAL MAX";
        fc::GameObject& shadowObject = world->createObject("Text.Shadow", &textObject);
        // The depth of 0.5 differs from the width and height, so a swell that also touched z would
        // show up.
        shadowObject.transform().localScale = fc::Vec3(1, 1, 0.5f);
        image = &shadowObject.addComponent<fc::Image>();
        image->color = fc::Vec4(0.2f, 0.4f, 0.6f, 1);
        shadow = &textObject.addComponent<::ShadowText>();
        shadow->shadowChild = &shadowObject;
        // Starts hidden, so finding it active later proves that the showing itself switched it on.
        shadow->shadowChild->setActive(false);
        text = &textObject;
        shadowChild = &shadowObject;
        world->begin();
    }
    [[nodiscard]] float shownAlpha() const { return image->color.a; }
    [[nodiscard]] fc::Vec3 shadowScale() const { return shadowChild->transform().localScale; }

    fc::Ref<fc::GameObject> text, shadowChild;
    fc::Image* image = nullptr;
    ::ShadowText* shadow = nullptr;
};

// Names the test suite and hides the component inside this namespace, which is why the component
// is written ::ShadowText.
class ShadowText : public ShadowTextFixture {};

TEST_F(ShadowText, SwellsAndFadesWithTheOpacityWrittenAFrameLate) {
    struct Row {
        int frames;
        float alpha, scale;
    };
    // after n frames: opacity 0.8 - (n-1)·2·dt written, scale 1 + n·2·dt; below 0 written as it is
    const Row rows[] = {{1, 0.8f, 1 + 2 * kDt},
                        {6, 0.8f - 5 * 2 * kDt, 1 + 6 * 2 * kDt},
                        {13, 0.8f - 12 * 2 * kDt, 1 + 13 * 2 * kDt},
                        {20, 0.8f - 19 * 2 * kDt, 1 + 20 * 2 * kDt}};
    // Rows give frame counts from the start, so each one steps just the difference: 1, 5, 7 and 7
    // frames.
    int done = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frames);
        frames(row.frames - done);
        done = row.frames;
        EXPECT_TRUE(shadowChild->activeSelf());
        EXPECT_TRUE(text->activeSelf());
        EXPECT_NEAR(shownAlpha(), row.alpha, 1e-4f);
        EXPECT_NEAR(shadowScale().x, row.scale, 1e-4f);
        EXPECT_NEAR(shadowScale().y, row.scale, 1e-4f);
        EXPECT_FLOAT_EQ(shadowScale().z, 0.5f);   // the depth scale is kept
        // the colour is the shadow's own
        EXPECT_FLOAT_EQ(image->color.r, 0.2f);
        EXPECT_FLOAT_EQ(image->color.b, 0.6f);
    }
    EXPECT_LT(shownAlpha(), 0);
}

TEST_F(ShadowText, HidesAfterOneSecondAndReplaysFromTheStartWhenShownAgain) {
    // 28 frames are 0.93 s and the next three make 1.03 s, so the hiding falls between the two
    // checks.
    frames(28);
    EXPECT_TRUE(text->activeSelf());
    frames(3);   // a little past one second
    EXPECT_FALSE(text->activeSelf());
    EXPECT_FALSE(shadowChild->activeSelf());
    EXPECT_GT(shadowScale().x, 2.8f);   // left as it grew until the next showing

    frames(10);   // hidden: nothing moves
    EXPECT_GT(shadowScale().x, 2.8f);

    text->setActive(true);
    frames(1);
    EXPECT_TRUE(shadowChild->activeSelf());
    EXPECT_FLOAT_EQ(shownAlpha(), 0.8f);
    EXPECT_NEAR(shadowScale().x, 1 + 2 * kDt, 1e-5f);
    frames(15);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_NEAR(shadowScale().x, 1 + 16 * 2 * kDt, 1e-4f);
}

TEST_F(ShadowText, PauseFreezesTheShowing) {
    frames(5);
    const float scale = shadowScale().x;
    // The 90 frames that follow would be three seconds unpaused, three times the length of a
    // showing.
    world->setTimeScale(0);
    frames(90);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_FLOAT_EQ(shadowScale().x, scale);
}

TEST_F(ShadowText, SpecialMaxLabelGlowsAgainEachTimeTheTurnControllerBringsItBack) {
    // The fixture's members belong to the world replaced here, so nothing below may use them.
    world = std::make_unique<fc::World>(settings());
    content::buildScene(*world);
    world->begin();
    content::requestBattle(*world, {1, 2, 3});
    fc::GameObject& label = *world->find("MaxedTextP");
    fc::GameObject& glow = *world->find("MaxedTextP.Shadow");
    ASSERT_NE(label.getComponent<::ShadowText>(), nullptr);
    for (int f = 0; f < 900 && !world->find("MiddleGuideUI")->activeInHierarchy(); ++f) frames(1);
    HealthBarScript::playerGauge = 100;   // the hero's special gauge fills
    int shown = 0, glowStarts = 0;
    float lastScale = 0;
    for (int f = 0; f < 100; ++f) {   // a little over three seconds
        frames(1);
        if (label.activeInHierarchy()) ++shown;
        const float scale = glow.transform().localScale.x;
        // A new showing is seen as a drop in scale. The first one is not counted, because
        // lastScale starts at 0.
        if (glow.activeSelf() && scale < lastScale) ++glowStarts;
        // Kept up to date while the glow is hidden too, since its grown scale stays until the next
        // showing.
        lastScale = scale;
    }
    EXPECT_GE(shown, 90);   // away a frame at most between two showings
    EXPECT_GE(glowStarts, 2);
    EXPECT_LE(glowStarts, 3);
    HealthBarScript::playerGauge = 0;
    frames(2);
    EXPECT_FALSE(label.activeSelf());
    expectNoContentFaults();
}

}   // namespace shadow_text
