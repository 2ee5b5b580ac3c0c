#include "viewer/NameChanger.h"

#include "battle/PlayerStat.h"

void NameChanger::created() { thisTMP = getComponent<fc::TextBlock>(); }

void NameChanger::frameUpdate() {
    if (!fc::takeRequest(findCharName)) return;
    startSequence(showName());
}

fc::Sequence NameChanger::showName() {
    ThePlayerName = container->getComponentInChildren<PlayerStat>();
    co_await fc::endOfFrame();
    thisTMP->text = ThePlayerName->Name;
}
