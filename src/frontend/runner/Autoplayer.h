// The autoplayer plays the way a person would: it looks at what is on the screen (visible
// widgets of the battle's screens) and taps only visible, interactable buttons and tap targets at
// their screen positions, after a human reaction delay. Its draws come from a generator of its
// own, seeded from the game's seed: were they taken from the game's shared generator, the game's
// own draws would depend on whether a person, the autoplayer or a replay is pressing, and a
// replayed input log could not reproduce its run. It
// prefers cued attack buttons and continues combos with the same button, taps the shield inside
// its window most of the time, mashes at a human rate, and accepts or declines partner options.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <vector>

#include "content/PartnerOptions.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "platform/World.h"

class CollectionDraw;
class PartnerSelectionScript;
class PlayerTurnScript;
class ShieldPrepareScript;
class ShieldSpecial;

namespace frontend {

// How the autoplayer answers the partner's three offers (the combination attack, the double special
// and the combination defence).
enum class PartnerCalls {
    Mixed,     // each offer taken by chance (AutoplaySkill::acceptPartner)
    Always,    // every offer taken
    Never,     // every offer declined
    Special,   // the attack and the defence declined, the double special taken: the gauge is kept for it
};

struct AutoplaySkill {
    float shieldSuccess = 0.8f;   // chance of tapping the shield inside its window
    float cueAccuracy = 0.9f;     // chance of pressing a cued button rather than any button
    float acceptPartner = 0.7f;   // chance of accepting a partner option (PartnerCalls::Mixed)
    PartnerCalls partnerCalls = PartnerCalls::Mixed;
    int reactionMin = 5;   // frames before reacting to something new on screen
    int reactionMax = 12;
    int mashMin = 2;   // frames between mashing taps (30 fps: 7 to 15 taps a second)
    int mashMax = 4;
    // the card draw after a win
    float watchDrawVideo = 0.35f;   // chance of asking for the rewarded video on the single-card draw
    float takeCard = 0.75f;         // chance of taking a settled card rather than keeping the pair
    float flipAgain = 0.1f;         // chance of flipping the cards again once before deciding
    // the selection screens
    float directHeroChoice = 0.2f;   // chance of choosing the main hero on the panel, not drawing
    float takeFusingCard = 0.8f;     // chance of taking a partner card that fuses, when one does
    float reSpin = 0.25f;            // chance of using a re-spin on a settled pair
    float watchVideo = 0.3f;         // chance of asking for a video when one is offered
    float acceptFusion = 0.85f;      // chance of fusing when a fusion is offered
    float turnPage = 0.3f;           // chance of looking at another mission page first

    // A player of skill 0 (slow, often misses the cues and the shield) to 1 (quick and sure). The
    // defaults above sit near 0.75; the choices between screens do not depend on skill.
    [[nodiscard]] static AutoplaySkill at(float skill);
};

class Autoplayer {
public:
    explicit Autoplayer(std::uint64_t seed, AutoplaySkill skill = {}) : skill_(skill), random_(seed ^ 0xA5A5F00Dull) {}

    // What to press this frame, if anything; the runner queues it for the next frame. `searched`:
    // the tap search (fc::tappableWidgets) the caller already made of the world as it stands now,
    // so that it is not made twice; else the autoplayer makes it.
    std::optional<fc::InputEvent> decide(const fc::World& world,
                                         const std::vector<fc::TapCandidate>* searched = nullptr);
    // Whether it goes on through the screens between battles (the whole loop) or only fights.
    void playScreens(bool on) { screens_ = on; }
    // Plays as a person would (--human): on the screens it waits 0.6-1.2 s before each tap and
    // reads a notice or an offer 1.5 s before answering it; every tap goes where a tap reaches the
    // widget meant (the middle of what shows of it, found with the screen's own tap routing), and a
    // widget covered by another is not tapped; now and then it opens the notice, the news, the
    // gallery or, in battle, the pause menu, and closes it again. Battle presses keep the skill's
    // timing: the cues and the shields are timed.
    void playLikeAPerson(bool on) { human_ = on; }
    // What such a person met that no person should, since last asked, one phrase each: the
    // turn's "TIME UP" before their first press of a battle, an offer gone before they could read
    // and answer it.
    std::vector<std::string> takeWhatAPersonMet() { return std::exchange(met_, {}); }
    [[nodiscard]] int presses() const { return presses_; }

private:
    // One strategy's answer: nothing when the screen is not its business (the next strategy
    // looks), else its decision for this frame: a tap, or kWait.
    using Answer = std::optional<std::optional<fc::InputEvent>>;
    static constexpr Answer kWait{std::optional<fc::InputEvent>{}};

    // the steps of a decision, in order
    void noteScreen();
    void lookUpScreens(const fc::World& world);
    Answer blockWithShield();
    Answer answerPartnerOffer();
    bool takesOffer(std::size_t offer);   // offer: its index in offers_
    Answer mash();
    Answer pressAttackButton();

