// Keyed moments of the special-move clips and the special-move component of each character.
#include "content/FighterAnimation.h"

namespace content {

void addSpecialMoments(fc::AnimatorController& controller, int pick) {}
void addSpecialComponent(fc::GameObject& animatedObject, int pick) {}

}  // namespace content
