// A layer over every canvas that is drawn by something other than the world's widgets (the
// built-in ad network's full-screen advert). While it is up it takes every pointer event and the
// back key, and only its own controls (the advert's close button) act on them: nothing of the game
// beneath it does. The world offers it the input first (World::addScreenCover).
#pragma once
#include "platform/Input.h"

namespace fc {

class ScreenCover {
public:
    virtual ~ScreenCover() = default;
    [[nodiscard]] virtual bool isCoveringScreen() const = 0;
    virtual void takePointerEvent(const InputEvent& event) = 0;
    virtual void takeBackKey() = 0;
};

}   // namespace fc
