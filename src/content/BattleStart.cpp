#include "content/BattleStart.h"

namespace content {

void requestBattle(const std::vector<int>& picks) {}

}  // namespace content
