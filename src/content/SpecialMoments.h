// The authored shape of the special moves: which special-move member each character carries and
// which keyed moments its "Special" clip carries, where. Shared by the clip builder, the
// character rigs and the tests that check them.
#pragma once
#include <vector>

namespace content {

struct SpecialCue {
    float at;   // fraction of the "Special" clip's length, 0..1
    const char* operation;
};

// One style of special move per member class.
enum class SpecialMember {
    Plain,
    Gore,
    Hell,
    Parker,
    Thanks,
    N3,
    Ginga,
    Orb,
    InsectBot,
    Iron,
    Zedd,
    FJ,
    XJ,
    Prime,
    GunDart,
    CG
};

[[nodiscard]] SpecialMember specialMember(int pick);
[[nodiscard]] const char* specialMemberName(SpecialMember member);
// The partner-only heroes carry the assist beside their special; Beliant carries two extra auras.
[[nodiscard]] bool carriesAssist(int pick);
[[nodiscard]] bool carriesExtraAuras(int pick);
// Whether that fist of character `pick` throws the energy attacks' ball with the plain arm
// spawner (the special's own arms throw from the others).
[[nodiscard]] bool throwsPlainBall(int pick, bool left);
// Every cue of character `pick`'s clip, in clip order.
[[nodiscard]] std::vector<SpecialCue> specialCues(int pick);

// The shortest "Special" clip the cues are laid out for, seconds; a shorter authored clip is
// lengthened to it so that every cue stays at least a few frames from its neighbours.
inline constexpr float kShortestSpecialClip = 3.0f;

}   // namespace content
