#include "app/CanvasScalerScript.h"

#include "platform/World.h"

void CanvasScalerScript::beforeFirstFrame() {
    thisCanvas = getComponent<fc::CanvasScaler>();
    // a first guess in whole numbers; the true quotient follows shortly
    ratio = static_cast<float>(world().screenWidth() / world().screenHeight());   // NOLINT(bugprone-integer-division)
    startSequence(measureScreen());
}

fc::Sequence CanvasScalerScript::measureScreen() {
    co_await fc::waitSeconds(kMeasureAfter);
    width = static_cast<float>(world().screenWidth());
    height = static_cast<float>(world().screenHeight());
    ratio = width / height;
}
