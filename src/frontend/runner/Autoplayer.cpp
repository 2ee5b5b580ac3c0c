#include "frontend/runner/Autoplayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "selection/CharSpaceScript.h"
#include "selection/PartnerSelectionScript.h"
#include "selection/Roster.h"

namespace frontend {

AutoplaySkill AutoplaySkill::at(float skill) {
    AutoplaySkill s;
    auto lerp = [skill](float weak, float strong) { return weak + (strong - weak) * skill; };
    s.shieldSuccess = lerp(0.3f, 0.95f);
    s.cueAccuracy = lerp(0.45f, 0.99f);
    s.reactionMin = static_cast<int>(lerp(14, 3) + 0.5f);
    s.reactionMax = static_cast<int>(lerp(26, 7) + 0.5f);
    s.mashMin = static_cast<int>(lerp(4, 2) + 0.5f);
    s.mashMax = static_cast<int>(lerp(7, 3) + 0.5f);
    return s;
}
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
        screenDecision_ = -1;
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
    return screens_ ? decideScreens(world) : std::nullopt;
}

fc::Widget* Autoplayer::shownButton(const char* name) const {
    for (const auto& c : candidates_)
        if (c.widget->gameObject().name == name) return c.widget;
    return nullptr;
}

std::optional<fc::InputEvent> Autoplayer::decideScreens(fc::World& world) {
    // Buttons that simply lead on, in the order a person meets them.
    for (const char* next : {"CloseWhatsNewButton", "GoFightButton", "PartnerSelectionButton", "EnemySelectionButton",
                             "playAgainButton"}) {
        if (fc::Widget* w = shownButton(next)) {
            if (!react()) return std::nullopt;
            return tapOn(*w);
        }
    }
    // A fusion on offer: mostly taken.
    if (fc::Widget* fuse = shownButton("FuseButton")) {
        if (screenDecision_ < 0) screenDecision_ = chance(skill_.acceptFusion) ? 1 : 0;
        fc::Widget* skip = shownButton("SkipButton");
        fc::Widget* pick = screenDecision_ == 1 || !skip ? fuse : skip;
        if (!react()) return std::nullopt;
        return tapOn(*pick);
    }

    // The main-hero screen: stop the draw, or now and then choose on the panel.
    for (int k = 1; k <= 5; ++k) {
        const std::string name = "HeroChoice" + std::to_string(k);
        if (shownButton(name.c_str())) {
            if (!react()) return std::nullopt;
            const std::string chosen = "HeroChoice" + std::to_string(random_.range(1, 6));
            return tapOn(*shownButton(chosen.c_str()));
        }
    }
    if (fc::Widget* stop = shownButton("MainStopButton")) {
        if (screenDecision_ < 0) screenDecision_ = chance(skill_.directHeroChoice) ? 1 : 0;
        fc::Widget* panel = shownButton("HeroPanelButton");
        if (!react()) return std::nullopt;
        return tapOn(screenDecision_ == 1 && panel ? *panel : *stop);
    }

    // The partner screen: stop, then re-spin now and then, ask for a video now and then, or take
    // a card, preferring one that fuses with the main hero.
    if (fc::Widget* stop = shownButton("PartnerStopButton")) {
        if (!react()) return std::nullopt;
        return tapOn(*stop);
    }
    fc::Widget* takeA = shownButton("ChoosingA");
    fc::Widget* takeB = shownButton("ChoosingB");
    if (takeA && takeB) {
        if (!partnerScreen_)
            for (fc::GameObject* r : world.roots())
                if (auto* p = r->getComponentInChildren<PartnerSelectionScript>(true)) partnerScreen_ = fc::Ref<PartnerSelectionScript>(p);
        if (screenDecision_ < 0) {
            fc::Widget* video = shownButton("PartnerVideoButton");
            fc::Widget* reSpin = shownButton("RestartSpin2");
            if (video && chance(skill_.watchVideo)) screenDecision_ = 3;
            else if (reSpin && chance(skill_.reSpin)) screenDecision_ = 2;
            else screenDecision_ = chance(0.5f) ? 0 : 1;
            // a person likes a card that fuses
            if (screenDecision_ <= 1 && partnerScreen_) {
                const int main = CharSpaceScript::charPickNumber;
                const bool up = CharSpaceScript::canBeUpgraded;
                const bool fusesA = Roster::fusionResult(main, partnerScreen_->leftPartner(), up) != 0;
                const bool fusesB = Roster::fusionResult(main, partnerScreen_->rightPartner(), up) != 0;
                if (fusesA != fusesB && chance(skill_.takeFusingCard)) screenDecision_ = fusesA ? 0 : 1;
            }
        }
        if (!react()) return std::nullopt;
        fc::Widget* pick = screenDecision_ == 0 ? takeA : takeB;
        if (screenDecision_ == 2) pick = shownButton("RestartSpin2");
        if (screenDecision_ == 3) pick = shownButton("PartnerVideoButton");
        if (!pick) pick = takeA;
        if (screenDecision_ == 3) screenDecision_ = chance(0.5f) ? 0 : 1;   // then take a card
        return tapOn(*pick);
    }

    // A mission page: look at another page now and then, then choose one of its missions.
    for (int page = 1; page <= 3; ++page) {
        const std::string p = "Mission" + std::to_string(page);
        if (!shownButton((p + "-1").c_str())) continue;
        if (screenDecision_ < 0) screenDecision_ = chance(skill_.turnPage) ? 1 : 0;
        if (!react()) return std::nullopt;
        if (screenDecision_ == 1) {
            fc::Widget* turn = shownButton((p + (page < 3 ? "Next" : "Prev")).c_str());
            if (turn) return tapOn(*turn);
        }
        const std::string mission = p + "-" + std::to_string(random_.range(1, 4));
        return tapOn(*shownButton(mission.c_str()));
    }
    return std::nullopt;
}

}  // namespace frontend
