// Plays the audio source of its own object every time the object is shown, so a pop-up or an
// effect that carries it sounds whenever it appears.
#pragma once
#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class SoundFX : public fc::Component {
public:
    fc::Ref<fc::AudioSource> ThisAudio;   // found on the own object at each activation

    void becameActive() override;
};
