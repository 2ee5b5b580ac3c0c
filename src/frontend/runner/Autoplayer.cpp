#include "frontend/runner/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"
#include "content/PartnerOptions.h"
#include "frontend/runner/StateHash.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "selection/CharSpaceScript.h"
#include "selection/PartnerSelectionScript.h"
#include "selection/Roster.h"

namespace frontend {

namespace {
// A figure of the player from skill 0 to skill 1.
struct SkillSpan {
    float weak, strong;
};
constexpr SkillSpan kShieldSuccess{0.3f, 0.95f};
constexpr SkillSpan kCueAccuracy{0.45f, 0.99f};
constexpr SkillSpan kReactionMin{14, 3}, kReactionMax{26, 7};   // frames
constexpr SkillSpan kMashMin{4, 2}, kMashMax{7, 3};             // frames
}   // namespace

AutoplaySkill AutoplaySkill::at(float skill) {
    AutoplaySkill s;
    auto lerp = [skill](SkillSpan span) { return span.weak + (span.strong - span.weak) * skill; };
    auto frames = [&lerp](SkillSpan span) { return static_cast<int>(std::lround(lerp(span))); };
    s.shieldSuccess = lerp(kShieldSuccess);
    s.cueAccuracy = lerp(kCueAccuracy);
    s.reactionMin = frames(kReactionMin);
    s.reactionMax = frames(kReactionMax);
    s.mashMin = frames(kMashMin);
    s.mashMax = frames(kMashMax);
    return s;
}
namespace {

template <typename T>
T* findComponent(const fc::World& world) {
    for (fc::GameObject* r : world.roots())
        if (T* t = r->getComponentInChildren<T>(true)) return t;
    return nullptr;
}

bool shown(const fc::Ref<fc::GameObject>& o) { return o.get() && o.get()->activeInHierarchy(); }

bool within(const fc::Widget& w, const fc::Ref<fc::GameObject>& o) {
    const fc::GameObject* root = o.get();
    return root && (&w.gameObject() == root || w.gameObject().isDescendantOf(*root));
}

}   // namespace

bool Autoplayer::react() {
    if (human_ && personPace_) return personReady();
    if (wait_ < 0) wait_ = random_.range(skill_.reactionMin, skill_.reactionMax + 1);
    if (wait_ > 0) {
        wait_--;
        return false;
    }
    return true;
}

std::optional<fc::InputEvent> Autoplayer::tapOn(const fc::Widget& w) {
    if (human_) return aimedTap(w);
    presses_++;
    wait_ = -1;   // the next decision waits for a fresh reaction
    // A finger lands near the centre, not on one exact pixel.
    const fc::Vec2 c = w.screenCentre();
    const fc::Vec2 half = w.screenSize() * 0.3f;
    const fc::Vec2 p(c.x + random_.rangeFloat(-half.x, half.x), c.y + random_.rangeFloat(-half.y, half.y));
    return fc::InputEvent{fc::InputKind::Tap, p};
}

// The strategies in the order a person's attention goes: the shield's moment, a partner offer,
// the mashing screen, the card draw, the attack buttons, then the screens between battles.
std::optional<fc::InputEvent> Autoplayer::decide(const fc::World& world,
                                                 const std::vector<fc::TapCandidate>* searched) {
    world_ = &world;
    if (searched) candidates_ = *searched;
    else fc::tappableWidgets(world, candidates_);
    noteScreen();
    if (human_) {
        lookUpScreens(world);
        watchAsAPerson(world);
    }
    if (candidates_.empty()) return std::nullopt;
    lookUpScreens(world);
    if (human_)
        if (const Answer a = keepLooking()) return *a;
    personPace_ = false;
    if (const Answer a = blockWithShield()) return *a;
    personPace_ = true;
    if (const Answer a = answerPartnerOffer()) return *a;
    personPace_ = false;
    if (const Answer a = mash()) return *a;
    personPace_ = true;
    if (auto draw = decideCardDraw(world)) return draw;
    personPace_ = false;
    if (const Answer a = pressAttackButton()) return *a;
    personPace_ = true;
    return screens_ ? decideScreens(world) : std::nullopt;
}

// A new set of tappable widgets is a new screen: reactions and decisions start over.
void Autoplayer::noteScreen() {
    StateHash hash;
    for (const auto& c : candidates_) hash.mix(c.widget->slotIndex());
    const std::uint64_t screen = hash.value();
    if (screen == lastScreen_) return;
    lastScreen_ = screen;
    wait_ = -1;
    tapDue_ = -1;
    lookDecision_ = -1;
    shieldDecision_ = -1;
    screenDecision_ = -1;
}

// The screens' components are looked up once; they live as long as the scene.
void Autoplayer::lookUpScreens(const fc::World& world) {
    if (!turn_) turn_ = fc::Ref<PlayerTurnScript>(findComponent<PlayerTurnScript>(world));
    if (!shield_) shield_ = fc::Ref<ShieldPrepareScript>(findComponent<ShieldPrepareScript>(world));
    if (!special_) special_ = fc::Ref<ShieldSpecial>(findComponent<ShieldSpecial>(world));
    if (offers_.empty()) offers_ = content::partnerOptionScreens(world);
}

// Shields: a person taps when the halves meet and the blue shield shows.
Autoplayer::Answer Autoplayer::blockWithShield() {
    ShieldPrepareScript* shield = shield_.get();
    ShieldSpecial* special = special_.get();
    for (const auto& c : candidates_) {
        const bool normal = shield && within(*c.widget, shield->screenTouchPanel);
        const bool strike = special && within(*c.widget, special->screenTouchPanel);
        if (!normal && !strike) continue;
        const bool windowOpen = normal ? shown(shield->BlueShield) : shown(special->BlueShield);
        if (!windowOpen) return kWait;   // too early: wait for the shields to meet
        if (shieldDecision_ < 0) shieldDecision_ = chance(skill_.shieldSuccess) ? 1 : 0;
        if (shieldDecision_ == 0) return kWait;
        // Shields are about timing: react faster than to anything else.
        if (wait_ < 0) wait_ = random_.range(1, 4);
        if (wait_ > 0) {
            wait_--;
            return kWait;
        }
        return tapOn(*c.widget);
    }
    return std::nullopt;
}

// Partner offers: decided once per offer; an accept button that is not pressable yet is waited
// for, as a person waits for it to light up.
Autoplayer::Answer Autoplayer::answerPartnerOffer() {
    if (!turn_) return std::nullopt;   // the offers belong to the battle's turn flow
    for (std::size_t k = 0; k < offers_.size(); ++k) {
        const content::PartnerOptionScreen& offer = offers_[k];
        if (!shown(offer.screen)) continue;
        if (partnerDecision_ < 0) partnerDecision_ = takesOffer(k) ? 1 : 0;
        fc::Widget* pick = tappableOn(partnerDecision_ == 1 ? offer.accept : offer.decline);
        if (!pick || !react()) return kWait;
        return tapOn(*pick);
    }
    partnerDecision_ = -1;   // no offer on screen: the next one is decided afresh
    return std::nullopt;
}

bool Autoplayer::takesOffer(std::size_t offer) {
    switch (skill_.partnerCalls) {
    case PartnerCalls::Always: return true;
    case PartnerCalls::Never: return false;
    case PartnerCalls::Special: return offer == content::kDoubleSpecialOffer;
    case PartnerCalls::Mixed: break;
    }
    return chance(skill_.acceptPartner);
}

// Mashing: any other tap target on screen is tapped as fast as a person can.
Autoplayer::Answer Autoplayer::mash() {
    for (const auto& c : candidates_) {
        if (!fc::detail::isKindOf<fc::TapTarget>(c.widget)) continue;
        if (mashWait_ > 0) {
            mashWait_--;
            return kWait;
        }
        mashWait_ = random_.range(skill_.mashMin, skill_.mashMax + 1);
        return tapOn(*c.widget);
    }
    return std::nullopt;
}

// Attack buttons: the combo mark on the last button first, then a cued button, else any.
Autoplayer::Answer Autoplayer::pressAttackButton() {
    PlayerTurnScript* turn = turn_.get();
    if (!turn) return std::nullopt;
    struct Choice {
        fc::Ref<fc::GameObject> button, cue, combo;
    };
    const Choice choices[] = {{turn->Redon, turn->punchingCueImage, turn->punchingComboImage},
                              {turn->Greon, turn->kickingCueImage, turn->kickingComboImage},
                              {turn->Yellon, turn->energyCueImage, turn->energyComboImage}};
    std::vector<fc::Button*>& live = attackLists_[0];
    std::vector<fc::Button*>& cued = attackLists_[1];
    std::vector<fc::Button*>& combo = attackLists_[2];
    for (std::vector<fc::Button*>& list : attackLists_) list.clear();
    for (const Choice& ch : choices) {
        fc::GameObject* o = ch.button.get();
        auto* b = o ? o->getComponent<fc::Button>() : nullptr;
        if (!b || !b->interactable || !b->isVisible()) continue;
        live.push_back(b);
        if (shown(ch.cue)) cued.push_back(b);
        if (shown(ch.combo)) combo.push_back(b);
    }
    if (live.empty()) return std::nullopt;
    if (human_)
        if (const Answer a = startLook(true)) return *a;
    if (!react()) return kWait;
    fc::Button* pick = nullptr;
    if (chance(skill_.cueAccuracy)) {
        for (fc::Button* b : combo)
            if (lastAttack_.get() == b) pick = b;
        if (!pick && !combo.empty()) pick = anyOf(combo);
        if (!pick && !cued.empty()) pick = anyOf(cued);
    }
    if (!pick) pick = anyOf(live);
    lastAttack_ = fc::Ref<fc::Button>(pick);
    return tapOn(*pick);
}

fc::Button* Autoplayer::anyOf(const std::vector<fc::Button*>& buttons) {
    return buttons[static_cast<std::size_t>(random_.range(0, static_cast<int>(buttons.size())))];
}

fc::Widget* Autoplayer::tappableOn(const fc::Ref<fc::GameObject>& object) const {
    for (const auto& c : candidates_)
        if (&c.widget->gameObject() == object.get()) return c.widget;
    return nullptr;
}

fc::Widget* Autoplayer::shownButton(const char* name) const {
    for (const auto& c : candidates_)
        if (c.widget->gameObject().name == name) return c.widget;
    return nullptr;
}

// The screens between battles, in the order a person meets them.
std::optional<fc::InputEvent> Autoplayer::decideScreens(const fc::World& world) {
    if (human_)
        if (const Answer a = startLook(false)) return *a;
    if (const Answer a = leadOn()) return *a;
    if (const Answer a = answerFusionOffer()) return *a;
    if (const Answer a = chooseMainHero()) return *a;
    if (const Answer a = choosePartner(world)) return *a;
    if (const Answer a = chooseMission()) return *a;
    return std::nullopt;
}

// Buttons that simply lead on.
Autoplayer::Answer Autoplayer::leadOn() {
    for (const char* next : {"CloseWhatsNewButton", "GoFightButton", "PartnerSelectionButton", "EnemySelectionButton",
                             "playAgainButton"}) {
        if (fc::Widget* w = shownButton(next)) {
            if (!react()) return kWait;
            return tapOn(*w);
        }
    }
    return std::nullopt;
}

// A fusion on offer: mostly taken.
Autoplayer::Answer Autoplayer::answerFusionOffer() {
    fc::Widget* fuse = shownButton("FuseButton");
    if (!fuse) return std::nullopt;
    if (screenDecision_ < 0) screenDecision_ = chance(skill_.acceptFusion) ? 1 : 0;
    fc::Widget* skip = shownButton("SkipButton");
    fc::Widget* pick = screenDecision_ == 1 || !skip ? fuse : skip;
    if (!react()) return kWait;
    return tapOn(*pick);
}

// The main-hero screen: stop the draw, or now and then choose on the panel.
Autoplayer::Answer Autoplayer::chooseMainHero() {
    constexpr int kHeroChoices = 5;   // HeroChoice1..HeroChoice5 on the panel
    for (int k = 1; k <= kHeroChoices; ++k) {
        const std::string name = "HeroChoice" + std::to_string(k);
        if (fc::Widget* first = shownButton(name.c_str())) {
            if (!react()) return kWait;
            const std::string chosen = "HeroChoice" + std::to_string(random_.range(1, kHeroChoices + 1));
            // a choice that cannot be tapped at this moment is not pressed: the first that can be is
            fc::Widget* pick = shownButton(chosen.c_str());
            return tapOn(pick ? *pick : *first);
        }
    }
    fc::Widget* stop = shownButton("MainStopButton");
    if (!stop) return std::nullopt;
    if (screenDecision_ < 0) screenDecision_ = chance(skill_.directHeroChoice) ? 1 : 0;
    fc::Widget* panel = shownButton("HeroPanelButton");
    if (!react()) return kWait;
    return tapOn(screenDecision_ == 1 && panel ? *panel : *stop);
}

// The partner screen: stop, then re-spin now and then, ask for a video now and then, or take a
// card, preferring one that fuses with the main hero.
Autoplayer::Answer Autoplayer::choosePartner(const fc::World& world) {
    if (fc::Widget* stop = shownButton("PartnerStopButton")) {
        if (!react()) return kWait;
        return tapOn(*stop);
    }
    fc::Widget* takeA = shownButton("ChoosingA");
    fc::Widget* takeB = shownButton("ChoosingB");
    if (!takeA || !takeB) return std::nullopt;
    if (!partnerScreen_) partnerScreen_ = fc::Ref<PartnerSelectionScript>(findComponent<PartnerSelectionScript>(world));
    if (screenDecision_ < 0) decidePartnerCard();
    if (!react()) return kWait;
    fc::Widget* pick = screenDecision_ == 0 ? takeA : takeB;
    if (screenDecision_ == 2) pick = shownButton("RestartSpin2");
    if (screenDecision_ == 3) pick = shownButton("PartnerVideoButton");
    if (!pick) pick = takeA;
    if (screenDecision_ == 3) screenDecision_ = chance(0.5f) ? 0 : 1;   // then take a card
    return tapOn(*pick);
}

// On a settled pair: 0 the first card, 1 the second, 2 a re-spin, 3 the video.
void Autoplayer::decidePartnerCard() {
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

// A mission page: look at another page now and then, then choose one of its missions.
Autoplayer::Answer Autoplayer::chooseMission() {
    for (int page = 1; page <= 3; ++page) {
        const std::string p = "Mission" + std::to_string(page);
        if (!shownButton((p + "-1").c_str())) continue;
        if (screenDecision_ < 0) screenDecision_ = chance(skill_.turnPage) ? 1 : 0;
        if (!react()) return kWait;
        if (screenDecision_ == 1) {
            fc::Widget* turn = shownButton((p + (page < 3 ? "Next" : "Prev")).c_str());
            if (turn) return tapOn(*turn);
        }
        const std::string mission = p + "-" + std::to_string(random_.range(1, 4));
        return tapOn(*shownButton(mission.c_str()));
    }
    return std::nullopt;
}

}   // namespace frontend
