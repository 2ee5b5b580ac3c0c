// Four stacked pictures going off one by one from the top and all coming back each cycle.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "TestWorld.h"
#include "ui/Blink4Image.h"

namespace blink4 {
using On = std::array<bool, 4>;

struct Stack {
    fc::Ref<fc::GameObject> holder;
    std::array<fc::Ref<fc::GameObject>, 4> pictures;
    // Which of the four are on, top first.
    [[nodiscard]] On on() const {
        return {pictures[0]->activeSelf(), pictures[1]->activeSelf(), pictures[2]->activeSelf(),
                pictures[3]->activeSelf()};
    }
};

class Blink4ImageFixture : public WorldTest {
protected:
    // A hidden stack with the given step; the pictures start in a mixed state, which showing the
    // stack must put right.
    Stack make(const std::string& name, float step) {
        Stack s;
        fc::GameObject& holder = world->createObject(name);
        holder.setActive(false);
        auto& blink = holder.addComponent<::Blink4Image>();
        blink.blinkrateControl = step;
        for (int i = 0; i < 4; ++i) {
            s.pictures[i] = &world->createObject(name + std::to_string(i), &holder);
            s.pictures[i]->setActive(i == 3);
        }
        blink.top = s.pictures[0].get();
        blink.below = s.pictures[1].get();
        blink.below1 = s.pictures[2].get();
        blink.below2 = s.pictures[3].get();
        s.holder = &holder;
        return s;
    }
};

class Blink4Image : public Blink4ImageFixture {};

TEST_F(Blink4Image, PicturesGoOffOneStepApartAndComeBackEveryCycle) {
    Stack normal = make("Normal", 0.5f);
    Stack quick = make("Quick", 0.25f);   // a 0.25-second step runs a 1-second cycle
    world->begin();
    normal.holder->setActive(true);
    quick.holder->setActive(true);
    EXPECT_EQ(normal.on(), (On{true, true, true, true}));

    struct Row {
        int frame;   // frames of 1/30 s since the stacks were shown, well clear of each edge
        On normal, quick;
    };
    const Row rows[] = {
        {1, {true, true, true, true}, {true, true, true, true}},
        {12, {true, true, true, true}, {false, true, true, true}},
        {18, {false, true, true, true}, {false, false, true, true}},
        {24, {false, true, true, true}, {false, false, false, true}},
        {33, {false, false, true, true}, {true, true, true, true}},
        {40, {false, false, true, true}, {false, true, true, true}},
        {50, {false, false, false, true}, {false, false, true, true}},
        {63, {true, true, true, true}, {true, true, true, true}},
        {78, {false, true, true, true}, {false, false, true, true}},
    };
    int done = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << row.frame);
        frames(row.frame - done);
        done = row.frame;
        EXPECT_EQ(normal.on(), row.normal);
        EXPECT_EQ(quick.on(), row.quick);
    }
}

TEST_F(Blink4Image, ShownAgainStartsAFreshCycle) {
    Stack s = make("Stack", 0.5f);
    world->begin();
    s.holder->setActive(true);
    frames(40);
    EXPECT_EQ(s.on(), (On{false, false, true, true}));
    s.holder->setActive(false);
    s.holder->setActive(true);
    EXPECT_EQ(s.on(), (On{true, true, true, true}));
    frames(14);
    EXPECT_TRUE(s.pictures[0]->activeSelf());
    frames(2);
    EXPECT_FALSE(s.pictures[0]->activeSelf());
}

}   // namespace blink4
