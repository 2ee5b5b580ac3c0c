// Character templates. Registered once per program.
#include "content/SceneParts.h"

namespace content {

void registerCharacterTemplates() {}

}  // namespace content
