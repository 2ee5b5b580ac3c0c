// The picks of hero selection and what follows from them (templates, bonuses, re-spins, pictures),
// read all through the battle. `CharSpaceScript` derives from it and resolves the picks, so
// `CharSpaceScript::charPickNumber` reads the same; a reader elsewhere includes only this. Every
// field lives for the whole run and is never saved.
#pragma once
#include <string>

#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

struct SelectionPicks {
    // picks
    static inline fc::ClassWide<int> charPickNumber{1};      // main hero: 1..7 or 10..34
    static inline fc::ClassWide<int> partnerPickNumber{1};   // partner: 1..9 (0 or below: fallback)
    static inline fc::ClassWide<int> fusionCharNumber{0};    // last pick a fusion lookup offered, 10..34
    static inline fc::ClassWide<int> EnemyTotalNumber{1};    // enemies in the chosen mission, 1 or 2
    static inline fc::ClassWide<int> StageBonus{0};          // re-spins a won mission grants
    // templates chosen for the selection stage and the battle
    static inline fc::ClassWide<fc::TemplateRef> mainChar{nullptr};
    static inline fc::ClassWide<fc::TemplateRef> partnerChar{nullptr};
    // the second enemy's instance, published by its spawner
    static inline fc::ClassWide<fc::Ref<fc::GameObject>> enemy2Char{};
    static inline fc::ClassWide<bool> updateChar{false};      // request: resolve the current picks
    static inline fc::ClassWide<bool> continuedGame{false};   // keep the pair for the next battle
    static inline fc::ClassWide<bool> canBeUpgraded{true};    // the main hero may still be upgraded
    // re-spins, adverts, tutorial
    static inline fc::ClassWide<int> restartSpin{3};         // partner re-spins left
    static inline fc::ClassWide<int> commercialWatched{0};   // rewarded videos completed this run
    static inline fc::ClassWide<int> rewardedAdStatus{0};    // 1 while a rewarded video is ready
    static inline fc::ClassWide<bool> playFirst{true};       // the next battle shows the tutorial
    // bonuses, added by their readers as they stand
    static inline fc::ClassWide<float> mergeBonusAttack{0};   // to each of the three attack values
    static inline fc::ClassWide<float> bonusSpeed{0};         // to the special-gauge rate
    static inline fc::ClassWide<float> bonusHealth{0};        // to the full health
    static inline fc::ClassWide<float> bonusSpecial{0};       // to the special damage
    // pictures by role (picture names; empty: none)
    static inline fc::ClassWide<std::string> char1Icon{};   // role 1 (and role 5)
    static inline fc::ClassWide<std::string> char2Icon{};
    static inline fc::ClassWide<std::string> char3Icon{};
    static inline fc::ClassWide<std::string> char4Icon{};
    static inline fc::ClassWide<std::string> char1Card{};   // card picture of the role-5 dummy
    static inline fc::ClassWide<std::string> char2Main{};   // large portrait of role 2
    static inline fc::ClassWide<std::string> char4Main{};   // large portrait of role 4
};
