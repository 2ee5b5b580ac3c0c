#include "app/TurnOffPostProcessing.h"

#include "platform/Operations.h"

void TurnOffPostProcessing::becameActive() {
    turnOffButton->setActive(true);
    turnOnButton->setActive(false);
}

void TurnOffPostProcessing::TurnOffPostProcessingLayer() {
    turnOffButton->setActive(false);
    turnOnButton->setActive(true);
    switchCameras(false);
}

void TurnOffPostProcessing::TurnOnPostProcessingLayer() {
    turnOffButton->setActive(true);
    turnOnButton->setActive(false);
    switchCameras(true);
}

void TurnOffPostProcessing::switchCameras(bool postProcessing) {
    // Only one camera is switched on at a time, so the switched-off ones are searched too:
    // otherwise the next cut would bring post-processing back. A child with no settings at all
    // is skipped.
    for (fc::GameObject* child : cameraFolder->children()) {
        firstActiveGameObject = child;
        fc::CameraRenderSettings* settings = child->getComponentInChildren<fc::CameraRenderSettings>(true);
        if (!settings) continue;
        TestChange = settings;
        settings->postProcessing = postProcessing;
    }
}

void TurnOffPostProcessing::addOperations() {
    fc::addOperations<TurnOffPostProcessing>({
        {"TurnOffPostProcessingLayer", &TurnOffPostProcessing::TurnOffPostProcessingLayer},
        {"TurnOnPostProcessingLayer", &TurnOffPostProcessing::TurnOnPostProcessingLayer},
    });
}
