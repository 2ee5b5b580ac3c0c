// On the panel of direct hero choices: the collection button stays out of the way while it shows.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class ChoosingHeroPanelScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> collectionButton;

    // lifecycle
    void becameActive() override { collectionButton->setActive(false); }
};
