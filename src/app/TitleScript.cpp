#include "app/TitleScript.h"

void TitleScript::created() { startSequence(LoadStarter()); }

fc::Sequence TitleScript::LoadStarter() {
    co_await fc::waitSeconds(kChambersAfter);
    chamberContainer->setActive(true);
    co_await fc::waitSeconds(kSelectionAfter);
    selectionObject->setActive(true);
    co_await fc::waitSeconds(kSelectionSettles);
    co_await fc::waitSeconds(kMainCanvasAfter);
    mainCanvas->setActive(true);
    co_await fc::endOfFrame();
    selectionCanvas->setActive(true);
    co_await fc::endOfFrame();
    // the title has done its work; its object goes, and the sequence with it
    gameObject().destroy();
}
