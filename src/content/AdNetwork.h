// The scene's built-in ad network and the ways it can answer in a run: the seeded mix of fills
// and failures of a working network, or every load filled, none filled, a failing network, or
// answers that take seconds.
#pragma once
#include <optional>
#include <string_view>

#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"

namespace content {

enum class AdNetworkMode { Mixed, Fill, NoFill, Error, Slow };

// "fill", "nofill", "error", "slow"; empty for any other name.
[[nodiscard]] std::optional<AdNetworkMode> adNetworkModeNamed(std::string_view name);

// How the network answers in `mode`. With `closedByPlayer` a shown advert stays up until the
// player closes it; otherwise it closes itself once it has played.
[[nodiscard]] fc::AdNetworkBehaviour adNetworkBehaviour(AdNetworkMode mode, bool closedByPlayer);

// The network behind the scene's ad manager; null (a content fault) when the scene has none.
[[nodiscard]] fc::SimulatedAdNetwork* sceneAdNetwork(fc::World& world);

// Gives the scene's network the behaviour of `mode`; call it before the world begins, so the
// very first requests see it.
void useAdNetwork(fc::World& world, AdNetworkMode mode, bool closedByPlayer);

}   // namespace content
