// The sound requests every screen and move raises: one flag per sound, read by the sound manager
// in its next frame update. Ask for a sound with `SoundRequests::play(SoundRequests::PunchSound)`;
// `SoundManager` derives from this, so `SoundManager::PunchSound` reads the same.
#pragma once
#include "platform/ClassWide.h"

struct SoundRequests {
    // in the order they are handled
    static inline fc::ClassWide<bool> SoundPlay{false};   // master flag: handle the raised requests
    static inline fc::ClassWide<bool> SelectMusic{false};
    static inline fc::ClassWide<bool> PunchSound{false};
    static inline fc::ClassWide<bool> AhOn{false};
    static inline fc::ClassWide<bool> HowlOn{false};
    static inline fc::ClassWide<bool> FightMusicOn{false};
    static inline fc::ClassWide<bool> ChooseYourHeroOn{false};
    static inline fc::ClassWide<bool> ChooseYourPartnerOn{false};
    static inline fc::ClassWide<bool> ChooseYourMissionOn{false};
    static inline fc::ClassWide<bool> IntroSoundOn{false};
    static inline fc::ClassWide<bool> ButtonClick1On{false};
    static inline fc::ClassWide<bool> PulseSoundOn{false};
    static inline fc::ClassWide<bool> FlipCardOn{false};
    static inline fc::ClassWide<bool> FightMusicOff{false};
    static inline fc::ClassWide<bool> GameOverSoundOn{false};
    static inline fc::ClassWide<bool> ResultOn{false};
    static inline fc::ClassWide<bool> Aura1On{false};
    static inline fc::ClassWide<bool> correctButtonOn{false};
    static inline fc::ClassWide<bool> wrongButtonOn{false};
    static inline fc::ClassWide<bool> goToFightSceneOn{false};
    static inline fc::ClassWide<bool> actionButtonSourceOn{false};
    static inline fc::ClassWide<bool> spiderShotOn{false};
    static inline fc::ClassWide<bool> starkMessOn{false};
    static inline fc::ClassWide<bool> boomSoundOn{false};
    static inline fc::ClassWide<bool> projectileSoundOn{false};
    static inline fc::ClassWide<bool> groundHitSoundOn{false};
    static inline fc::ClassWide<bool> planeFlyByOn{false};
    static inline fc::ClassWide<bool> groundHitOn{false};
    static inline fc::ClassWide<bool> roarSoundOn{false};
    static inline fc::ClassWide<bool> swisshOn{false};
    static inline fc::ClassWide<bool> swissh2On{false};
    static inline fc::ClassWide<bool> IJReadyOn{false};
    static inline fc::ClassWide<bool> missileLaunchOn{false};
    static inline fc::ClassWide<bool> weFightSoundOn{false};
    static inline fc::ClassWide<bool> reveal2SoundOn{false};
    static inline fc::ClassWide<bool> evilLaughOn{false};
    static inline fc::ClassWide<bool> GetHit1On{false};   // a grunt timerDelay seconds from now; needs no SoundPlay

    // Asks for `sound`: it plays in the sound manager's next frame update.
    static void play(fc::ClassWide<bool>& sound) {
        sound = true;
        SoundPlay = true;
    }
};
