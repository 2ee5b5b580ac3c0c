// The partner combination manager on its own with bare screens; or, after useAuthoredScene(), the
// authored battle scene, pressed through its real buttons and tap targets.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "TestWorld.h"
#include "battle/CombinationAttack.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/Animator.h"
#include "platform/Ui.h"

namespace battle_test {

using CA = ::CombinationAttack;
using PT = ::PlayerTurnScript;
using HB = ::HealthBarScript;

constexpr int kSecond = 30;   // frames

inline bool inState(fc::ClassWide<fc::Ref<fc::Animator>>& anim, const char* state) {
    return anim.get() && anim->isInState(state);
}

class CombinationAttack : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        combo = &world->createObject("combo").addComponent<CA>();
        CA::Obj CA::*screens[] = {&CA::comboAttack, &CA::combinationSpecial, &CA::comboDefend};
        for (auto f : screens) {
            fc::GameObject& screen = world->createObject("screen");
            screen.setActive(false);
            combo->*f = &screen;
        }
        combo->player = &world->createObject("player");
        combo->partner = &world->createObject("partner");
        combo->enemy = &world->createObject("enemy");
        combo->shieldPanel = &world->createObject("shield");
        combo->SpPlayerCam = &world->createObject("spCam");
        combo->partnerStillCam = &world->createObject("stillCam");
        world->begin();
        PT::Gamestarted = true;
        PT::playState = PlayState::kPartnerOption;
    }

    // Swaps the bare screens for the authored scene in a fresh world seeded `seed` (class-wide
    // fields back at their start values); `combo` is then the scene's manager.
    void useAuthoredScene(std::uint64_t seed) {
        combo = nullptr;
        world.reset();
        world = frontend::makeGameWorld(seed, false);
        fc::GameObject* manager = world->find("CombinationAttack");
        ASSERT_NE(manager, nullptr);
        combo = manager->getComponent<CA>();
    }

    fc::GameObject& object(std::string_view name) {
        fc::GameObject* o = world->find(name);
        if (!o) {
            ADD_FAILURE() << "the scene has no object named " << name;
            return world->createObject("missing");
        }
        return *o;
    }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    // A person's tap at the centre of the named widget, delivered by the next frame.
    void tapAndStep(std::string_view name) {
        auto* w = object(name).getComponent<fc::Widget>();
        if (!w) {
            ADD_FAILURE() << name << " is not a widget";
            return;
        }
        world->input().queueTap(w->screenCentre());
        frames(1);
    }

    // ---- through the authored scene ----
    // A battle of picks 1, 2 and 3 up to the first press of the player's attack phase.
    void startBattle() {
        useAuthoredScene(5);
        content::requestBattle(*world, {1, 2, 3});
        ASSERT_TRUE(runUntil([] { return PT::Gamestarted && PT::waitForAttack; }, 20 * kSecond));
        if (fc::GameObject* close = world->find("CloseWhatsNewButton"))
            if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible()) tapAndStep("CloseWhatsNewButton");
        frames(1);   // the attack buttons can be pressed from the frame after the press is awaited
    }
    // One punch, then the countdown runs out and the turn is handed over.
    void attackUntilTheHandOver(bool specialFull) {
        tapAndStep("RedButton");
        if (specialFull) HB::playerGauge = HB::kGaugeMax;
        ASSERT_TRUE(runUntil([] { return PT::playState != PlayState::kPlayerAttack; }, 30 * kSecond))
            << "the hand-over";
    }
    // Waits until the named accept button can be pressed (it waits for the partner) and presses it.
    void acceptWhenItLightsUp(const char* button) {
        auto* yes = object(button).getComponent<fc::Button>();
        ASSERT_NE(yes, nullptr);
        EXPECT_FALSE(yes->interactable) << "the partner is not back on stage yet";
        ASSERT_TRUE(runUntil([&] { return yes->interactable; }, 2 * kSecond));
        tapAndStep(button);
    }
    // Taps the named mashing target `taps` times, one tap a frame, while its count runs.
    void mash(const char* target, int taps) {
        ASSERT_TRUE(runUntil([&] { return shown(target) && HB::goMash; }, 20 * kSecond)) << target;
        for (int i = 0; i < taps; ++i) tapAndStep(target);
        ASSERT_TRUE(HB::goMash) << "the taps fell within the five seconds";
    }
    // Whether the partner's character stands in its container.
    bool partnerOnStage() { return object("PartnerCharContainer").getComponentInChildren<PlayerScript>() != nullptr; }

    CA* combo = nullptr;
};

}   // namespace battle_test
