// Plays every music, voice and effect sound of the game. Nobody else touches its audio sources:
// a component asks for a sound with SoundRequests::play(SoundRequests::PunchSound), and the manager
// plays it in its next frame update. The hit grunt (GetHit1On) needs no SoundPlay and follows its
// request by timerDelay seconds.
#pragma once
#include "platform/Audio.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "signals/SoundRequests.h"

class SoundManager : public fc::Component, public SoundRequests {
public:
    using Source = fc::Ref<fc::AudioSource>;

    // audio sources, one clip each (scene data)
    Source SelectionMusic;                   // selection screens' music (loops)
    Source Punch1, Punch2, Punch3, Punch4;   // punch impacts
    Source FightMusic;                       // battle music (loops)
    Source ChooseYourHero;                   // cue of the main hero pick screen
    Source ChooseYourPartner;                // cue of the partner pick screen
    Source ChooseYourMission;                // cue of the enemy pick screen
    fc::Ref<fc::GameObject> enemyPick;       // enemy selection screen: the mission cue plays only while it is shown
    Source IntroSound;
    Source ButtonClick1;
    Source PulseSound;
    Source FlipCard;
    Source GameOverSound;
    Source GetHit1, GetHit2, GetHit3, GetHit4, GetHit5;   // hit-reaction grunts
    Source Howl1, Howl2, Howl3, Howl4;
    Source Ah1, Ah2, Ah3;   // short cries
    Source Result;
    Source Aura1;
    Source correctButton;   // a good attack button press
    Source wrongButton;     // a bad attack button press
    Source goToFightScene;
    Source actionButtonSource;
    Source starkMess;
    Source spiderShot;
    Source BoomSound;
    Source ProjectileSound;
    Source PlaneFlyBy;
    Source GroundHit;
    Source RoarsSound;
    Source SwisshSound;
    Source IJReady;
    Source MissileLaunch;
    Source WeFight;
    Source RevealUlt;
    Source Swissh2Sound;
    Source evilLaugh;
    int RandomPunchSound = 0;   // last punch pick, 1..4
    int RandomGruntSound = 0;   // last grunt pick, 1..5 (0: no punch yet, the grunt stays silent)
    int RandomAh = 0;           // last cry pick, 1..3
    int RandomHowl = 0;         // last howl pick, 1..4
    Source TestSound;           // audio set-up check
    bool checksound = false;    // play TestSound once (scene data)
    float timerDelay = 0.2f;    // seconds before the pending grunt plays

    // its class-wide requests: SoundRequests

    // lifecycle
    void frameUpdate() override;

private:
    void soundSearch();
    void playHitCries();
    void playMusicAndScreenCues();
    void playBattleEndSounds();
    void playButtonSounds();
    void playMoveEffects();
    void playHitReaction();
};
