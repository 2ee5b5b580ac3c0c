// The authored shape of the plain special move: which keyed moments each character's "Special"
// clip carries and where. Shared by the clip builder and the tests that check the clips.
#pragma once
#include <vector>

namespace content {

struct SpecialCue {
    float at;              // fraction of the "Special" clip's length, 0..1
    const char* operation;
};

enum class SpecialStyle { Beam, Strike, Burst };

[[nodiscard]] SpecialStyle specialStyle(int pick);
[[nodiscard]] const std::vector<SpecialCue>& specialCues(SpecialStyle style);

// The shortest "Special" clip the cues are laid out for, seconds; a shorter authored clip is
// lengthened to it so that every cue stays at least a few frames from its neighbours.
inline constexpr float kShortestSpecialClip = 3.0f;

}  // namespace content
