// The fusion recipes, the gallery numbers and the viewer slots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "selection/Roster.h"

namespace {

// One fused pick with the ordered pairs that give it: {10, {{1, 8}, {1, 9}}} reads as main 1 with
// partner 8 or 9. Order matters, since 8 + 1 is in no row and must therefore give 0.
struct RecipeRow {
    int result;
    std::vector<std::pair<int, int>> madeFrom;   // main hero + partner; base hero with itself apart
};

// Every fused character and every pair that makes it.
const std::vector<RecipeRow> kFusions{
    {10, {{1, 8}, {1, 9}}},   {11, {{2, 8}, {2, 9}}},   {12, {{3, 8}, {3, 9}}},   {13, {{4, 8}, {4, 9}}},
    {14, {{5, 8}, {5, 9}}},   {15, {{6, 8}, {6, 9}}},   {16, {{7, 8}, {7, 9}}},   {17, {{10, 1}, {10, 9}}},
    {18, {{11, 2}, {11, 9}}}, {19, {{12, 3}, {12, 9}}}, {20, {{13, 4}, {13, 9}}}, {21, {{14, 5}, {14, 9}}},
    {22, {{15, 6}, {15, 9}}}, {23, {{16, 7}, {16, 9}}}, {24, {{18, 3}}},          {25, {{19, 5}}},
    {26, {{17, 1}}},          {27, {{21, 6}}},          {28, {{20, 1}}},          {29, {{20, 4}}},
    {30, {{17, 7}}},          {31, {{21, 5}}},          {32, {{18, 2}}},          {33, {{16, 1}}},
    {34, {{19, 1}}},
};

}   // namespace

TEST(Roster, EveryFusedCharacterIsMadeFromItsPairsWhateverTheUpgradePermission) {
    // Results run from 10 to 34, one row per fused pick, so a row lost from the table stops the
    // test here.
    ASSERT_EQ(kFusions.size(), 25u);
    for (const RecipeRow& row : kFusions) {
        for (auto [mainPick, partnerPick] : row.madeFrom) {
            SCOPED_TRACE(std::to_string(mainPick) + "+" + std::to_string(partnerPick));
            EXPECT_EQ(Roster::fusionResult(mainPick, partnerPick, true), row.result);
            EXPECT_EQ(Roster::fusionResult(mainPick, partnerPick, false), row.result);
        }
    }
}

TEST(Roster, NoOtherPairFuses) {
    std::set<std::pair<int, int>> recipes;
    for (const RecipeRow& row : kFusions)
        for (auto pair : row.madeFrom) recipes.insert(pair);
    // The sweep goes one past the pick range at both ends, so -1 and 35, which have no roster
    // entry, must also answer 0.
    for (int mainPick = -1; mainPick <= 35; ++mainPick) {
        for (int partnerPick = -1; partnerPick <= 35; ++partnerPick) {
            if (recipes.count({mainPick, partnerPick})) continue;
            // Picks 1 to 7 do fuse with themselves while the flag is true, so they are left out; 8
            // + 8 and 9 + 9 stay in and must give 0.
            if (mainPick == partnerPick && mainPick >= 1 && mainPick <= 7) continue;
            SCOPED_TRACE(std::to_string(mainPick) + "+" + std::to_string(partnerPick));
            EXPECT_EQ(Roster::fusionResult(mainPick, partnerPick, true), 0);
        }
    }
}

TEST(Roster, ABaseHeroFusesWithItselfOnlyWhileItCanBeUpgraded) {
    for (int hero = 1; hero <= 7; ++hero) {
        SCOPED_TRACE(hero);
        // Hero 1 gives 10 and hero 7 gives 16, the same results as their pairs with partners 8 and
        // 9.
        EXPECT_EQ(Roster::fusionResult(hero, hero, true), 9 + hero);
        EXPECT_EQ(Roster::fusionResult(hero, hero, false), 0);
    }
    // A fused character with itself never fuses.
    EXPECT_EQ(Roster::fusionResult(10, 10, true), 0);
}

TEST(Roster, GalleryNumbersFollowTheGalleryOrder) {
    // Indexed by gallery number, with index 0 as a filler the loop skips. Number 2 is pick 17, not
    // 11, so the two lookups need a real mapping and must undo each other.
    const int pickOfGallery[26] = {0,  10, 17, 11, 18, 12, 19, 13, 20, 14, 21, 15, 22,
                                   16, 23, 26, 24, 25, 28, 27, 30, 32, 29, 31, 33, 34};
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Roster::pickOfGalleryNumber(n), pickOfGallery[n]);
        EXPECT_EQ(Roster::galleryNumberOfPick(pickOfGallery[n]), n);
    }
    EXPECT_EQ(Roster::pickOfGalleryNumber(0), 0) << "bit 0 belongs to no character";
    EXPECT_EQ(Roster::pickOfGalleryNumber(26), 0);
    for (int pick = 0; pick <= 9; ++pick) EXPECT_EQ(Roster::galleryNumberOfPick(pick), 0) << pick;
}

TEST(Roster, KindsFollowThePickRanges) {
    EXPECT_EQ(Roster::entry(0)->kind, CharacterKind::FallbackPartner);
    for (int pick = 1; pick <= 7; ++pick) EXPECT_EQ(Roster::entry(pick)->kind, CharacterKind::Base) << pick;
    EXPECT_EQ(Roster::entry(8)->kind, CharacterKind::PartnerOnly);
    EXPECT_EQ(Roster::entry(9)->kind, CharacterKind::PartnerOnly);
    for (int pick = 10; pick <= 34; ++pick) EXPECT_EQ(Roster::entry(pick)->kind, CharacterKind::Fused) << pick;
    // Valid picks are 0 to 34; outside them entry returns null, so a caller with an unchecked pick
    // must test the pointer first.
    EXPECT_EQ(Roster::entry(35), nullptr);
    EXPECT_EQ(Roster::entry(-1), nullptr);
    EXPECT_EQ(Roster::entry(26)->name, "BigJack");
}

TEST(Roster, ViewerSlotsShowDistinctCharactersAndFindTheirWayBack) {
    std::set<int> shown;
    for (int slot = 1; slot <= Roster::kViewerSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const int pick = Roster::pickOfViewerSlot(slot);
        ASSERT_NE(Roster::entry(pick), nullptr);
        EXPECT_NE(pick, 0);
        // insert reports false for a pick already in the set. Two slots with one character would
        // also leave the reverse lookup below without a single answer.
        EXPECT_TRUE(shown.insert(pick).second) << "pick " << pick << " shown twice";
        EXPECT_EQ(Roster::viewerSlotOfPick(pick), slot);
    }
    // Slots count from 1; pick 0 can mean "no such slot" because the loop above rules it out for
    // real slots.
    EXPECT_EQ(Roster::pickOfViewerSlot(0), 0);
    EXPECT_EQ(Roster::pickOfViewerSlot(Roster::kViewerSlotCount + 1), 0);
}
