// Puts the second enemy's portrait on an assist screen when it is shown.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class AssistEnemyScreen : public fc::Component {
public:
    fc::Ref<fc::GameObject> Aw;   // object with the portrait image

    void becameActive() override;

private:
    fc::Ref<fc::Image> TheIm;
};
