// The shared state of hero selection and the pick scan. The screens write the picks and raise
// `updateChar`; on its next frame this component resolves the picks into the character templates
// the spawners instantiate (`mainChar`, `partnerChar`). Fused picks 15 to 34 have no template
// here: a fusion puts the fused template into `mainChar` itself, and the scan leaves it there.
// Every class-wide field lives for the whole run and is never saved.
#pragma once
#include <string>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class CharSpaceScript : public fc::Component {
public:
    // templates by pick number (scene data)
    fc::TemplateRef Char0 = nullptr;   // the fallback partner (partner pick 0 or below)
    fc::TemplateRef Char1 = nullptr;   // base heroes 1..7
    fc::TemplateRef Char2 = nullptr;
    fc::TemplateRef Char3 = nullptr;
    fc::TemplateRef Char4 = nullptr;
    fc::TemplateRef Char5 = nullptr;
    fc::TemplateRef Char6 = nullptr;
    fc::TemplateRef Char7 = nullptr;
    fc::TemplateRef Char8 = nullptr;         // the fusion partner
    fc::TemplateRef Char9 = nullptr;         // the upgrade partner
    fc::TemplateRef Char10 = nullptr;        // FireJack
    fc::TemplateRef Char11 = nullptr;        // DogBotPlus
    fc::TemplateRef Char12 = nullptr;        // GundartPlus
    fc::TemplateRef Char13 = nullptr;        // parkerPlus
    fc::TemplateRef Char14 = nullptr;        // IronJetPlus
    fc::TemplateRef godModeChar = nullptr;   // the test template
    bool charTest = false;                   // while true the main hero is always `godModeChar`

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

    void becameActive() override;
    void frameUpdate() override;

    // The template this component holds for `pick`: picks 0..14, none for any other.
    [[nodiscard]] fc::TemplateRef templateOfPick(int pick) const;

private:
    fc::Sequence scanSequence();
    fc::Sequence unlockCheck();
};