    fc::Button* anyOf(const std::vector<fc::Button*>& buttons);   // one of them, drawn evenly
    // The widget on the object if it can be tapped this frame.
    [[nodiscard]] fc::Widget* tappableOn(const fc::Ref<fc::GameObject>& object) const;
    std::optional<fc::InputEvent> tapOn(const fc::Widget& w);
    bool react();   // true once the reaction delay for the current screen is over
    // --human (AutoplayerHuman.cpp): the person's clock and what it is reading, a tap aimed with
    // the screen's tap routing, and the panels it opens to look at and closes again.
    void watchAsAPerson(const fc::World& world);
    void noteWhatAPersonMeets(std::uint32_t reading);
    bool personReady();
    std::optional<fc::InputEvent> aimedTap(const fc::Widget& w);
    std::optional<fc::Vec2> visibleCentre(const fc::Widget& w);
    [[nodiscard]] bool hiddenAt(const fc::Widget& w, fc::Vec2 p) const;
    Answer startLook(bool inBattle);
    Answer keepLooking();
    fc::Widget* somethingInsideTheLook();
    Answer closeTheLook();
    // The card draw of the win screen: stop it, now and then ask for the video or flip again,
    // then take a settled card or keep the pair. Never waits for an advert.
    std::optional<fc::InputEvent> decideCardDraw(const fc::World& world);
    // The selection screens, the launch notice and the end of a battle: only the buttons a person
    // uses to pick a team and a mission and go on; never pause, gallery, map or store.
    std::optional<fc::InputEvent> decideScreens(const fc::World& world);
    Answer leadOn();
    Answer answerFusionOffer();
    Answer chooseMainHero();
    Answer choosePartner(const fc::World& world);
    void decidePartnerCard();
    Answer chooseMission();
    [[nodiscard]] fc::Widget* shownButton(const char* name) const;
    bool chance(float p) { return random_.value() < p; }

    AutoplaySkill skill_;
    fc::RandomStream random_;
    std::vector<fc::TapCandidate> candidates_;              // what can be tapped this frame (kept to avoid allocating)
    std::array<std::vector<fc::Button*>, 3> attackLists_;   // pressAttackButton's live, cued and combo buttons (kept)
    int presses_ = 0;
    int wait_ = -1;                  // frames left before acting; -1: nothing pending
    std::uint64_t lastScreen_ = 0;   // a fingerprint of what was tappable last frame
    int mashWait_ = 0;
    int shieldDecision_ = -1;    // -1 undecided, 0 let it through, 1 block
    int partnerDecision_ = -1;   // -1 undecided, 0 decline, 1 accept
    fc::Ref<fc::Button> lastAttack_;
    fc::Ref<PlayerTurnScript> turn_;
    fc::Ref<ShieldPrepareScript> shield_;
    fc::Ref<ShieldSpecial> special_;
    std::vector<content::PartnerOptionScreen> offers_;   // the partner's option screens
    fc::Ref<CollectionDraw> singleDraw_, doubleDraw_;
    int drawDecision_ = -1;         // on the open draw: -1 undecided, 0 keep the pair, 1 first card, 2 second
    bool drawAskedVideo_ = false;   // asked (or chose not to ask) for the video on this draw
    bool drawFlippedAgain_ = false;
    fc::Ref<PartnerSelectionScript> partnerScreen_;
    int screenDecision_ = -1;   // what to do on the screen showing now; -1 undecided
    bool screens_ = false;
    // --human
    bool human_ = false;
    bool personPace_ = false;                        // the strategy deciding now answers a screen, not a battle press
    const fc::World* world_ = nullptr;               // the world of this decision, for the taps' hit test
    std::vector<fc::Widget*> drawn_;                 // what is drawn, in order, when a tap is aimed
    double clock_ = 0;                               // the person's clock: unscaled seconds of play
    double tapDue_ = -1;                             // when the next tap on a screen may come; -1: not drawn yet
    std::vector<fc::Ref<fc::GameObject>> notices_;   // the notices and offers a person reads
    std::uint32_t reading_ = 0;                      // which of them show (a bit each)
    double readingSince_ = 0;                        // when that set came up
    int lookDecision_ = -1;                          // on this screen: -1 undecided, else the look chosen (or none)
    int look_ = -1;                                  // the look open (or opening) now; -1: none
    double lookSince_ = 0;                           // when it was opened, or since when its panel shows
    bool lookShown_ = false;                         // its panel has come up
    int lookSteps_ = 0;                              // taps made inside it (a character in the gallery, the back key)
    std::vector<std::string> met_;                   // what the person met that no person should (takeWhatAPersonMet)
    bool inBattle_ = false;                          // a battle was on last frame
    bool pressedInBattle_ = false;                   // the person has tapped since it began
    bool timeUp_ = false;                            // its "TIME UP" showed last frame
    double offerSince_ = -1;                         // when the offer showing came up; -1: none
    bool offerAnswered_ = false;                     // the person has tapped since
};

}   // namespace frontend
