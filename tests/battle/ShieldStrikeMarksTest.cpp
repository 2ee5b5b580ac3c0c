// The special shield's three marks follow its strikes through the authored scene: the first is
// lit when the shield opens, a blocked strike turns gold, a missed one red, and the next shield
// starts them over.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "battle/ShieldSpecial.h"
#include "battle/ShieldStrikeMarks.h"
#include "platform/GameObject.h"

namespace strike_test {

class ShieldStrikeMarks : public SceneTest {
protected:
    ::ShieldStrikeMarks& marks() { return *object("SpecialStrikeMarks").getComponent<::ShieldStrikeMarks>(); }
    ShieldSpecial& shield() { return *object("SpecialShieldManager").getComponent<ShieldSpecial>(); }
    fc::Image& mark(int i) { return *object("SpecialStrikeMark" + std::to_string(i + 1)).getComponent<fc::Image>(); }
};

TEST_F(ShieldStrikeMarks, MarksTellEachStrikeBlockedOrMissedAndTheNextShieldStartsOver) {
    ShieldSpecial::resetSpecialShield = true;
    frames(2);
    ASSERT_TRUE(object("SpecialStrikeMarks").activeInHierarchy());
    using O = ::ShieldStrikeMarks::Outcome;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(marks().outcomeOf(i), O::Pending);
    EXPECT_EQ(mark(0).color, marks().currentColour);
    EXPECT_EQ(mark(1).color, marks().pendingColour);

    // a block of the first strike, then the second runs out
    const auto strike = [&](bool blocked) {
        object("SpecialBlueShield").setActive(blocked);
        shield().SpecialEnemyButton();
        object("SpecialBlueShield").setActive(false);
        frames(1);
    };
    strike(true);
    strike(false);
    EXPECT_EQ(marks().outcomeOf(0), O::Blocked);
    EXPECT_EQ(marks().outcomeOf(1), O::Missed);
    EXPECT_EQ(marks().outcomeOf(2), O::Pending);
    EXPECT_EQ(mark(0).picture, marks().blockedPicture);
    EXPECT_EQ(mark(1).picture, marks().missedPicture);
    EXPECT_EQ(mark(2).color, marks().currentColour);

    ShieldSpecial::cancelShield2 = true;
    frames(1);
    ShieldSpecial::resetSpecialShield = true;
    frames(2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(marks().outcomeOf(i), O::Pending) << i;
}

}   // namespace strike_test
