// Effect templates. Registered once per program.
#include "content/SceneParts.h"

namespace content {

void registerEffectTemplates() {}

}  // namespace content
