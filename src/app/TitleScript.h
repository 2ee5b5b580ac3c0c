// The start-up sequence: after launch it brings the background chambers, the selection screens,
// the main canvas and the selection canvas up in a fixed order over five seconds, then removes
// its own object. It runs once per launch.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

class TitleScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> selectionObject;    // root of the selection screens, inactive at launch
    fc::Ref<fc::GameObject> selectionCanvas;    // canvas of the selection screens, inactive at launch
    fc::Ref<fc::GameObject> mainCanvas;         // the main canvas, inactive at launch
    fc::Ref<fc::GameObject> chamberContainer;   // the background chambers, inactive at launch
    fc::Ref<fc::GameObject> selectionCam;       // the selection camera; left alone

    // seconds of scaled time between the steps
    static constexpr float kChambersAfter = 1.0f;
    static constexpr float kSelectionAfter = 1.0f;
    static constexpr float kSelectionSettles = 2.0f;
    static constexpr float kMainCanvasAfter = 1.0f;

    void created() override;

private:
    fc::Sequence LoadStarter();
};
