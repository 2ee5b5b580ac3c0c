// The missions the mission pages offer, in page order, for the runners (the balance report plays
// every team against each of them).
#pragma once
#include <vector>

namespace content {

struct MissionSummary {
    int enemy1;   // pick numbers
    int enemy2;   // -1: a one-enemy mission
    const char* stageName;
    int bonus;   // re-spins a win grants
};

[[nodiscard]] std::vector<MissionSummary> missionSummaries();

}   // namespace content
