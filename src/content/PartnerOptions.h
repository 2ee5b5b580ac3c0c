// The partner's option screens as the scene builds them, each with its accept and its decline
// button, for whoever answers an offer without knowing how the screens are laid out (the
// autoplayer, tests).
#pragma once
#include <cstddef>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/World.h"

namespace content {

struct PartnerOptionScreen {
    fc::Ref<fc::GameObject> screen;    // shown while the offer is open
    fc::Ref<fc::GameObject> accept;    // takes the partner in
    fc::Ref<fc::GameObject> decline;   // goes on without the partner
};

// The combination attack, the double special and the combination defence, in that order (these
// are their places); empty in a world without the battle's screens.
constexpr std::size_t kAttackOffer = 0, kDoubleSpecialOffer = 1, kDefenceOffer = 2;
[[nodiscard]] std::vector<PartnerOptionScreen> partnerOptionScreens(const fc::World& world);

}   // namespace content
