// The roster: every playable character by pick number, the fusion recipes, and the two other
// numberings (gallery numbers, which are also the save record's unlock bits, and viewer slots).
// The numberings are only ever converted through these tables, never by arithmetic.
//
//   picks 1..7    base heroes, each heading a line of fused characters
//   picks 8, 9    partner-only heroes: the fusion partner and the upgrade partner
//   picks 10..34  fused characters (gallery numbers 1..25)
//   pick 0        the fallback partner
#pragma once
#include <string_view>

enum class CharacterKind { FallbackPartner, Base, PartnerOnly, Fused };

struct RosterEntry {
    int pick = 0;
    std::string_view name;   // the character's roster name ("FireJack"); lines for base heroes
    CharacterKind kind = CharacterKind::Base;
    int line = 0;            // the base hero (1..7) whose line it belongs to; 0 for none
    int galleryNumber = 0;   // 1..25 for fused characters, 0 otherwise
};

class Roster {
public:
    static constexpr int kFirstPick = 0;
    static constexpr int kLastPick = 34;
    static constexpr int kFirstBasePick = 1;
    static constexpr int kLastBasePick = 7;
    static constexpr int kFirstFusedPick = 10;
    static constexpr int kFusionPartnerPick = 8;
    static constexpr int kUpgradePartnerPick = 9;
    static constexpr int kGalleryCount = 25;
    static constexpr int kViewerSlotCount = 32;

    // The entry of `pick`; none outside 0..34.
    [[nodiscard]] static const RosterEntry* entry(int pick);
    // The fused pick that main hero `mainPick` and partner `partnerPick` make, or 0 when the pair
    // has no recipe. A base hero with itself fuses only while `canBeUpgraded`.
    [[nodiscard]] static int fusionResult(int mainPick, int partnerPick, bool canBeUpgraded);
    // Gallery number of a fused pick (0 for others) and the pick of a gallery number (0 for none).
    [[nodiscard]] static int galleryNumberOfPick(int pick);
    [[nodiscard]] static int pickOfGalleryNumber(int galleryNumber);
    // The pick a viewer slot (1..32) shows, 0 for none; and the slot of a pick (0 for none).
    [[nodiscard]] static int pickOfViewerSlot(int slot);
    [[nodiscard]] static int viewerSlotOfPick(int pick);
};
