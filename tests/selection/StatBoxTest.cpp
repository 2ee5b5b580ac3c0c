// The stat box over a container made by hand: the bars in whole eighths, the name, and when the
// box fills (once per character, again for a new one).
#include "selection/StatBox.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/PlayerStat.h"
#include "platform/Ui.h"
#include "selection/CharSpaceScript.h"

// The fixture carries the name of the class under test, so the game class is reached as Box.
using Box = ::StatBox;

namespace statboxtest {

// The fixture builds a container and an inactive box with four bars and a name label, then starts
// the world. A test lands a character with land(), opens the box with show(), and reads the result
// back through fill() and name(). Those two look objects up by name across the world, so a landed
// character must not be called "Special", "Attack", "Speed", "Health" or "Name". The box is
// expected to fill only while the container holds exactly two children, which is why land()
// creates an effect beside the character.
class StatBox : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        container = &world->createObject("Spot");
        box = &world->createObject("Box");
        // The box stays inactive through world->begin(), so show() decides which frame is its
        // first active one.
        box->setActive(false);
        stat = &box->addComponent<Box>();
        stat->CharContainer = container;
        // The two arrays are paired by index: the bar created under names[i] is wired to the
        // reference in bars[i], so a change of order must be made in both.
        fc::Ref<fc::GameObject>* bars[] = {&stat->SpecialStat, &stat->AttackStat, &stat->SpeedStat, &stat->HealthStat};
        const char* names[] = {"Special", "Attack", "Speed", "Health"};
        for (int i = 0; i < 4; ++i) {
            fc::GameObject& bar = world->createObject(names[i], box);
            bar.addComponent<fc::Image>().fillAmount = 0;
            *bars[i] = &bar;
        }
        fc::GameObject& text = world->createObject("Name", box);
        text.addComponent<fc::TextLabel>();
        stat->textBox = &text;
        world->begin();
    }
    // A character and its spawn effect land in the container.
    PlayerStat& land(float special, float attackSum, float speed, float health, const char* name = "Dummy") {
        fc::GameObject& c = world->createObject(name, container);
        auto& s = c.addComponent<PlayerStat>();
        s.Special = special;
        // The whole attack figure goes into punch alone, so a row's attack value is the sum that
        // the bar should show.
        s.punch = attackSum;
        s.Speed = speed;
        s.Health = health;
        s.Name = name;
        // The effect is the second child; without it the container holds one child and the box
        // stays empty.
        world->createObject("SpawnEffect", container);
        return s;
    }
    float fill(const char* bar) { return world->find(bar)->getComponent<fc::Image>()->fillAmount; }
    std::string name() { return world->find("Name")->getComponent<fc::TextLabel>()->text; }
    // One frame is all the box gets, so tests that use only show() also require it to fill on its
    // first active frame.
    void show() {
        box->setActive(true);
        frames(1);
    }

    fc::GameObject* container = nullptr;
    fc::GameObject* box = nullptr;
    Box* stat = nullptr;
};

TEST_F(StatBox, FillsRiseToTheNextWholeEighth) {
    struct Row {
        float fill, shown;
    };
    // The fill is rounded up in eighths and capped at 1: 0.126 * 8 = 1.008 goes up to 2 eighths,
    // 0.25, while 0.125 is exactly one eighth and stays. 3.2 ends at 1.
    const Row rows[] = {{0, 0},           {0.001f, 0.125f}, {0.125f, 0.125f}, {0.126f, 0.25f}, {0.5f, 0.5f},
                        {0.501f, 0.625f}, {0.875f, 0.875f}, {0.99f, 1},       {1, 1},          {3.2f, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fill);
        EXPECT_FLOAT_EQ(Box::toWholeEighths(r.fill), r.shown);
    }
}

