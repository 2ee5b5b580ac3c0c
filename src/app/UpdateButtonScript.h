// A notice button: opens its notice panel.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class UpdateButtonScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> notification1;   // the notice panel

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void closeButton();
};
