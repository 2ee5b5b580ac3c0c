// The monkey through the real authored scene: runs that once broke an invariant (a second partner
// beside the first at a repeated offer, a pause under the title freezing it) now run clean, from
// start-up and from a battle; and the watch itself sees a second partner.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "frontend/runner/Monkey.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {

frontend::Options monkey(std::uint64_t seed, std::vector<int> battle) {
    frontend::Options o;
    o.monkey = true;
    o.seed = seed;
    o.battle = std::move(battle);
    o.shuffleUpdates = true;
    o.frames = 80 * 30;   // past the 60 s a screen may stand still
    return o;
}

}  // namespace

TEST(Monkey, RunsThatOnceBrokeAnInvariantRunClean) {
    struct Row {
        const char* name;
        std::uint64_t seed;
        std::vector<int> battle;
    } rows[] = {
        {"an offer shown again while the partner stood", 9, {1, 2, 3}},
        {"a back press under the title, in a battle run", 44, {1, 2, 3}},
        {"a back press under the title, from start-up", 110, {}},
        {"another back press under the title", 165, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(frontend::runMonkey(monkey(row.seed, row.battle)), 0);
    }
}

class InvariantWatch : public WorldTest {};

TEST_F(InvariantWatch, ASecondPartnerStandingIsBrokenOneLeavingIsNot) {
    auto& container = world->createObject("PartnerCharContainer");
    world->createObject("Char2", &container);
    auto& second = world->createObject("Char2", &container);
    world->begin();
    frontend::InvariantWatch watch;
    EXPECT_EQ(watch.check(*world, 1.0 / 30).value_or(""), "2 partners stand in the partner container");
    second.destroy();
    EXPECT_FALSE(watch.check(*world, 1.0 / 30).has_value());
}
