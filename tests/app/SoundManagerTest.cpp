// The sound manager plays what its request flags ask for, in one pass in a fixed order; the grunt
// follows its request by 0.2 s. SoundFX sounds each time its object is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/SoundFX.h"
#include "app/SoundManager.h"
#include "content/Scene.h"
#include "platform/Audio.h"

namespace app_test {

using SM = ::SoundManager;

// Inside app_test the bare name SoundManager means this fixture, so the component under test is
// reached through the SM alias, which is taken from the global namespace. Request flags are
// class-wide and set as SM::name; sources, random picks and the grunt timer belong to the one
// manager instance that buildManager() makes.
class SoundManager : public WorldTest {
protected:
    // The smallest set-up: the manager with every source, each clip named after its field.
    void buildManager() {
        fc::GameObject& o = world->createObject("Sounds");
        // The pairs hold pointers to members, so one loop can wire the sources without naming them
        // again. A source missing from this table stays unset in the tests that use
        // buildManager().
        manager = &o.addComponent<SM>();
        // every source of the manager, its clip named after the field
        const std::vector<std::pair<SM::Source SM::*, const char*>> fields{
            {&SM::SelectionMusic, "SelectionMusic"},
            {&SM::Punch1, "Punch1"},
            {&SM::Punch2, "Punch2"},
            {&SM::Punch3, "Punch3"},
            {&SM::Punch4, "Punch4"},
            {&SM::FightMusic, "FightMusic"},
            {&SM::ChooseYourHero, "ChooseYourHero"},
            {&SM::ChooseYourPartner, "ChooseYourPartner"},
            {&SM::ChooseYourMission, "ChooseYourMission"},
            {&SM::IntroSound, "IntroSound"},
            {&SM::ButtonClick1, "ButtonClick1"},
            {&SM::PulseSound, "PulseSound"},
            {&SM::FlipCard, "FlipCard"},
            {&SM::GameOverSound, "GameOverSound"},
            {&SM::GetHit1, "GetHit1"},
            {&SM::GetHit2, "GetHit2"},
            {&SM::GetHit3, "GetHit3"},
            {&SM::GetHit4, "GetHit4"},
            {&SM::GetHit5, "GetHit5"},
            {&SM::Howl1, "Howl1"},
            {&SM::Howl2, "Howl2"},
            {&SM::Howl3, "Howl3"},
            {&SM::Howl4, "Howl4"},
            {&SM::Ah1, "Ah1"},
            {&SM::Ah2, "Ah2"},
            {&SM::Ah3, "Ah3"},
            {&SM::Result, "Result"},
            {&SM::Aura1, "Aura1"},
            {&SM::correctButton, "correctButton"},
            {&SM::wrongButton, "wrongButton"},
            {&SM::goToFightScene, "goToFightScene"},
            {&SM::actionButtonSource, "actionButtonSource"},
            {&SM::starkMess, "starkMess"},
            {&SM::spiderShot, "spiderShot"},
            {&SM::BoomSound, "BoomSound"},
            {&SM::ProjectileSound, "ProjectileSound"},
            {&SM::PlaneFlyBy, "PlaneFlyBy"},
            {&SM::GroundHit, "GroundHit"},
            {&SM::RoarsSound, "RoarsSound"},
            {&SM::SwisshSound, "SwisshSound"},
            {&SM::IJReady, "IJReady"},
            {&SM::MissileLaunch, "MissileLaunch"},
            {&SM::WeFight, "WeFight"},
            {&SM::RevealUlt, "RevealUlt"},
            {&SM::Swissh2Sound, "Swissh2Sound"},
            {&SM::evilLaugh, "evilLaugh"},
            {&SM::TestSound, "TestSound"},
        };
        // The clip carries the field's name, so a recorded clip tells which source was played.
        // Each source gets a child object of its own.
        for (auto& [field, clip] : fields) {
            auto& s = world->createObject(clip, &o).addComponent<fc::AudioSource>();
            s.clip = clip;
            manager->*field = &s;
        }
        // The screen is left shown, which the mission cue needs: the row for ChooseYourMission in
        // the table test relies on it. Tests of the hidden case switch it off themselves.
        enemyScreen = &world->createObject("EnemyScreen");
        manager->enemyPick = enemyScreen;
        // The world begins last, so the manager has its sources and its screen before its first
        // frame.
        world->begin();
    }
    // Clips started since the last call, in order.
    std::vector<std::string> playedNow() {
        // The names are copied out before the recorder is cleared. Clearing it makes the next call
        // report new starts alone, so a test can check frame by frame and an empty result means
        // silence since the last call.
        std::vector<std::string> out;
        for (auto& p : world->audioRecorder()->played()) out.emplace_back(p.clip);
        world->audioRecorder()->clear();
        return out;
    }
    SM* manager = nullptr;
    fc::GameObject* enemyScreen = nullptr;
};

// The flags are raised in a different order from the expected clips: evilLaugh is set first and
// plays last. This shows that the order comes from the manager's pass and not from the order of
// the requests.
TEST_F(SoundManager, SeveralFlagsInOneFramePlayInTableOrderAndClear) {
    buildManager();
    SM::evilLaughOn = true;
    SM::correctButtonOn = true;
    SM::SelectMusic = true;
    SM::FlipCardOn = true;
    SM::SoundPlay = true;
    frames(1);
    EXPECT_EQ(playedNow(), (std::vector<std::string>{"SelectionMusic", "FlipCard", "correctButton", "evilLaugh"}));
    EXPECT_FALSE(SM::evilLaughOn);
    EXPECT_FALSE(SM::correctButtonOn);
    EXPECT_FALSE(SM::SelectMusic);
    EXPECT_FALSE(SM::FlipCardOn);
    EXPECT_FALSE(SM::SoundPlay);
    frames(3);
    EXPECT_TRUE(playedNow().empty()) << "a handled request plays once";
}

// SoundPlay is the gate for the pass. Without it a request is neither played nor dropped, so it is
// still there five frames later and plays in the first frame that has the gate open.
TEST_F(SoundManager, RequestWithoutSoundPlayWaitsForIt) {
    buildManager();
    SM::PunchSound = true;
    frames(5);
    EXPECT_TRUE(playedNow().empty());
    EXPECT_TRUE(SM::PunchSound);
    SM::SoundPlay = true;
    frames(1);
    auto played = playedNow();
    ASSERT_EQ(played.size(), 1u);
    // The pick is random, so the expected name is built from the number the manager kept: a pick
    // of 3 must have played "Punch3".
    EXPECT_EQ(played[0], "Punch" + std::to_string(manager->RandomPunchSound));
    EXPECT_FALSE(SM::PunchSound);
}

// One request per frame, each with its own clip. Requests with a random pick, a delay or a choice
// that depends on the last punch are left to their own tests below.
TEST_F(SoundManager, EachSingleRequestPlaysItsSource) {
    buildManager();
    struct Row {
        // The flags are static members, so a plain pointer reaches them; the sources above need
        // pointers to members and an instance.
        fc::ClassWide<bool>* flag;
        const char* clip;
    };
    const Row rows[] = {
        {&SM::SelectMusic, "SelectionMusic"},
        {&SM::FightMusicOn, "FightMusic"},
        {&SM::ChooseYourHeroOn, "ChooseYourHero"},
        {&SM::ChooseYourPartnerOn, "ChooseYourPartner"},
        {&SM::ChooseYourMissionOn, "ChooseYourMission"},
        {&SM::IntroSoundOn, "IntroSound"},
        {&SM::ButtonClick1On, "ButtonClick1"},
        {&SM::PulseSoundOn, "PulseSound"},
        {&SM::FlipCardOn, "FlipCard"},
        {&SM::GameOverSoundOn, "GameOverSound"},
        {&SM::ResultOn, "Result"},
        {&SM::Aura1On, "Aura1"},
        {&SM::correctButtonOn, "correctButton"},
        {&SM::wrongButtonOn, "wrongButton"},
        {&SM::goToFightSceneOn, "goToFightScene"},
        {&SM::actionButtonSourceOn, "actionButtonSource"},
        {&SM::spiderShotOn, "spiderShot"},
        {&SM::starkMessOn, "starkMess"},
        {&SM::boomSoundOn, "BoomSound"},
        {&SM::projectileSoundOn, "ProjectileSound"},
        {&SM::planeFlyByOn, "PlaneFlyBy"},
        {&SM::groundHitOn, "GroundHit"},
        {&SM::roarSoundOn, "RoarsSound"},
        {&SM::swisshOn, "SwisshSound"},
        {&SM::swissh2On, "Swissh2Sound"},
        {&SM::IJReadyOn, "IJReady"},
        {&SM::missileLaunchOn, "MissileLaunch"},
        {&SM::weFightSoundOn, "WeFight"},
        {&SM::reveal2SoundOn, "RevealUlt"},
        {&SM::evilLaughOn, "evilLaugh"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clip);
        *row.flag = true;
        SM::SoundPlay = true;
        frames(1);
        // Comparing with a list of exactly one clip also fails if another source answers the same
        // flag, or if an earlier row's request is still being played.
        EXPECT_EQ(playedNow(), std::vector<std::string>{row.clip});
        EXPECT_FALSE(row.flag->get());
    }
}

// The loop repeats the draw 60 times because a single draw would seldom reach the ends of a range.
// With picks 2, 1 and 4 the frame must record "Punch2", "Ah1", "Howl4", in that order.
TEST_F(SoundManager, RandomPicksStayInTheirRangesAndPlayThePickedSource) {
    buildManager();
    for (int i = 0; i < 60; ++i) {
        SM::PunchSound = true;
        SM::AhOn = true;
        SM::HowlOn = true;
        SM::SoundPlay = true;
        frames(1);
        ASSERT_GE(manager->RandomPunchSound, 1);
        ASSERT_LE(manager->RandomPunchSound, 4);
        // No grunt is requested here, yet its pick must be in range: the punch frame already
        // provides the number that a later grunt uses.
        ASSERT_GE(manager->RandomGruntSound, 1);
        ASSERT_LE(manager->RandomGruntSound, 5);
        ASSERT_GE(manager->RandomAh, 1);
        ASSERT_LE(manager->RandomAh, 3);
        ASSERT_GE(manager->RandomHowl, 1);
        ASSERT_LE(manager->RandomHowl, 4);
        EXPECT_EQ(playedNow(), (std::vector<std::string>{"Punch" + std::to_string(manager->RandomPunchSound),
                                                         "Ah" + std::to_string(manager->RandomAh),
                                                         "Howl" + std::to_string(manager->RandomHowl)}));
    }
}

TEST_F(SoundManager, MissionCueOnlyWhileTheEnemyScreenIsShown) {
    buildManager();
    // The manager's enemyPick refers to this object, so hiding it is what silences the cue.
    enemyScreen->setActive(false);
    SM::ChooseYourMissionOn = true;
    SM::SoundPlay = true;
    frames(1);
    EXPECT_TRUE(playedNow().empty());
    EXPECT_FALSE(SM::ChooseYourMissionOn) << "the request is gone either way";
    enemyScreen->setActive(true);
    // The gate is opened again without a new request. A cue that had been kept while the screen
    // was hidden would sound now.
    SM::SoundPlay = true;
    frames(1);
    EXPECT_TRUE(playedNow().empty()) << "nothing is left to play";
}

// Within one pass the start is handled before the stop. The recorder therefore lists the clip
// although the source is silent when the frame ends; the reverse order would leave the music
// running.
TEST_F(SoundManager, FightMusicOnAndOffTogetherStartAndStopIt) {
    buildManager();
    SM::FightMusicOn = true;
    SM::FightMusicOff = true;
    SM::SoundPlay = true;
    frames(1);
    EXPECT_EQ(playedNow(), std::vector<std::string>{"FightMusic"});
    EXPECT_FALSE(manager->FightMusic->isPlaying());
}

TEST_F(SoundManager, GameOverReplacesTheFightMusicUntilFightMusicOff) {
    buildManager();
    SM::FightMusicOn = true;
    SM::SoundPlay = true;
    frames(1);
    // The fight music is not asked to stop: the game over request has to stop it by itself. Both
    // are looping music in the authored scene, so they would otherwise sound together.
    SM::GameOverSoundOn = true;
    SM::SoundPlay = true;
    frames(1);
    EXPECT_FALSE(manager->FightMusic->isPlaying());
    EXPECT_TRUE(manager->GameOverSound->isPlaying());
    // The same off flag also ends the game over sound, so there is no separate flag to raise for
    // it here.
    SM::FightMusicOff = true;
    SM::SoundPlay = true;
    frames(1);
    EXPECT_FALSE(manager->GameOverSound->isPlaying());
}

TEST_F(SoundManager, GroundHitSoundDiffersFromTheLastPunchWithoutANewPick) {
    buildManager();
    // 4 is the special case, since Punch4 is the usual choice and would repeat it, so Punch3 is
    // played. After 1 or 3 the choice is Punch4.
    for (int last : {4, 1, 3}) {
        SCOPED_TRACE(last);
        manager->RandomPunchSound = last;
        SM::groundHitSoundOn = true;
        SM::SoundPlay = true;
        frames(1);
        EXPECT_EQ(playedNow(), std::vector<std::string>{last == 4 ? "Punch3" : "Punch4"});
        // The stored pick must stay as it was. This sound reads the last punch but does not count
        // as one.
        EXPECT_EQ(manager->RandomPunchSound, last);
    }
}

TEST_F(SoundManager, GruntFollowsThePunchByTwoTenthsOfASecond) {
    buildManager();
    SM::PunchSound = true;
    SM::GetHit1On = true;
    SM::SoundPlay = true;
    frames(1);
    // The pick is read in the punch frame, before the grunt sounds. The later check against it
    // fails if the number is drawn again when the delay runs out.
    const int grunt = manager->RandomGruntSound;
    EXPECT_EQ(playedNow().size(), 1u) << "the punch at once";
    // 0.2 s at 1/30 s a frame: the countdown began in the punch frame, so 5 more frames bring it to 0
    frames(4);
    EXPECT_TRUE(playedNow().empty());
    EXPECT_TRUE(SM::GetHit1On);
    // a second request while one is pending changes nothing
    SM::GetHit1On = true;
    // After five counted frames about 0.033 s are left, which the next frame uses up. The second
    // frame gives room for rounding, as 0.2 and 1/30 have no exact binary form.
    frames(2);
    EXPECT_EQ(playedNow(), std::vector<std::string>{"GetHit" + std::to_string(grunt)});
    EXPECT_FALSE(SM::GetHit1On);
    // The countdown is back at its full length, so the next grunt waits the same time again.
    EXPECT_FLOAT_EQ(manager->timerDelay, 0.2f);
    frames(10);
    EXPECT_TRUE(playedNow().empty()) << "one grunt";
}

TEST_F(SoundManager, GruntBeforeAnyPunchPlaysNothingAndClears) {
    buildManager();
    SM::GetHit1On = true;   // needs no SoundPlay
    // Eight frames are about 0.27 s, past the 0.2 s delay. With no punch there is no pick to play,
    // but the request must still end and the timer reset, or it would linger until a later punch.
    frames(8);
    EXPECT_TRUE(playedNow().empty());
    EXPECT_FALSE(SM::GetHit1On);
    EXPECT_FLOAT_EQ(manager->timerDelay, 0.2f);
}

TEST_F(SoundManager, ChecksoundPlaysTheTestSoundOnce) {
    buildManager();
    // This switch is a field of the instance and works without SoundPlay. It clears itself, so
    // three frames give one play and not three.
    manager->checksound = true;
    frames(3);
    EXPECT_EQ(playedNow(), std::vector<std::string>{"TestSound"});
    EXPECT_FALSE(manager->checksound);
}

class SoundFX : public WorldTest {};

TEST_F(SoundFX, PlaysEachTimeItsObjectIsShown) {
    fc::GameObject& o = world->createObject("Pop");
    o.addComponent<fc::AudioSource>().clip = "pop";
    // The leading colons are needed because the fixture hides the component's name.
    auto& fx = o.addComponent<::SoundFX>();
    // Hidden before the world begins, so that starting up does not count as a showing.
    o.setActive(false);
    world->begin();
    frames(2);
    EXPECT_EQ(world->audioRecorder()->countOf("pop"), 0);
    o.setActive(true);
    frames(1);
    // Hiding it in between makes the next activation a new showing. The recorder is not cleared,
    // so the count of 2 covers both.
    o.setActive(false);
    frames(1);
    o.setActive(true);
    frames(1);
    EXPECT_EQ(world->audioRecorder()->countOf("pop"), 2);
    // Nothing here assigns ThisAudio; the component has to find the source on its own object.
    EXPECT_EQ(fx.ThisAudio.get(), o.getComponent<fc::AudioSource>());
}

}   // namespace app_test

