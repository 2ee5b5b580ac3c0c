#include "app/SoundManager.h"

#include "platform/World.h"

namespace {

constexpr int kGrunts = 5;                   // GetHit1..GetHit5
constexpr float kGruntDelaySeconds = 0.2f;   // a grunt plays this long after its request

// A 1-based pick of one of `sources`.
template <std::size_t N>
int drawPick(fc::RandomStream& random, SoundManager::Source* const (&)[N]) {
    return random.range(1, static_cast<int>(N) + 1);
}

// Plays one of `sources` by a 1-based pick; anything out of range plays nothing.
template <std::size_t N>
void playPick(SoundManager::Source* const (&sources)[N], int pick) {
    if (pick >= 1 && pick <= static_cast<int>(N)) (*sources[pick - 1])->play();
}

// Acts on one raised request: takes it and runs `effect`.
template <typename Effect>
void handle(fc::ClassWide<bool>& flag, Effect&& effect) {
    if (!fc::takeRequest(flag)) return;
    effect();
}

}   // namespace

void SoundManager::frameUpdate() {
    // the set-up check from the scene data
    if (fc::takeRequest(checksound)) TestSound->play();
    // every request raised since the last search, in one pass
    if (fc::takeRequest(SoundPlay)) soundSearch();
    // the grunt of the fighter who was hit follows its request by timerDelay
    if (GetHit1On) {
        timerDelay -= world().deltaTime();
        if (timerDelay <= 0) playHitReaction();
    }
}

// Every request raised since the last search, in one pass and always in this order.
void SoundManager::soundSearch() {
    handle(SelectMusic, [&] { SelectionMusic->play(); });
    playHitCries();
    playMusicAndScreenCues();
    playBattleEndSounds();
    playButtonSounds();
    playMoveEffects();
}

// Punches, cries and howls, each a random pick of its kind. The punch also picks the grunt that
// follows it.
void SoundManager::playHitCries() {
    handle(PunchSound, [&] {
        Source* const punches[] = {&Punch1, &Punch2, &Punch3, &Punch4};
        RandomPunchSound = drawPick(world().random(), punches);
        RandomGruntSound = world().random().range(1, kGrunts + 1);
        playPick(punches, RandomPunchSound);
    });
    handle(AhOn, [&] {
        Source* const cries[] = {&Ah1, &Ah2, &Ah3};
        RandomAh = drawPick(world().random(), cries);
        playPick(cries, RandomAh);
    });
    handle(HowlOn, [&] {
        Source* const howls[] = {&Howl1, &Howl2, &Howl3, &Howl4};
        RandomHowl = drawPick(world().random(), howls);
        playPick(howls, RandomHowl);
    });
}

// The battle music and the cues of the screens on the way to a battle.
void SoundManager::playMusicAndScreenCues() {
    handle(FightMusicOn, [&] { FightMusic->play(); });
    handle(ChooseYourHeroOn, [&] { ChooseYourHero->play(); });
    handle(ChooseYourPartnerOn, [&] { ChooseYourPartner->play(); });
    // the mission cue only makes sense while the mission screen is up; the request goes either way
    handle(ChooseYourMissionOn, [&] {
        if (enemyPick->activeInHierarchy()) ChooseYourMission->play();
    });
    handle(IntroSoundOn, [&] { IntroSound->play(); });
    handle(ButtonClick1On, [&] { ButtonClick1->play(); });
    handle(PulseSoundOn, [&] { PulseSound->play(); });
    handle(FlipCardOn, [&] { FlipCard->play(); });
}

// The music stops at a battle's end, or gives way to the game-over sound; then the result.
void SoundManager::playBattleEndSounds() {
    handle(FightMusicOff, [&] {
        FightMusic->stop();
        GameOverSound->stop();
    });
    handle(GameOverSoundOn, [&] {
        FightMusic->stop();
        GameOverSound->play();
    });
    handle(ResultOn, [&] { Result->play(); });
}

void SoundManager::playButtonSounds() {
    handle(Aura1On, [&] { Aura1->play(); });
    handle(correctButtonOn, [&] { correctButton->play(); });
    handle(wrongButtonOn, [&] { wrongButton->play(); });
    handle(goToFightSceneOn, [&] { goToFightScene->play(); });
    handle(actionButtonSourceOn, [&] { actionButtonSource->play(); });
}

// The special moves' shots, impacts, roars and voices.
void SoundManager::playMoveEffects() {
    handle(spiderShotOn, [&] { spiderShot->play(); });
    handle(starkMessOn, [&] { starkMess->play(); });
    handle(boomSoundOn, [&] { BoomSound->play(); });
    handle(projectileSoundOn, [&] { ProjectileSound->play(); });
    // a second impact that differs from the last punch; no new pick
    handle(groundHitSoundOn, [&] {
        if (RandomPunchSound == 4) Punch3->play();
        else Punch4->play();
    });
    handle(planeFlyByOn, [&] { PlaneFlyBy->play(); });
    handle(groundHitOn, [&] { GroundHit->play(); });
    handle(roarSoundOn, [&] { RoarsSound->play(); });
    handle(swisshOn, [&] { SwisshSound->play(); });
    handle(swissh2On, [&] { Swissh2Sound->play(); });
    handle(IJReadyOn, [&] { IJReady->play(); });
    handle(missileLaunchOn, [&] { MissileLaunch->play(); });
    handle(weFightSoundOn, [&] { WeFight->play(); });
    handle(reveal2SoundOn, [&] { RevealUlt->play(); });
    handle(evilLaughOn, [&] { evilLaugh->play(); });
}

void SoundManager::playHitReaction() {
    GetHit1On = false;
    // the grunt the last punch picked; before any punch there is none
    Source* const grunts[kGrunts] = {&GetHit1, &GetHit2, &GetHit3, &GetHit4, &GetHit5};
    playPick(grunts, RandomGruntSound);
    timerDelay = kGruntDelaySeconds;
}
