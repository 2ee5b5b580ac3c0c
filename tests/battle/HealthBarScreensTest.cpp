/*
 * Checks three small components of the battle screens in a bare world: an effect that fits itself
 * to its parent and expires, the type-advantage marker, and the reset of the mashing count. The
 * marker and the counter do their work when their object is activated, so those tests build the
 * object inactive, begin the world, set the static battle value and only then switch it on. Their
 * checks follow without a frame in between, which pins the work to the activation itself.
 */
#include <gtest/gtest.h>

#include "MiniWorld.h"
#include "battle/CombinationAttack.h"
#include "battle/DamCaseScript.h"
#include "battle/HealthParticles.h"
#include "battle/PercentageTextScript.h"
#include "battle/PlayerStat.h"

using minitest::MiniWorld;

TEST(HealthParticles, SnapsOntoItsParentAndRemovesItselfAfterItsTimeSpan) {
    MiniWorld mw;
    fc::GameObject& holder = mw.world->createObject("holder");
    fc::GameObject& effect = mw.world->createObject("effect", &holder);
    effect.transform().localPosition = fc::Vec3(3, 4, 5);
    effect.transform().localScale = fc::Vec3(2, 2, 2);
    auto& particles = effect.addComponent<HealthParticles>();
    particles.timeSpan = 1;
    mw.world->begin();
    mw.frames(1);
    EXPECT_EQ(effect.transform().localPosition, fc::Vec3(0, 0, 0));
    EXPECT_EQ(effect.transform().localScale, fc::Vec3(1, 1, 1));
    // After 29 frames the effect must still exist and after 31 it must be gone, which brackets the
    // one-second timeSpan. Its parent has to survive the removal.
    mw.frames(28);
    EXPECT_NE(mw.world->find("effect"), nullptr);
    mw.frames(2);
    EXPECT_EQ(mw.world->find("effect"), nullptr);
    EXPECT_NE(mw.world->find("holder"), nullptr);
}

TEST(DamCaseScript, ShowsExactlyTheMarkerOfTheTypeAdvantage) {
    struct Row {
        int bonusCase;
        bool neutral, up, down;
    } rows[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bonusCase);
        MiniWorld mw;
        fc::GameObject& marker = mw.world->createObject("marker");
        auto& dam = marker.addComponent<DamCaseScript>();
        dam.damCaseNeu = &mw.world->createObject("neu", &marker);
        dam.damCaseUp = &mw.world->createObject("up", &marker);
        dam.damCaseDown = &mw.world->createObject("down", &marker);
        // Switched off before the world begins, so that the marker does not choose from whatever
        // BonusCase held earlier. It chooses on activation, when 0 shows neutral, 1 up and 2 down.
        marker.setActive(false);
        mw.world->begin();
        PlayerStat::BonusCase = row.bonusCase;
        marker.setActive(true);
        EXPECT_EQ(dam.damCaseNeu->activeSelf(), row.neutral);
        EXPECT_EQ(dam.damCaseUp->activeSelf(), row.up);
        EXPECT_EQ(dam.damCaseDown->activeSelf(), row.down);
    }
}

TEST(PercentageTextScript, OpeningAMashingScreenStartsTheCountFromNothing) {
    MiniWorld mw;
    fc::GameObject& counter = mw.world->createObject("counter");
    counter.addComponent<PercentageTextScript>();
    counter.setActive(false);
    mw.world->begin();
    // Stands for taps left over from an earlier mashing screen; without the reset they would be
    // added to the next special's damage.
    CombinationAttack::mashedButtonNumber = 37;
    counter.setActive(true);
    EXPECT_EQ(CombinationAttack::mashedButtonNumber, 0);
}
