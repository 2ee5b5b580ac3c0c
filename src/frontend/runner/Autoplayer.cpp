#include "frontend/runner/Autoplayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace frontend {
namespace {

template <typename T>
T* findComponent(fc::World& world) {
    for (fc::GameObject* r : world.roots())
        if (T* t = r->getComponentInChildren<T>(true)) return t;
    return nullptr;
}

bool shown(const fc::Ref<fc::GameObject>& o) { return o.get() && o.get()->activeInHierarchy(); }

bool within(const fc::Widget& w, const fc::Ref<fc::GameObject>& o) {
    const fc::GameObject* root = o.get();
    return root && (&w.gameObject() == root || w.gameObject().isDescendantOf(*root));
}

bool nameHas(const fc::GameObject& o, std::initializer_list<const char*> words) {
    std::string n = o.name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* w : words)
        if (n.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

bool Autoplayer::react() {
    if (wait_ < 0) wait_ = random_.range(skill_.reactionMin, skill_.reactionMax + 1);
    if (wait_ > 0) {
        wait_--;
        return false;
    }
    return true;
}

std::optional<fc::InputEvent> Autoplayer::tapOn(const fc::Widget& w) {
    presses_++;
    wait_ = -1;   // the next decision waits for a fresh reaction
    // A finger lands near the centre, not on one exact pixel.
    const fc::Vec2 c = w.screenCentre();
    const fc::Vec2 half = w.screenSize() * 0.3f;
    const fc::Vec2 p(c.x + random_.rangeFloat(-half.x, half.x), c.y + random_.rangeFloat(-half.y, half.y));
    return fc::InputEvent{fc::InputKind::Tap, p};
}

std::optional<fc::InputEvent> Autoplayer::decide(fc::World& world) {
    fc::tappableWidgets(world, candidates_);
    const std::vector<fc::TapCandidate>& candidates = candidates_;
    std::uint64_t screen = 1469598103934665603ull;
    for (const auto& c : candidates) screen = (screen ^ c.widget->slotIndex()) * 1099511628211ull;
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        wait_ = -1;
        shieldDecision_ = -1;
    }
    if (candidates.empty()) return std::nullopt;

    // The screens' components are looked up once; they live as long as the scene.
    if (!turn_) turn_ = fc::Ref<PlayerTurnScript>(findComponent<PlayerTurnScript>(world));
    if (!shield_) shield_ = fc::Ref<ShieldPrepareScript>(findComponent<ShieldPrepareScript>(world));
    if (!special_) special_ = fc::Ref<ShieldSpecial>(findComponent<ShieldSpecial>(world));
    PlayerTurnScript* turn = turn_.get();
    ShieldPrepareScript* shield = shield_.get();
    ShieldSpecial* special = special_.get();

    // Shields: a person taps when the halves meet and the blue shield shows.
    for (const auto& c : candidates) {
        const bool normal = shield && within(*c.widget, shield->screenTouchPanel);
        const bool strike = special && within(*c.widget, special->screenTouchPanel);
        if (!normal && !strike) continue;
        const bool windowOpen = normal ? shown(shield->BlueShield) : shown(special->BlueShield);
        if (!windowOpen) return std::nullopt;   // too early: wait for the shields to meet
        if (shieldDecision_ < 0) shieldDecision_ = random_.value() < skill_.shieldSuccess ? 1 : 0;
        if (shieldDecision_ == 0) return std::nullopt;
        // Shields are about timing: react faster than to anything else.
        if (wait_ < 0) wait_ = random_.range(1, 4);
        if (wait_ > 0) {
            wait_--;
            return std::nullopt;
        }
        return tapOn(*c.widget);
    }

    // Partner options: decide once per offer; an accept button that is not pressable yet is
    // waited for, as a person waits for it to light up.
    if (turn) {
        bool offerShown = false;
        for (const fc::Ref<fc::GameObject>* screenRef : {&turn->assistAttack, &turn->assistSpecial, &turn->assistDefense}) {
            if (!shown(*screenRef)) continue;
            offerShown = true;
            if (partnerDecision_ < 0) partnerDecision_ = random_.value() < skill_.acceptPartner ? 1 : 0;
            fc::Widget* pick = nullptr;
            for (const auto& c : candidates) {
                if (!within(*c.widget, *screenRef)) continue;
                const bool isDecline = nameHas(c.widget->gameObject(), {"decline"});
                if (isDecline == (partnerDecision_ == 0)) pick = c.widget;
            }
            if (!pick) return std::nullopt;
            if (!react()) return std::nullopt;
            return tapOn(*pick);
        }
        if (!offerShown) partnerDecision_ = -1;
    }

    // Mashing: any other tap target on screen is tapped as fast as a person can.
    for (const auto& c : candidates) {
        if (!dynamic_cast<fc::TapTarget*>(c.widget)) continue;
        if (mashWait_ > 0) {
            mashWait_--;
            return std::nullopt;
        }
        mashWait_ = random_.range(skill_.mashMin, skill_.mashMax + 1);
        return tapOn(*c.widget);
    }

    if (auto draw = decideCardDraw(world)) return draw;

    // Attack buttons: combo mark on the last button first, then a cued button, else any.
    if (turn) {
        struct Choice {
            fc::Ref<fc::GameObject> button, cue, combo;
        };
        const Choice choices[] = {{turn->Redon, turn->punchingCueImage, turn->punchingComboImage},
                                  {turn->Greon, turn->kickingCueImage, turn->kickingComboImage},
                                  {turn->Yellon, turn->energyCueImage, turn->energyComboImage}};
        std::vector<fc::Button*> live, cued, combo;
        for (const Choice& ch : choices) {
            fc::GameObject* o = ch.button.get();
            auto* b = o ? o->getComponent<fc::Button>() : nullptr;
            if (!b || !b->interactable || !b->isVisible()) continue;
            live.push_back(b);
            if (shown(ch.cue)) cued.push_back(b);
            if (shown(ch.combo)) combo.push_back(b);
        }
        if (!live.empty()) {
            if (!react()) return std::nullopt;
            fc::Button* pick = nullptr;
            if (random_.value() < skill_.cueAccuracy) {
                for (fc::Button* b : combo)
                    if (lastAttack_.get() == b) pick = b;
                if (!pick && !combo.empty()) pick = combo[static_cast<std::size_t>(random_.range(0, static_cast<int>(combo.size())))];
                if (!pick && !cued.empty()) pick = cued[static_cast<std::size_t>(random_.range(0, static_cast<int>(cued.size())))];
            }
            if (!pick) pick = live[static_cast<std::size_t>(random_.range(0, static_cast<int>(live.size())))];
            lastAttack_ = fc::Ref<fc::Button>(pick);
            return tapOn(*pick);
        }
    }
    return std::nullopt;
}

}  // namespace frontend
