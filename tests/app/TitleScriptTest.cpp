// The start-up sequence of the authored scene, frame by frame.
#include <gtest/gtest.h>

#include "SceneTest.h"

namespace titletest {

class TitleScript : public SceneTest {};

TEST_F(TitleScript, BringsTheScreensUpInOrderAndRemovesItself) {
    struct Step {
        const char* object;
        float seconds;   // when it comes up
    } steps[] = {{"ChamberContainer", 1}, {"SelectionRoot", 2}, {"MainCanvas", 5}, {"SelectionCanvas", 5}};
    int upAt[4] = {-1, -1, -1, -1};
    for (int frame = 1; frame <= 200; ++frame) {
        frames(1);
        for (int i = 0; i < 4; ++i)
            if (upAt[i] < 0 && object(steps[i].object).activeSelf()) upAt[i] = frame;
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(steps[i].object);
        EXPECT_NEAR(upAt[i], steps[i].seconds * 30, 1);
    }
    // the selection canvas follows the main canvas at the end of that same frame
    EXPECT_EQ(upAt[3], upAt[2]);
    EXPECT_EQ(world->find("Title"), nullptr);   // its work done, the title object is gone
}

}   // namespace titletest
