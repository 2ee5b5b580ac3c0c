/*
 * Checks that takeRequest reads a flag and clears it in the same call, so one raised request gives
 * true to a single caller. It has to work on a class-wide value and on an ordinary bool alike.
 */
#include "platform/Request.h"

#include <gtest/gtest.h>

#include "platform/ClassWide.h"
#include "platform/World.h"

namespace {

struct Owner {
    static inline fc::ClassWide<bool> someRequest{false};
};

TEST(TakeRequest, TakesARaisedClassWideFlagOnceAndClearsIt) {
    // A world is made before the class-wide flag is touched; the plain field further down needs
    // none.
    fc::World world;
    EXPECT_FALSE(fc::takeRequest(Owner::someRequest)) << "nothing was asked";
    Owner::someRequest = true;
    Owner::someRequest = true;   // raised twice before it is taken: acted on once
    EXPECT_TRUE(fc::takeRequest(Owner::someRequest));
    EXPECT_FALSE(Owner::someRequest.get());
    EXPECT_FALSE(fc::takeRequest(Owner::someRequest));
}

TEST(TakeRequest, WorksOnAPlainField) {
    bool testSwitch = true;
    EXPECT_TRUE(fc::takeRequest(testSwitch));
    EXPECT_FALSE(testSwitch);
    EXPECT_FALSE(fc::takeRequest(testSwitch));
}

TEST(TakeRequest, TheFirstOfSeveralWatchersTakesIt) {
    fc::World world;
    Owner::someRequest = true;
    int actedOn = 0;
    // The first watcher clears the flag, so the other two see false and the count ends at 1.
    for (int watcher = 0; watcher < 3; ++watcher)
        if (fc::takeRequest(Owner::someRequest)) ++actedOn;
    EXPECT_EQ(actedOn, 1);
}

}   // namespace