namespace app_test {

TEST_F(SoundManager, AuthoredSourcesHaveTheirOwnObjectsClipsAndLooping) {
    // The authored scene supplies the manager here, so buildManager() is not called.
    content::buildScene(*world);
    world->begin();
    auto* authored = world->find("SoundManager")->getComponent<SM>();
    ASSERT_NE(authored, nullptr);
    // These point at the source fields themselves, so a field left unset in the scene fails the
    // check before it is followed.
    const SM::Source* music[] = {&authored->SelectionMusic, &authored->FightMusic, &authored->GameOverSound};
    const SM::Source* effects[] = {&authored->Punch1,      &authored->GetHit5,   &authored->correctButton,
                                   &authored->wrongButton, &authored->evilLaugh, &authored->TestSound};
    for (const SM::Source* s : music) {
        ASSERT_TRUE(*s);
        EXPECT_TRUE((*s)->loop) << (*s)->clip;
    }
    for (const SM::Source* s : effects) {
        ASSERT_TRUE(*s);
        EXPECT_FALSE((*s)->loop) << (*s)->clip;
        EXPECT_FALSE((*s)->clip.empty());
    }
    EXPECT_NE(&authored->Punch1->gameObject(), &authored->Punch2->gameObject()) << "one object per source";
    EXPECT_FALSE(authored->checksound);
    EXPECT_FLOAT_EQ(authored->timerDelay, 0.2f);
}

}   // namespace app_test
