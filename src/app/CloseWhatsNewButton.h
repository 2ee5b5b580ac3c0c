// Closes the notice panel that tells what is new in this version.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class CloseWhatsNewButton : public fc::Component {
public:
    fc::Ref<fc::GameObject> NewNotif;   // the what's-new panel

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void closeThisMap();
};
