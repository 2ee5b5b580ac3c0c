// The recording audio backend: what played, in which frame, in its world.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/Audio.h"
#include "platform/World.h"

// A soak plays game after game, each in a new world: the recording must not keep the sounds of
// the worlds before (their frame numbers mean nothing to the next one).
TEST(RecordingAudioBackend, EachWorldStartsARecordingOfItsOwn) {
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        fc::World world;
        EXPECT_TRUE(world.audioRecorder()->played().empty());
        auto& source = world.createObject("speaker").addComponent<fc::AudioSource>();
        source.clip = "pop";
        world.begin();
        for (int i = 0; i < 5; ++i) {
            source.play();
            world.frame(1.0f / 30.0f);
        }
        EXPECT_EQ(world.audioRecorder()->countOf("pop"), 5);
        EXPECT_EQ(world.audioRecorder()->played().back().frame, 4u);
    }
}
