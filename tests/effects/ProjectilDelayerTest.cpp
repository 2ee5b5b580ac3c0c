// The delayed show: 0.04 second after its object is shown, and two ends of frame later, the part
// it holds is shown; each showing does it again.
#include "effects/ProjectilDelayer.h"

#include "TestWorld.h"

namespace effects_test {

class ProjectilDelayer : public WorldTest {};

TEST_F(ProjectilDelayer, ShowsItsPartAfterTheDelayAndTwoEndsOfFrame) {
    auto& holder = world->createObject("Effect");
    holder.setActive(false);
    auto& part = world->createObject("Part");
    part.setActive(false);
    holder.addComponent<::ProjectilDelayer>().whatToHide = &part;
    world->begin();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        part.setActive(false);
        holder.setActive(true);
        int shownAfter = -1;
        for (int f = 1; f <= 20 && shownAfter < 0; ++f) {
            world->frame(0.01f);
            if (part.activeSelf()) shownAfter = f;
        }
        // 0.04 s passes in the 4th (or, with rounding, the 5th) frame; the next frame's end shows it
        EXPECT_GE(shownAfter, 5);
        EXPECT_LE(shownAfter, 6);
        holder.setActive(false);
    }
}

TEST_F(ProjectilDelayer, HiddenMeanwhileItShowsNothing) {
    auto& holder = world->createObject("Effect");
    auto& part = world->createObject("Part");
    part.setActive(false);
    holder.addComponent<::ProjectilDelayer>().whatToHide = &part;
    world->begin();
    world->frame(0.02f);
    holder.setActive(false);
    for (int f = 0; f < 10; ++f) world->frame(0.02f);
    EXPECT_FALSE(part.activeSelf());
}

}   // namespace effects_test
