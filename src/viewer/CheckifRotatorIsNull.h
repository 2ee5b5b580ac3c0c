// Shows the gallery's turn buttons only while a character stands on the turntable.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class SpawnerViewer;

class CheckifRotatorIsNull : public fc::Component {
public:
    fc::Ref<fc::GameObject> leftTurnButton;   // the turn buttons
    fc::Ref<fc::GameObject> rightTurnButton;
    fc::Ref<fc::GameObject> ViewerContainer;   // the object carrying the SpawnerViewer

    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Ref<SpawnerViewer> theScript;   // the SpawnerViewer on ViewerContainer
};
