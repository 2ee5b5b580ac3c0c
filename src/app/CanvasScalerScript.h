// Records the screen's aspect ratio: a whole-number ratio before the first frame, the true one
// 0.1 s later. Nothing else reads it and the canvas scaler is left as it is.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class CanvasScalerScript : public fc::Component {
public:
    fc::Ref<fc::CanvasScaler> thisCanvas;   // the scaler on the same object, looked up before the first frame
    float ratio = 0;                        // screen width / height
    float width = 0;                        // pixels
    float height = 0;                       // pixels

    static constexpr float kMeasureAfter = 0.1f;   // seconds

    void beforeFirstFrame() override;

private:
    fc::Sequence measureScreen();
};
