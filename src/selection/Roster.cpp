#include "selection/Roster.h"

#include <array>

namespace {

using K = CharacterKind;

// pick, roster name, kind, line, gallery number
constexpr std::array<RosterEntry, 35> kRoster{{
    {0, "fallback partner", K::FallbackPartner, 0, 0},
    {1, "FireJack line", K::Base, 1, 0},
    {2, "DogBot line", K::Base, 2, 0},
    {3, "Gundart line", K::Base, 3, 0},
    {4, "parker line", K::Base, 4, 0},
    {5, "IronJet line", K::Base, 5, 0},
    {6, "hellMan line", K::Base, 6, 0},
    {7, "silverThanks line", K::Base, 7, 0},
    {8, "fusion partner", K::PartnerOnly, 0, 0},
    {9, "upgrade partner", K::PartnerOnly, 0, 0},
    {10, "FireJack", K::Fused, 1, 1},
    {11, "DogBotPlus", K::Fused, 2, 3},
    {12, "GundartPlus", K::Fused, 3, 5},
    {13, "parkerPlus", K::Fused, 4, 7},
    {14, "IronJetPlus", K::Fused, 5, 9},
    {15, "hellManPlus", K::Fused, 6, 11},
    {16, "silverThanksPlus", K::Fused, 7, 13},
    {17, "BlackFireJack", K::Fused, 1, 2},
    {18, "BlackDogBotPlus", K::Fused, 2, 4},
    {19, "BlackGundartPlus", K::Fused, 3, 6},
    {20, "BlackparkerPlus", K::Fused, 4, 8},
    {21, "BlackIronJetPlus", K::Fused, 5, 10},
    {22, "BlackhellManPlus", K::Fused, 6, 12},
    {23, "GoldsilverThanksPlus", K::Fused, 7, 14},
    {24, "PrimeDogBot", K::Fused, 2, 16},
    {25, "CrimsonGundart", K::Fused, 3, 17},
    {26, "BigJack", K::Fused, 1, 15},
    {27, "HellMachine", K::Fused, 5, 19},
    {28, "ZedUltra", K::Fused, 4, 18},
    {29, "UltimateParker", K::Fused, 4, 22},
    {30, "Beliant", K::Fused, 1, 20},
    {31, "CaptainStar", K::Fused, 5, 23},
    {32, "InsectBot", K::Fused, 2, 21},
    {33, "OrbWarrior", K::Fused, 7, 24},
    {34, "UltraNinja", K::Fused, 3, 25},
}};

struct Recipe {
    int mainPick;
    int partnerPick;
    int result;
};

// Base heroes fuse with the fusion partner, the upgrade partner, or (while upgrades are allowed)
// themselves into their first form; a first form fuses with its own base hero or the upgrade
// partner into its second; a few second forms fuse with another base hero into a third.
constexpr std::array<Recipe, 39> kRecipes{{
    {1, 8, 10},  {1, 9, 10},  {2, 8, 11},  {2, 9, 11},  {3, 8, 12},  {3, 9, 12},  {4, 8, 13},  {4, 9, 13},
    {5, 8, 14},  {5, 9, 14},  {6, 8, 15},  {6, 9, 15},  {7, 8, 16},  {7, 9, 16},  {10, 1, 17}, {10, 9, 17},
    {11, 2, 18}, {11, 9, 18}, {12, 3, 19}, {12, 9, 19}, {13, 4, 20}, {13, 9, 20}, {14, 5, 21}, {14, 9, 21},
    {15, 6, 22}, {15, 9, 22}, {16, 7, 23}, {16, 9, 23}, {18, 3, 24}, {19, 5, 25}, {17, 1, 26}, {21, 6, 27},
    {20, 1, 28}, {20, 4, 29}, {17, 7, 30}, {21, 5, 31}, {18, 2, 32}, {16, 1, 33}, {19, 1, 34},
}};

// The first form of base hero k (the pair k + k, allowed only while upgrades are).
constexpr std::array<int, 8> kFirstFormOfBase{0, 10, 11, 12, 13, 14, 15, 16};

// Viewer slots: the 25 fused characters in gallery order, then the seven base heroes.
constexpr std::array<int, 33> kPickOfViewerSlot{0,  10, 17, 11, 18, 12, 19, 13, 20, 14, 21, 15, 22, 16, 23, 26, 24,
                                                25, 28, 27, 30, 32, 29, 31, 33, 34, 1,  2,  3,  4,  5,  6,  7};

}   // namespace

const RosterEntry* Roster::entry(int pick) {
    if (pick < kFirstPick || pick > kLastPick) return nullptr;
    return &kRoster[static_cast<std::size_t>(pick)];
}

int Roster::fusionResult(int mainPick, int partnerPick, bool canBeUpgraded) {
    if (mainPick >= kFirstBasePick && mainPick <= kLastBasePick && partnerPick == mainPick)
        return canBeUpgraded ? kFirstFormOfBase[static_cast<std::size_t>(mainPick)] : 0;
    for (const Recipe& r : kRecipes)
        if (r.mainPick == mainPick && r.partnerPick == partnerPick) return r.result;
    return 0;
}

int Roster::galleryNumberOfPick(int pick) {
    const RosterEntry* e = entry(pick);
    return e ? e->galleryNumber : 0;
}

int Roster::pickOfGalleryNumber(int galleryNumber) {
    if (galleryNumber < 1 || galleryNumber > kGalleryCount) return 0;
    for (const RosterEntry& e : kRoster)
        if (e.galleryNumber == galleryNumber) return e.pick;
    return 0;
}

int Roster::pickOfViewerSlot(int slot) {
    if (slot < 1 || slot > kViewerSlotCount) return 0;
    return kPickOfViewerSlot[static_cast<std::size_t>(slot)];
}

int Roster::viewerSlotOfPick(int pick) {
    for (int slot = 1; slot <= kViewerSlotCount; ++slot)
        if (kPickOfViewerSlot[static_cast<std::size_t>(slot)] == pick) return slot;
    return 0;
}
