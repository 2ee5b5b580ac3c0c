// The special move of the iron line (only the gun requests so far; the special-move component
// itself is built with the other specials).
#pragma once
#include "platform/Component.h"

class IronSpecial : public fc::Component {
public:
    bool leftGun = false;    // request: one double shot from the left gun attachment
    bool rightGun = false;   // request: one double shot from the right gun attachment
};
