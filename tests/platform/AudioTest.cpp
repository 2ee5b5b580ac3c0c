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

// One world plays every game of a whole-game run: thousands of games, hundreds of sounds each.
// The record keeps the latest sounds, in the order they played, and never takes more room than it
// had at the start (a record that grew allocated in the middle of a battle, and held every sound
// of the run).
TEST(RecordingAudioBackend, AWorldThatPlaysOnKeepsItsLatestSoundsInTheRoomItStartedWith) {
    fc::World world;
    auto& source = world.createObject("speaker").addComponent<fc::AudioSource>();
    source.clip = "pop";
    world.begin();
    const fc::RecordingAudioBackend& record = *world.audioRecorder();
    const std::size_t room = record.played().capacity();
    const std::size_t kept = fc::RecordingAudioBackend::kKeptSounds;
    for (std::size_t i = 0; i < 10 * kept; ++i) {
        source.play();
        world.frame(1.0f / 30.0f);
        ASSERT_EQ(record.played().capacity(), room) << "after " << i + 1 << " sounds";
    }
    ASSERT_GE(record.played().size(), kept);
    EXPECT_EQ(record.played().back().frame, 10 * kept - 1);
    for (std::size_t i = 1; i < record.played().size(); ++i)
        ASSERT_EQ(record.played()[i].frame, record.played()[i - 1].frame + 1) << "the kept sounds run on";
}
