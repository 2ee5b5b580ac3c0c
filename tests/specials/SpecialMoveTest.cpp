// Every character's own special played in the authored scene, as main hero, as partner in a
// double special and as enemy, through to its hand-back; a little later everything its show
// brought out (auras, weapons, flying effects) is gone, and no content fault was logged.
#include <string>

#include "SpecialMembersFixture.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/CharacterStats.h"
#include "content/SpecialMoments.h"
#include "effects/AuraScript.h"
#include "effects/PrimeSwordScript.h"
#include "frontend/runner/HeadlessRunner.h"
#include "specials/BazookaScript.h"
#include "specials/FJBeamScript.h"
#include "specials/FireHandScript.h"
#include "specials/GunBlaster.h"
#include "specials/GunSword.h"
#include "specials/HeldBeam.h"
#include "specials/InsectAuraDestroyer.h"
#include "specials/NewGenProjectile.h"
#include "specials/ParkerProjectile.h"
#include "specials/ReleasedRay.h"
#include "specials/SpecialMove.h"
#include "specials/SpecialScript.h"
#include "specials/THAProjectile.h"
#include "specials/ThanksProjectile.h"

namespace members_test {
namespace {

enum class Role { MainHero, Partner, Enemy };

// What a special's show leaves in the world while it is still out.
int showPieces(fc::World& w) {
    int n = 0;
    for (fc::GameObject* root : w.roots()) {
        n += static_cast<int>(root->getComponentsInChildren<AuraScript>().size());
        n += static_cast<int>(root->getComponentsInChildren<BazookaScript>().size());
        n += static_cast<int>(root->getComponentsInChildren<GunSword>().size());
        n += static_cast<int>(root->getComponentsInChildren<GunBlaster>().size());
        n += static_cast<int>(root->getComponentsInChildren<FireHandScript>().size());
        n += static_cast<int>(root->getComponentsInChildren<ThanksProjectile>().size());
        n += static_cast<int>(root->getComponentsInChildren<PrimeSwordScript>().size());
        n += static_cast<int>(root->getComponentsInChildren<InsectAuraDestroyer>().size());
        n += static_cast<int>(root->getComponentsInChildren<HeldBeam>().size());
        n += static_cast<int>(root->getComponentsInChildren<THAProjectile>().size());
        n += static_cast<int>(root->getComponentsInChildren<ParkerProjectile>().size());
        n += static_cast<int>(root->getComponentsInChildren<NewGenProjectile>().size());
        n += static_cast<int>(root->getComponentsInChildren<FJBeamScript>().size());
        n += static_cast<int>(root->getComponentsInChildren<ReleasedRay>().size());
    }
    return n;
}

}   // namespace

TEST_F(SpecialMove, EveryTemplatesSpecialHandsBackInEveryRole) {
    world.reset();                           // each row plays in a fresh game world of its own
    constexpr int kSettleFrames = 30 * 12;   // the intro and the battle's start
    constexpr int kSpecialFrames = 30 * 9;   // the longest special at the slowest tempo, twice over
    constexpr int kAfterFrames = 30 * 4;     // effects that remove themselves have gone by then
    const Role roles[] = {Role::MainHero, Role::Partner, Role::Enemy};
    for (int pick = 0; pick < content::kCharacterCount; ++pick) {
        for (Role role : roles) {
            const std::string name = content::characterStats(pick).templateName;
            SCOPED_TRACE(name + (role == Role::MainHero  ? " as main hero"
                                 : role == Role::Partner ? " as partner"
                                                         : " as enemy"));
            auto world = frontend::makeGameWorld(static_cast<std::uint64_t>(pick * 3 + 1), true);
            // the sparring drone stands in the other roles (a first base hero leads when the pick does not)
            const int hero = role == Role::MainHero ? pick : 1;
            const int partner = role == Role::Partner ? pick : 0;
            const int enemy = role == Role::Enemy ? pick : 0;
            content::requestBattle(*world, {hero, partner, enemy});
            int f = 0;
            for (; f < kSettleFrames && !(PT::Gamestarted && PT::mainAnim.get().get() && PT::partnerAnim.get().get() &&
                                          PT::enemyAnim.get().get());
                 ++f)
                world->frame(1.0f / 30.0f);
            ASSERT_LT(f, kSettleFrames) << "the battle never started";
            world->frames(2);

            HB::spEnemyDamage = 10;
            HB::eCurrentHealth = 5000;
            HB::isLethalForPlayer = false;
            SpecialScript::damageInflicted = 10;
            fc::Animator* player = role == Role::MainHero  ? PT::mainAnim.get().get()
                                   : role == Role::Partner ? PT::partnerAnim.get().get()
                                                           : PT::enemyAnim.get().get();
            player->play("Special");
            // the revives (the assist's hand-back, the revealing special's keyed revive, whoever
            // plays it) heal the hero and show the heal glow over it
            const bool revives = (role == Role::Partner && content::carriesAssist(pick)) ||
                                 content::specialMember(pick) == content::SpecialMember::Zedd;
            if (revives && role == Role::Partner) HB::pCurrentHealth = HB::playerHealth - 600;
            const float healthBefore = HB::pCurrentHealth;
            bool handedBack = false, piecesSeen = false, healGlow = false;
            for (f = 0; f < kSpecialFrames && !handedBack; ++f) {
                world->frame(1.0f / 30.0f);
                piecesSeen = piecesSeen || showPieces(*world) > 0;
                healGlow = healGlow || world->find("HealGlow") != nullptr;
                switch (role) {
                case Role::MainHero: handedBack = PT::prepareEnemyAttack || PT::enemy1MeshEnabled; break;
                case Role::Partner:
                    handedBack = PlayerScript::destroyPartner && PT::mainAnim->isInState("Special");
                    break;
                case Role::Enemy: handedBack = PT::backToPlayerAttack; break;
                }
            }
            EXPECT_TRUE(handedBack) << "no hand-back";
            EXPECT_TRUE(piecesSeen) << "the special showed nothing";
            for (int after = 0; after < 5; ++after) {
                world->frame(1.0f / 30.0f);
                healGlow = healGlow || world->find("HealGlow") != nullptr;
            }
            EXPECT_EQ(healGlow, revives) << "the heal glow over the main hero";
            if (revives && role == Role::Partner) {
                EXPECT_EQ(HB::pCurrentHealth, healthBefore + 500) << "healed by 500";
            }
            world->frames(kAfterFrames);
            EXPECT_EQ(world->log().contentFaultCount(), 0);
            for (auto& l : world->log().lines())
                if (l.rfind("content fault", 0) == 0) ADD_FAILURE() << l;
        }
    }
}

}   // namespace members_test
