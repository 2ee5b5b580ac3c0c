// Tells how each card draw of the win screen ended, once it has: "card: NAME taken" with the
// new main hero's name, or "card: kept the pair".
#pragma once
#include <optional>
#include <string>

#include "platform/Handle.h"
#include "platform/World.h"

class CollectionDraw;

namespace frontend {

class CardDrawWatch {
public:
    // After a frame: the line for a draw that ended in it, if one did.
    std::optional<std::string> afterFrame(fc::World& world);

private:
    fc::Ref<CollectionDraw> draws_[2];
    bool wasOpen_[2] = {false, false};
};

}   // namespace frontend
