#include "specials/BurstRevalScript.h"

#include "platform/GameObject.h"
#include "signals/MainDummySpawnerFields.h"
#include "signals/SoundRequests.h"

void BurstRevalScript::becameActive() { startSequence(pulseLater()); }

fc::Sequence BurstRevalScript::pulseLater() {
    constexpr float kPulseAfterSeconds = 3.0f;   // the burst's pulse sounds this long after it shows
    co_await fc::waitSeconds(kPulseAfterSeconds);
    SoundRequests::play(SoundRequests::PulseSoundOn);
}

// a restarted pick cancels the fused dummy, and its burst with it
void BurstRevalScript::frameUpdate() {
    if (!MainDummySpawnerFields::unInteruptedFusion) gameObject().destroy();
}
