// The role carrier of a fighter container or a selection-dummy container: whatever character is
// placed inside takes this role. Also counts the characters inside.
#pragma once
#include "platform/Component.h"

class CharStatusScript : public fc::Component {
public:
    int StatusNumber = 0;   // role of the container: 1 hero, 2 partner, 3 enemy, 4 waiting enemy, 5/6 dummies
    int childNumber = 0;    // direct children of the container, refreshed every frame

    void frameUpdate() override;
};
