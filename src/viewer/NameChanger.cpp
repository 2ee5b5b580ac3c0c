#include "viewer/NameChanger.h"

#include "battle/PlayerStat.h"

void NameChanger::created() { thisTMP = getComponent<fc::TextBlock>(); }

// The gallery opens over an empty turntable when the pair went to battle since its last visit:
// the name of the character that left goes with it.
void NameChanger::becameActive() { forgetGoneCharacter(); }

void NameChanger::frameUpdate() {
    forgetGoneCharacter();
    if (!fc::takeRequest(findCharName)) return;
    startSequence(showName());
}

void NameChanger::forgetGoneCharacter() {
    if (ThePlayerName.isEmpty() && !thisTMP->text.empty()) thisTMP->text.clear();
}

// A pick made meanwhile removes the character looked up (or leaves none to find): then the name
// stays as it is, and the next character's rotator asks for its own once it stands.
fc::Sequence NameChanger::showName() {
    ThePlayerName = container->getComponentInChildren<PlayerStat>();
    co_await fc::endOfFrame();
    if (const PlayerStat* shown = ThePlayerName.get()) thisTMP->text = shown->Name;
}
