// Keyed moments of the battle clips.
#include "content/FighterAnimation.h"

namespace content {

void addBattleMoments(fc::AnimatorController& controller, int pick) {}

}  // namespace content
