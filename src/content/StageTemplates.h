// The names the stage templates are registered under.
#pragma once
#include <array>

namespace content {

inline constexpr std::array<const char*, 3> kStageTemplateNames{"StageArena", "StageRooftop", "StageVolcano"};

}   // namespace content
