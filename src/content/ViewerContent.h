// The gallery's templates by name: the rotator the turntable shows characters on, and the stage
// the main-hero screen puts in the gallery by default (its `ViewerDefaultStage`).
#pragma once

namespace content {

inline constexpr const char* kViewerRotatorTemplate = "ViewerRotator";
inline constexpr const char* kViewerDefaultStage = "ViewerStage";

}   // namespace content
