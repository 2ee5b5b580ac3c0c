// The number of re-spins left, as display text.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class TMProSpinAgain : public fc::Component {
public:
    void frameUpdate() override;

private:
    fc::Ref<fc::TextBlock> thisTMP;
};
