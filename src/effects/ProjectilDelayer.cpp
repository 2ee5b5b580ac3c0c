/*
 * Starts a sequence on each activation that waits and then switches the chosen object on; nothing
 * here switches it off.
 */
#include "effects/ProjectilDelayer.h"

namespace {
constexpr float kDelay = 0.04f;   // seconds before the part shows
}

void ProjectilDelayer::becameActive() { startSequence(showLater()); }

fc::Sequence ProjectilDelayer::showLater() {
    co_await fc::waitSeconds(kDelay);
    co_await fc::endOfFrame();
    co_await fc::endOfFrame();
    whatToHide->setActive(true);
}
