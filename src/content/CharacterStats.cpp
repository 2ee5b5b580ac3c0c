// Character statistics, one row per pick.
//
// The balance curve. A fight should take a handful of turns whichever pair is chosen, so every
// value grows along the same curve as a character climbs its line:
//
//   form            Health      attacks (punch/kick/energy)   Special   Level   Speed
//   base hero       900-1100    24-36                         160-210   2-3     4-6
//   first form      1300-1450   36-48                         270-320   4       5-7
//   second form     1750-1900   50-62                         400-460   5       6-8
//   third form      2250-2500   66-80                         560-640   6       7-9
//
// Each fused form is stronger than the pair it is made from, and a second form stronger than its
// first. The partner-only heroes sit beside the base heroes (the upgrade partner a little above
// them); the fallback partner is the weakest character of all. A player hit is one attack value
// plus 0..5 and an enemy's normal attack three times its three attacks summed (twice with two
// enemies), so a base hero against a base hero trades about 280 damage a turn each way and falls
// in four or five turns; specials, scaled by mashing, shorten that. Speed stays at or below 9 so
// the partner gauge (90 - 3 x Speed seconds) never fills in under a minute.
//
// Types 1..5 are spread over every form: 1 beats 2, 2 beats 3, 3 beats 1; 4 and 5 beat each other.
// Each line keeps its type through its first and second forms (fire 1, machine 2, gunner 3,
// runner 4, jet 5, hell 3, silver 2) and the third forms take the type of what they absorbed, so
// every type appears among the strongest characters too. Only base heroes and first forms may
// still meet the wizard (be upgraded); second and third forms are final.
#include "content/CharacterStats.h"

#include <array>

namespace content {

namespace {

// clang-format off
constexpr std::array<CharacterStatRow, kCharacterCount> kStats{{
//   pick template                   display name            Health  punch kick energy Special Speed Type Lvl  wizard
    { 0, "Char0",                    "Sparring Drone",        800,    20,   22,   24,   120,    4,   3,   2,  true },
    { 1, "Char1",                    "Ember Jack",           1000,    30,   32,   34,   190,    5,   1,   3,  true },
    { 2, "Char2",                    "Rustbot Rex",          1100,    28,   30,   26,   170,    4,   2,   2,  true },
    { 3, "Char3",                    "Gunner Dart",           950,    32,   28,   36,   200,    5,   3,   3,  true },
    { 4, "Char4",                    "Parker Quick",          900,    34,   36,   24,   180,    6,   4,   3,  true },
    { 5, "Char5",                    "Jet Ironside",         1000,    26,   30,   36,   210,    6,   5,   2,  true },
    { 6, "Char6",                    "Hell Cinder",          1050,    36,   30,   30,   200,    4,   3,   3,  true },
    { 7, "Char7",                    "Silver Thane",          950,    30,   34,   30,   160,    5,   2,   2,  true },
    { 8, "Char8",                    "Fusebright",           1000,    28,   28,   32,   180,    5,   4,   3,  true },
    { 9, "Char9",                    "Old Wizard Orrin",     1050,    32,   30,   36,   220,    6,   5,   3,  true },
    {10, "FireJackChar",             "FireJack",             1350,    44,   42,   46,   300,    6,   1,   4,  true },
    {11, "DogBotPlusChar",           "DogBotPlus",           1450,    40,   42,   36,   280,    5,   2,   4,  true },
    {12, "GundartPlusChar",          "GundartPlus",          1300,    44,   38,   48,   310,    6,   3,   4,  true },
    {13, "parkerPlusChar",           "parkerPlus",           1300,    46,   48,   36,   290,    7,   4,   4,  true },
    {14, "IronJetPlusChar",          "IronJetPlus",          1350,    38,   42,   48,   320,    7,   5,   4,  true },
    {15, "hellManPlusChar",          "hellManPlus",          1400,    48,   42,   40,   310,    5,   3,   4,  true },
    {16, "silverThanksPlusChar",     "silverThanksPlus",     1300,    42,   46,   42,   270,    6,   2,   4,  true },
    {17, "BlackFireJackChar",        "BlackFireJack",        1800,    58,   56,   60,   440,    7,   1,   5,  false},
    {18, "BlackDogBotPlusChar",      "BlackDogBotPlus",      1900,    54,   56,   50,   420,    6,   2,   5,  false},
    {19, "BlackGundartPlusChar",     "BlackGundartPlus",     1750,    58,   52,   62,   450,    7,   3,   5,  false},
    {20, "BlackparkerPlusChar",      "BlackparkerPlus",      1750,    60,   62,   50,   430,    8,   4,   5,  false},
    {21, "BlackIronJetPlusChar",     "BlackIronJetPlus",     1800,    52,   56,   62,   460,    8,   5,   5,  false},
    {22, "BlackhellManPlusChar",     "BlackhellManPlus",     1850,    62,   56,   54,   450,    6,   3,   5,  false},
    {23, "GoldsilverThanksPlusChar", "GoldsilverThanksPlus", 1750,    56,   60,   56,   400,    7,   2,   5,  false},
    {24, "PrimeDogBotChar",          "PrimeDogBot",          2500,    70,   72,   66,   580,    7,   3,   6,  false},
    {25, "CrimsonGundartChar",       "CrimsonGundart",       2300,    74,   68,   80,   620,    8,   5,   6,  false},
    {26, "BigJackChar",              "BigJack",              2450,    76,   72,   74,   600,    7,   1,   6,  false},
    {27, "HellMachineChar",          "HellMachine",          2400,    78,   70,   72,   610,    7,   3,   6,  false},
    {28, "ZedUltraChar",             "ZedUltra",             2300,    72,   78,   70,   600,    9,   1,   6,  false},
    {29, "UltimateParkerChar",       "UltimateParker",       2250,    76,   80,   68,   590,    9,   4,   6,  false},
    {30, "BeliantChar",              "Beliant",              2350,    74,   70,   78,   640,    8,   2,   6,  false},
    {31, "CaptainStarChar",          "CaptainStar",          2400,    68,   72,   80,   630,    8,   5,   6,  false},
    {32, "InsectBotChar",            "InsectBot",            2500,    72,   74,   66,   560,    7,   2,   6,  false},
    {33, "OrbWarriorChar",           "OrbWarrior",           2300,    70,   68,   80,   620,    8,   1,   6,  false},
    {34, "UltraNinjaChar",           "UltraNinja",           2250,    80,   76,   70,   600,    9,   4,   6,  false},
}};
// clang-format on

}   // namespace

const CharacterStatRow& characterStats(int pick) {
    if (pick < 0 || pick >= kCharacterCount) return kStats[0];
    return kStats[static_cast<std::size_t>(pick)];
}

fc::TemplateRef characterTemplate(int pick) {
    if (pick < 0 || pick >= kCharacterCount) return nullptr;
    return fc::Templates::find(kStats[static_cast<std::size_t>(pick)].templateName);
}

}   // namespace content
