// Puts the partner's portrait on an assist screen when it is shown; when it goes, the main hero
// and the enemy move at full speed again.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class AssistScreenImage : public fc::Component {
public:
    fc::Ref<fc::GameObject> Aw;   // object with the portrait image

    void becameActive() override;
    void becameInactive() override;

private:
    fc::Ref<fc::Image> TheIm;
};
