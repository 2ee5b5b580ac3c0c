// Stage templates. Registered once per program.
#include "content/SceneParts.h"

namespace content {

void registerStageTemplates() {}

}  // namespace content
