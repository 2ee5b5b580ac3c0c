#include "selection/DirectBattleStart.h"

#include "platform/GameObject.h"
#include "staging/CameraControl.h"

void DirectBattleStart::beforeFirstFrame() { startSequence(ChooseMission()); }

fc::Sequence DirectBattleStart::ChooseMission() {
    co_await fc::waitSeconds(missionDelay);
    // the battle opens with the intro, whose end starts it
    CameraControl::introCamOn = true;
    CameraControl::camChangeNow = true;
    gameObject().destroy();
}
