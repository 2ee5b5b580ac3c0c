#include "frontend/web/PageLife.h"

#include "app/PauseScript.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace frontend {
namespace {

bool pauseAsked = false;   // a back key is queued for the leaving and no frame has run since

}   // namespace

PauseScript* pauseScriptOf(const fc::World& world) {
    for (fc::GameObject* root : world.roots())
        if (auto* p = root->getComponentInChildren<PauseScript>(true)) return p;
    return nullptr;
}

bool leavingPausesNow(const fc::World& world) {
    if (pauseAsked) return false;   // the page is hidden and its focus lost at once: one pause
    PauseScript* pause = pauseScriptOf(world);
    if (!pause || pause->isPaused || !pause->pauseMenu || pause->pauseMenu->activeInHierarchy()) return false;
    if (pause->ViewerCam && pause->ViewerCam->activeInHierarchy()) return false;   // the key would close the gallery
    if (fc::backKeyTakenByLayer(world)) return false;   // an advert or a notice would take it; the game waits behind it
    pauseAsked = true;
    return true;
}

void pageFrameRan() { pauseAsked = false; }

}   // namespace frontend
