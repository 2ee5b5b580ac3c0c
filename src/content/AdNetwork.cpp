// The names of the ad network's modes, on their own so the command line and the input log (and
// their fuzzers) can read them without the scene.
#include "content/AdNetwork.h"

namespace content {

std::optional<AdNetworkMode> adNetworkModeNamed(std::string_view name) {
    if (name == "fill") return AdNetworkMode::Fill;
    if (name == "nofill") return AdNetworkMode::NoFill;
    if (name == "error") return AdNetworkMode::Error;
    if (name == "slow") return AdNetworkMode::Slow;
    return std::nullopt;
}

}   // namespace content