TEST_F(StatBox, BarsShowTheCharactersStatisticsInEighths) {
    struct Row {
        const char* name;
        float special, attack, speed, health;
        float specialBar, attackBar, speedBar, healthBar;
    };
    // The rows fit full bars at 3000 special, 600 attack, 8 speed and 5000 health. Attack 301 /
    // 600 is just over 0.5 and so shows 0.625; speed 9 is over the full 8 and shows 1.
    const Row rows[] = {
        {"special 0 is empty, 1 is one eighth", 0, 300, 5, 5000, 0, 0.5f, 0.625f, 1},
        {"special 1, attack 301, speed 8", 1, 301, 8, 625, 0.125f, 0.625f, 1, 0.125f},
        {"on the boundaries", 375, 75, 1, 1250, 0.125f, 0.125f, 0.125f, 0.25f},
        {"just past them", 376, 76, 9, 1251, 0.25f, 0.25f, 1, 0.375f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The previous row's character and effect must go first, or the next landing would make
        // four children and the box would not fill.
        for (fc::GameObject* child : container->children()) child->destroy();
        frames(1);
        box->setActive(false);
        land(r.special, r.attack, r.speed, r.health, r.name);
        show();
        EXPECT_FLOAT_EQ(fill("Special"), r.specialBar);
        EXPECT_FLOAT_EQ(fill("Attack"), r.attackBar);
        EXPECT_FLOAT_EQ(fill("Speed"), r.speedBar);
        EXPECT_FLOAT_EQ(fill("Health"), r.healthBar);
        EXPECT_EQ(name(), r.name);
    }
}

TEST_F(StatBox, BonusesOfTheRunAreAdded) {
    CharSpaceScript::bonusSpecial = 375;
    CharSpaceScript::mergeBonusAttack = 75;   // counted twice
    // With the full values above, attack is 150 + 2 * 75 = 300 of 600, or 0.5. Special is 375 +
    // 375 = 750 of 3000, or 0.25, and health is 2500 of 5000.
    CharSpaceScript::bonusHealth = 1250;
    land(375, 150, 2, 1250);
    show();
    EXPECT_FLOAT_EQ(fill("Special"), 0.25f);
    EXPECT_FLOAT_EQ(fill("Attack"), 0.5f);
    EXPECT_FLOAT_EQ(fill("Speed"), 0.25f);
    EXPECT_FLOAT_EQ(fill("Health"), 0.5f);
}

TEST_F(StatBox, StaysEmptyUntilTheContainerHoldsACharacterAndItsEffectThenFillsForEachNewOne) {
    show();
    world->createObject("SpawnEffect", container);
    frames(2);
    EXPECT_EQ(name(), "") << "one child";
    for (fc::GameObject* child : container->children()) child->destroy();
    frames(1);
    land(3000, 600, 8, 5000, "First");
    world->createObject("Extra", container);
    frames(2);
    EXPECT_EQ(name(), "") << "three children";
    // Removing the extra child leaves the character and its effect, the pair the box waits for, so
    // it fills without being reopened.
    world->find("Extra")->destroy();
    frames(2);
    EXPECT_EQ(name(), "First");
    EXPECT_FLOAT_EQ(fill("Special"), 1);
    // the character goes and another lands: the box fills again
    for (fc::GameObject* child : container->children()) child->destroy();
    frames(1);
    // All zeros after a full character: the special bar has to drop from 1 to 0, which shows that
    // the old fill is overwritten and not kept.
    land(0, 0, 0, 0, "Second");
    frames(2);
    EXPECT_EQ(name(), "Second");
    EXPECT_FLOAT_EQ(fill("Special"), 0);
}

TEST_F(StatBox, HidesItselfWhileTheMenuReturnAsksAndClearsTheRequest) {
    land(1, 1, 1, 1);
    show();
    // The flag is static and acts as a one-time request: one frame hides the box and lowers the
    // flag, so it is not still raised at the next opening.
    Box::DisableStat = true;
    frames(1);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(Box::DisableStat);
}

}   // namespace statboxtest
