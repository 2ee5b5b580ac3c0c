/*
 * Fetches the audio source before playing, so ThisAudio needs no earlier setup.
 */
#include "app/SoundFX.h"

#include "platform/GameObject.h"

void SoundFX::becameActive() {
    ThisAudio = getComponent<fc::AudioSource>();
    ThisAudio->play();
}
