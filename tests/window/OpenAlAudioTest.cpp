/*
 * Opens an audio backend on a machine without a sound device, then plays a looping clip through a
 * world that uses it, expecting no crash and no further log line.
 */
#include "frontend/window/OpenAlAudio.h"

#include "TestWorld.h"
#include "platform/GameObject.h"

class OpenAlAudio : public WorldTest {};

TEST_F(OpenAlAudio, WithoutADeviceTheGameCarriesOnSilentlyAfterOneLogLine) {
    auto audio = std::make_shared<frontend::OpenAlAudio>();
    auto log = std::make_shared<fc::Log>();
    if (audio->open(*log)) GTEST_SKIP() << "this machine has an audio device";
    EXPECT_EQ(log->lines().size(), 1u);
    fc::Services services;
    services.audio = audio;
    services.log = log;
    world = std::make_unique<fc::World>(fc::WorldSettings{}, services);
    fc::GameObject& o = world->createObject("Speaker");
    auto& source = o.addComponent<fc::AudioSource>();
    source.clip = "BattleTheme";
    source.loop = true;
    world->begin();
    audio->prepare(*world);
    source.play();
    audio->update();
    source.stop();
    // Still the single line from open(): prepare, play, update and stop have added nothing.
    EXPECT_EQ(log->lines().size(), 1u);
}
