// The autoplayer at a person's pace (--human). A person needs time: 0.6 to 1.2 s to reach for a
// control on the screens, about 1.5 s to read a notice or an offer before answering it. A person
// taps what is drawn on top where it shows, never a button under a panel or under another button,
// and a person is curious: now and then they open the notice, the news, the gallery or the pause
// menu, look at it, and close it again with its own close control or, where it has none, the
// phone's back key. Every wait is in the person's clock (unscaled seconds of play) and every
// choice comes from the autoplayer's own seeded generator, so a run is the same every time.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/PlayerTurnScript.h"
#include "frontend/runner/Autoplayer.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"
#include "signals/BattlePhase.h"

namespace frontend {
namespace {

constexpr float kReachMin = 0.6f, kReachMax = 1.2f;   // seconds before a tap on the screens
constexpr double kReadSeconds = 1.5;                  // a notice or an offer read before it is answered
constexpr double kOpenWait = 2.0;                     // an opener whose panel has not come up by then did nothing
constexpr float kAimJitter = 0.1f;                    // of the widget's size: a finger lands near the middle
constexpr std::size_t kAimGrid = 9;     // points a side searched for the part of a covered widget that shows
constexpr float kOpaque = 0.9f;         // a picture drawn at least this opaque hides what is under it
constexpr int kBackTries = 2;           // back-key presses tried on a panel with no close control
constexpr int kInsideTaps = 2;          // taps inside a look (a page turned, a character) before closing it
constexpr std::size_t kNoteRoom = 80;   // characters of one line noted for the runner

// The notices and offers a person stops to read: while one of them shows, no tap on the screens
// comes sooner than kReadSeconds after it came up (the partner's offers in battle are read too).
constexpr std::array kNotices{"WhatsNewPanel", "NoticePanel", "NewUpdateImageContainer",
                              "FusionPage",    "PauseMenu",   "PlayingTutorial",
                              "BonusPick1",    "BonusPick2"};
// Of these, the offer that goes by itself, the fusion page (its bit; the partner's offers follow
// the notices' bits).
constexpr std::uint32_t kOfferBits = 1u << 3;

// What a person opens to look at, and how they close it again.
struct Look {
    const char* opener;
    const char* panel;    // shows while it is open
    const char* closer;   // its close control; null: a control of its own, else the back key
    float chance;         // of opening it on a screen where the opener shows
    bool inBattle;        // opened during a battle turn (else on the main-hero screen)
    const char* inside;   // widgets (by name prefix) worth a tap while it is open; null: none
    const char* turn;     // else what turns to more of them (by name prefix)
};
constexpr std::array kLooks{
    Look{"NoticeButton", "NoticePanel", nullptr, 0.08f, false, nullptr, nullptr},
    Look{"NewsButton", "NewUpdateImageContainer", "NewsCloseButton", 0.08f, false, nullptr, nullptr},
    Look{"ViewerButton", "ViewerCam", "GalleryCloseButton", 0.12f, false, "GalleryButton", "GalleryPage"},
    Look{"PauseButton", "PauseMenu", "ResumeButton", 0.02f, true, nullptr, nullptr},
};
constexpr int kNoLook = static_cast<int>(kLooks.size());
constexpr int kPauseLook = 3;   // kLooks' pause menu

bool shownObject(const fc::Ref<fc::GameObject>& o) { return o.get() && o.get()->activeInHierarchy(); }

bool shownNamed(const fc::World& world, const char* name) {
    const fc::GameObject* o = world.find(name);
    return o && o->activeInHierarchy();
}

bool named(const fc::Widget& w, const char* prefix) { return prefix && w.gameObject().name.rfind(prefix, 0) == 0; }

}   // namespace

// Every frame: the clock runs, and the set of notices and offers showing is noted with the moment
// it came up.
void Autoplayer::watchAsAPerson(const fc::World& world) {
    clock_ += world.unscaledDeltaTime();
    if (notices_.empty())
        for (const char* name : kNotices) notices_.emplace_back(world.find(name));
    std::uint32_t reading = 0, bit = 1;
    for (const auto& n : notices_) {
        if (shownObject(n)) reading |= bit;
        bit <<= 1;
    }
    for (const auto& offer : offers_) {
        if (shownObject(offer.screen)) reading |= bit;
        bit <<= 1;
    }
    if (reading != reading_) {
        reading_ = reading;
        readingSince_ = clock_;
    }
    noteWhatAPersonMeets(reading);
}

// A battle's "TIME UP" before the person's first press, and an offer (the fusion page, a partner
// offer) gone before a person could read it and reach its button, are noted for the runner.
void Autoplayer::noteWhatAPersonMeets(std::uint32_t reading) {
    const bool inBattle = PlayerTurnScript::playState != PlayState::kNoBattle;
    if (inBattle && !inBattle_) pressedInBattle_ = false;
    inBattle_ = inBattle;
    const PlayerTurnScript* turn = turn_.get();
    const bool timeUp = inBattle && turn && shownObject(turn->timeUpCase);
    if (timeUp && !timeUp_ && !pressedInBattle_) met_.emplace_back("the turn's TIME UP before the first press");
    timeUp_ = timeUp;
    const bool offer = (reading & kOfferBits) != 0 || (reading >> kNotices.size()) != 0;
    if (offer && offerSince_ < 0) {
        offerSince_ = clock_;
        offerAnswered_ = false;
    } else if (!offer && offerSince_ >= 0) {
        const double shown = clock_ - offerSince_;
        if (!offerAnswered_ && shown < kReadSeconds + kReachMax) {
            char line[kNoteRoom];
            std::snprintf(line, sizeof line, "an offer gone %.1f s after it came up, unanswered", shown);
            met_.emplace_back(line);
        }
        offerSince_ = -1;
    }
}

bool Autoplayer::personReady() {
    if (tapDue_ < 0) tapDue_ = clock_ + random_.rangeFloat(kReachMin, kReachMax);
    const double readBy = reading_ != 0 ? readingSince_ + kReadSeconds : 0;
    return clock_ >= tapDue_ && clock_ >= readBy;
}

std::optional<fc::InputEvent> Autoplayer::aimedTap(const fc::Widget& w) {
    const std::optional<fc::Vec2> p = visibleCentre(w);
    if (!p) return std::nullopt;   // covered where it is drawn: nothing to tap yet
    presses_++;
    wait_ = -1;
    tapDue_ = -1;
    pressedInBattle_ = pressedInBattle_ || inBattle_;
    offerAnswered_ = offerAnswered_ || offerSince_ >= 0;
    return fc::InputEvent{fc::InputKind::Tap, *p};
}

// Whether something opaque drawn over the widget hides it at the point (a cover the screen is
// black under, a picture): a person does not tap what they cannot see. What is drawn over it as
// its own (its face, its label) and what can be seen through does not hide it.
bool Autoplayer::hiddenAt(const fc::Widget& w, fc::Vec2 p) const {
    bool above = false;
    for (const fc::Widget* d : drawn_) {
        if (d == &w) {
            above = true;
            continue;
        }
        if (!above || !d->containsPoint(p)) continue;
        const auto* image = dynamic_cast<const fc::Image*>(d);
        if (!image || image->color.a < kOpaque) continue;
        const fc::GameObject& o = d->gameObject();
        if (&o == &w.gameObject() || o.isDescendantOf(w.gameObject())) continue;
        return true;
    }
    return false;
}

// Near the middle of the widget when a tap there reaches it; else the middle of the part of it a
// tap reaches, searched on a grid; none when no tap on it reaches it.
std::optional<fc::Vec2> Autoplayer::visibleCentre(const fc::Widget& w) {
    const fc::World& world = *world_;
    const fc::Vec2 c = w.screenCentre();
    const fc::Vec2 size = w.screenSize();
    drawn_ = fc::widgetsInDrawOrder(world);
    auto reaches = [&](fc::Vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x <= fc::kReferenceScreen.width && p.y <= fc::kReferenceScreen.height &&
               fc::widgetTakingTapAt(world, p) == &w && !hiddenAt(w, p);
    };
    const fc::Vec2 jitter(random_.rangeFloat(-kAimJitter, kAimJitter) * size.x,
                          random_.rangeFloat(-kAimJitter, kAimJitter) * size.y);
    if (reaches(c + jitter)) return c + jitter;
    if (reaches(c)) return c;
    std::array<fc::Vec2, kAimGrid * kAimGrid> hits{};
    std::size_t n = 0;
    fc::Vec2 sum(0, 0);
    constexpr auto kSide = static_cast<float>(kAimGrid);
    for (std::size_t i = 0; i < kAimGrid; ++i)
        for (std::size_t j = 0; j < kAimGrid; ++j) {
            const fc::Vec2 p(c.x + ((static_cast<float>(i) + 0.5f) / kSide - 0.5f) * size.x,
                             c.y + ((static_cast<float>(j) + 0.5f) / kSide - 0.5f) * size.y);
            if (!reaches(p)) continue;
            hits[n++] = p;
            sum += p;
        }
    if (n == 0) return std::nullopt;
    const fc::Vec2 mean = sum * (1.0f / static_cast<float>(n));
    if (reaches(mean)) return mean;
    fc::Vec2 best = hits[0];
    for (std::size_t k = 1; k < n; ++k)
        if (glm::dot(hits[k] - mean, hits[k] - mean) < glm::dot(best - mean, best - mean)) best = hits[k];
    return best;
}

// On the main-hero screen (or in a battle turn): once a screen, perhaps open something to look at.
Autoplayer::Answer Autoplayer::startLook(bool inBattle) {
    // not while something is to be read, and off the battle only on the main-hero screen as it
    // first shows (its draw running, its choice panel closed)
    if (look_ >= 0 || reading_ != 0) return std::nullopt;
    if (!inBattle && (!shownButton("MainStopButton") || shownNamed(*world_, "HeroSelectionPanel"))) return std::nullopt;
    if (lookDecision_ < 0) {
        lookDecision_ = kNoLook;
        for (int k = 0; k < kNoLook && lookDecision_ == kNoLook; ++k) {
            const Look& l = kLooks[static_cast<std::size_t>(k)];
            if (l.inBattle == inBattle && shownButton(l.opener) && chance(l.chance)) lookDecision_ = k;
        }
    }
    if (lookDecision_ == kNoLook) return std::nullopt;
    fc::Widget* opener = shownButton(kLooks[static_cast<std::size_t>(lookDecision_)].opener);
    if (!opener) return std::nullopt;
    if (!personReady()) return kWait;
    auto tap = aimedTap(*opener);
    if (tap) {
        look_ = lookDecision_;
        lookSince_ = clock_;
        lookShown_ = false;
        lookSteps_ = 0;
    }
    return tap;
}

// While something it opened is open: read it, perhaps tap something inside, then close it.
Autoplayer::Answer Autoplayer::keepLooking() {
    if (look_ < 0) return std::nullopt;
    personPace_ = true;
    const Look& l = kLooks[static_cast<std::size_t>(look_)];
    const bool open = shownNamed(*world_, l.panel);
    if (!lookShown_) {
        if (open) {
            lookShown_ = true;
            lookSince_ = clock_;
        } else if (clock_ - lookSince_ < kOpenWait) {
            return kWait;   // the panel is on its way
        } else {
            look_ = -1;   // the opener did nothing
            return std::nullopt;
        }
    }
    if (!open) {
        look_ = -1;   // closed: back to what it was doing
        return std::nullopt;
    }
    if (clock_ - lookSince_ < kReadSeconds || !personReady()) return kWait;
    // the back key on a screen without a panel of its own opens the pause menu: resume first
    if (look_ != kPauseLook && shownNamed(*world_, "PauseMenu")) {
        fc::Widget* resume = shownButton("ResumeButton");
        return resume ? aimedTap(*resume) : kWait;
    }
    // something inside worth a look first (a character on the turntable, else another page)
    if (l.inside && lookSteps_ < kInsideTaps) {
        ++lookSteps_;
        if (fc::Widget* pick = somethingInsideTheLook()) {
            lookSince_ = clock_;
            return aimedTap(*pick);
        }
    }
    return closeTheLook();
}

// What inside the open look is worth a tap: one of its widgets, else one that turns to more of
// them, drawn evenly as they come; null when none shows.
fc::Widget* Autoplayer::somethingInsideTheLook() {
    const Look& l = kLooks[static_cast<std::size_t>(look_)];
    fc::Widget* pick = nullptr;
    int seen = 0;
    for (const char* prefix : {l.inside, l.turn}) {
        for (const auto& c : candidates_)
            if (named(*c.widget, prefix) && random_.range(0, ++seen) == 0) pick = c.widget;
        if (pick) break;
    }
    return pick;
}

// The open look closed: with its close control, a control of the panel's own, or the back key.
Autoplayer::Answer Autoplayer::closeTheLook() {
    const Look& l = kLooks[static_cast<std::size_t>(look_)];
    fc::Widget* close = l.closer ? shownButton(l.closer) : nullptr;
    if (!l.closer)   // a control of the panel's own closes it
        if (const fc::GameObject* panel = world_->find(l.panel))
            for (const auto& c : candidates_)
                if (&c.widget->gameObject() == panel || c.widget->gameObject().isDescendantOf(*panel)) close = c.widget;
    if (close) return aimedTap(*close);
    if (l.closer) return kWait;
    // No close control: the phone's back key, tried a few times; then the panel stays, and the
    // screen on which nothing advances is reported as a stall.
    if (lookSteps_ >= kInsideTaps + kBackTries) return kWait;
    lookSteps_ = std::max(lookSteps_, kInsideTaps) + 1;
    tapDue_ = -1;
    lookSince_ = clock_;
    return std::optional<fc::InputEvent>{fc::InputEvent{fc::InputKind::BackKey, {}}};
}

}   // namespace frontend
