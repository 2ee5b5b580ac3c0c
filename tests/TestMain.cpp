// The tests' program: like the game's, it registers the component operations keyed moments call
// before any world is made, so a fixture that stands fighters up without the scene has them too.
#include <gtest/gtest.h>

#include "content/Operations.h"

int main(int argc, char** argv) {
    content::registerOperations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
