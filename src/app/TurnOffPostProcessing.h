// The switch that turns the cameras' post-processing off and on, with the two buttons that show
// which way it goes next. Not saved: each launch starts as the scene sets the cameras.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Render.h"

class TurnOffPostProcessing : public fc::Component {
public:
    fc::Ref<fc::GameObject> cameraFolder;            // its direct children hold the game's cameras
    fc::Ref<fc::GameObject> firstActiveGameObject;   // the child visited last by a switch pass
    fc::Ref<fc::CameraRenderSettings> TestChange;    // the settings changed last by a switch pass
    fc::Ref<fc::GameObject> turnOnButton;
    fc::Ref<fc::GameObject> turnOffButton;

    void becameActive() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void TurnOffPostProcessingLayer();
    void TurnOnPostProcessingLayer();

private:
    void switchCameras(bool postProcessing);
};
