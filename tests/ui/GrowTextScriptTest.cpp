// A widget's width pulsing between its own and a quarter more.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestWorld.h"
#include "platform/Ui.h"
#include "ui/GrowTextScript.h"

namespace grow_text {
class GrowTextScriptFixture : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        fc::GameObject& o = world->createObject("Pulsing");
        o.transform().localScale = fc::Vec3(2, 2, 2);   // whatever it was, showing it starts at 1
        o.addComponent<fc::TextBlock>().size = fc::Vec2(300, 60);
        grow = &o.addComponent<::GrowTextScript>();
        pulsing = &o;
        world->begin();
    }
    [[nodiscard]] fc::Vec3 scale() const { return pulsing->transform().localScale; }
    fc::Ref<fc::GameObject> pulsing;
    ::GrowTextScript* grow = nullptr;
};

class GrowTextScript : public GrowTextScriptFixture {};

TEST_F(GrowTextScript, OnlyTheWidthPulsesHalfASecondEachWay) {
    EXPECT_EQ(scale(), fc::Vec3(1, 1, 1));
    float widest = 0, narrowest = 2;
    int widestFrame = 0;
    for (int f = 1; f <= 60; ++f) {
        frames(1);
        const fc::Vec3 s = scale();
        EXPECT_FLOAT_EQ(s.y, 1);
        EXPECT_FLOAT_EQ(s.z, 1);
        if (s.x > widest) {
            widest = s.x;
            widestFrame = f;
        }
        if (f > 20) narrowest = std::min(narrowest, s.x);
    }
    EXPECT_NEAR(widestFrame, 17, 1);   // 0.5 s up, shown a frame late
    EXPECT_LE(widest, 1.25f + 0.5f / 30 + 1e-5f);
    EXPECT_GE(widest, 1.25f - 1e-5f);
    EXPECT_GE(narrowest, 1.0f - 0.5f / 30 - 1e-5f);
    EXPECT_LE(narrowest, 1.0f + 1e-5f);
}

TEST_F(GrowTextScript, ShowingAgainMidPulseRestartsAtWidthOneGrowing) {
    frames(20);   // on its way back down
    EXPECT_FALSE(grow->upward);
    EXPECT_GT(scale().x, 1.1f);
    pulsing->setActive(false);
    pulsing->setActive(true);
    EXPECT_EQ(scale(), fc::Vec3(1, 1, 1));
    EXPECT_TRUE(grow->upward);
    EXPECT_FLOAT_EQ(grow->xValue, 1);
    frames(1);
    EXPECT_FLOAT_EQ(scale().x, 1);   // the first frame applies the restart value
    frames(5);
    // the first two frames show width 1 (the restart value, then the first computed one)
    EXPECT_NEAR(scale().x, 1 + 4 * 0.5f / 30, 1e-5f);
}

}   // namespace grow_text
