// On a mashing screen's counter: a freshly opened mashing screen starts counting from nothing.
#pragma once
#include "platform/Component.h"

class PercentageTextScript : public fc::Component {
public:
    void becameActive() override;
};
