// The card draws of the win screen: the single-card draw on "BonusPick1" (with the rewarded video
// on offer) and the two-card draw on "BonusPick2", which the win screen opens 3 s after a win.
// Each draw has its card windows, a stop button, a re-spin count and, once the cards have
// settled, the buttons to go on: tap a card to make it the new main hero, keep the pair, or flip
// again.
//
// Objects others may use by name:
//   "SingleCardDraw"        CollectionCard1 (on "BonusPick1"): "SingleCardWindow",
//                           "SingleStopButton", "SingleContinue" with "SingleSamePairButton" and
//                           "SingleFlipAgainButton", "DrawVideoButton" (under "SingleAdsReady"),
//                           "SingleNoAds"
//   "DoubleCardDraw"        CollectionCard (on "BonusPick2"): "DoubleCardWindow1",
//                           "DoubleCardWindow2", "DoubleStopButton", "DoubleContinue" with
//                           "DoubleSamePairButton" and "DoubleFlipAgainButton"
// Objects of other parts used by name: "BonusPick1", "BonusPick2", "YouWinText" (the health bar
// panel's win screen), "PartnerSelection" (the partner screen the draw opens when it ends).
#include <functional>
#include <string>

#include "collection/CollectionCard.h"
#include "collection/CollectionCard1.h"
#include "collection/TMProSpinAgain.h"
#include "content/CharacterPictures.h"
#include "content/CharacterStats.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"

namespace content {
namespace {

constexpr fc::Vec4 kButtonColour{0.25f, 0.55f, 1.0f, 1};
constexpr fc::Vec4 kStopColour{0.9f, 0.25f, 0.2f, 1};
constexpr fc::Vec4 kVideoColour{0.95f, 0.75f, 0.15f, 1};
constexpr fc::Vec4 kHintColour{1.0f, 0.95f, 0.7f, 1};
constexpr fc::Vec2 kCardSize{130, 180};
constexpr float kCardY = 320;
constexpr float kButtonY = 160;

// The heroes behind drawn values 1..12, in card order.
constexpr int kCardHeroes[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14};

void setCards(CollectionDraw& draw) {
    std::string* cards[] = {&draw.card1, &draw.card2, &draw.card3, &draw.card4,  &draw.card5,  &draw.card6,
                            &draw.card7, &draw.card8, &draw.card9, &draw.card10, &draw.card11, &draw.card12};
    for (int i = 0; i < CollectionDraw::kCardCount; ++i) *cards[i] = cardPicture(kCardHeroes[i]);
}

fc::Button& textButton(SceneBuild& b, const std::string& name, fc::GameObject* parent, fc::Vec2 at, fc::Vec2 size,
                       fc::Vec4 colour, const std::string& text, float fontSize, std::function<void()> onClick) {
    fc::Button& button = ui::button(b, name, parent, at, size, colour);
    ui::label(b, name + "Label", &button.gameObject(), at, size - fc::Vec2(10, 6), text, fontSize);
    button.onClick.push_back(std::move(onClick));
    return button;
}

// A card window: the picture, and a button over it that takes the card once it has settled.
fc::GameObject& cardWindow(SceneBuild& b, const std::string& name, fc::GameObject& parent, float x,
                           std::function<void()> take) {
    fc::Image& window = ui::image(b, name, &parent, {x, kCardY}, kCardSize, fc::Vec4(1), true, cardPicture(1));
    auto& button = window.gameObject().addComponent<fc::Button>();
    button.size = kCardSize;
    button.onClick.push_back(std::move(take));
    return window.gameObject();
}

// A dark band behind the draw, so its texts read over whatever the battle's camera shows.
void backdrop(SceneBuild& b, fc::GameObject& panel, const std::string& prefix) {
    ui::image(b, prefix + "Backdrop", &panel, {640, 268}, {1280, 296}, fc::Vec4(0.03f, 0.03f, 0.08f, 0.6f));
}

// What both draws show: the stop button, the re-spins left, and the buttons to go on.
void commonParts(SceneBuild& b, CollectionDraw& draw, fc::GameObject& panel, const std::string& prefix,
                 std::function<void()> stop) {
    draw.StopButton = &textButton(b, prefix + "StopButton", &panel, {640, kButtonY}, {220, 60}, kStopColour, "STOP", 30,
                                  std::move(stop))
                           .gameObject();

    fc::GameObject& go = ui::panel(b, prefix + "Continue", &panel, false);
    ui::banner(b, prefix + "TakeHint", &go, {640, 222}, {600, 28}, "TAP A CARD TO MAKE IT YOUR HERO", 20, kHintColour);
    textButton(b, prefix + "SamePairButton", &go, {330, kButtonY}, {260, 60}, kButtonColour, "SAME PAIR", 26,
               [&draw] { draw.UseCurrentChar(); });
    textButton(b, prefix + "FlipAgainButton", &go, {950, kButtonY}, {260, 60}, kButtonColour, "FLIP AGAIN", 26,
               [&draw] { draw.RestartCharSelect(); });
    draw.ContinueNextStage = &go;

    ui::label(b, prefix + "SpinsCaption", &panel, {150, 380}, {200, 30}, "RE-SPINS", 22);
    fc::TextBlock& spins = ui::banner(b, prefix + "SpinsLeft", &panel, {150, 330}, {160, 60}, "3", 48, kHintColour);
    spins.gameObject().addComponent<TMProSpinAgain>();
}

class CollectionPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        buildSingleDraw(b, b.get("BonusPick1"));
        buildDoubleDraw(b, b.get("BonusPick2"));
    }

    void wire(SceneBuild& b) override {
        fc::GameObject* partner = &b.get("PartnerSelection");
        fc::GameObject& youWin = b.get("YouWinText");
        for (CollectionDraw* draw : {static_cast<CollectionDraw*>(single_), static_cast<CollectionDraw*>(double_)}) {
            draw->partnerSelection = partner;
            draw->youWinText = &youWin;
        }
        single_->BonusPick = &b.get("BonusPick2");
    }

private:
    void buildSingleDraw(SceneBuild& b, fc::GameObject& panel) {
        fc::GameObject& o = ui::panel(b, "SingleCardDraw", &panel);
        backdrop(b, o, "Single");
        auto& draw = panel.addComponent<CollectionCard1>();
        single_ = &draw;
        setCards(draw);
        draw.imageWindow = &cardWindow(b, "SingleCardWindow", o, 640, [&draw] { draw.InsertMainChar(); });
        commonParts(b, draw, o, "Single", [&draw] { draw.StopingButton(); });

        // The rewarded video: five more re-spins and two cards from the next win on.
        fc::GameObject& ready = ui::panel(b, "SingleAdsReady", &o, false);
        textButton(b, "DrawVideoButton", &ready, {1110, 330}, {250, 70}, kVideoColour, "WATCH VIDEO", 26,
                   [&draw] { draw.watchingAds(); });
        ui::label(b, "DrawVideoReward", &ready, {1110, 270}, {300, 40}, "+5 RE-SPINS, TWO CARDS", 18);
        draw.AdsReady = &ready;
        fc::GameObject& none = ui::panel(b, "SingleNoAds", &o, true);
        ui::label(b, "NoVideoText", &none, {1110, 330}, {300, 40}, "NO VIDEO RIGHT NOW", 18).color =
            fc::Vec4(0.75f, 0.75f, 0.8f, 1);
        draw.NoAds = &none;
    }

    void buildDoubleDraw(SceneBuild& b, fc::GameObject& panel) {
        fc::GameObject& o = ui::panel(b, "DoubleCardDraw", &panel);
        backdrop(b, o, "Double");
        auto& draw = panel.addComponent<CollectionCard>();
        double_ = &draw;
        setCards(draw);
        draw.imageWindow = &cardWindow(b, "DoubleCardWindow1", o, 545, [&draw] { draw.InsertMainChar(); });
        draw.imageWindow2 = &cardWindow(b, "DoubleCardWindow2", o, 735, [&draw] { draw.InsertMainChar2(); });
        commonParts(b, draw, o, "Double", [&draw] { draw.StopingButton(); });
    }

    CollectionCard1* single_ = nullptr;
    CollectionCard* double_ = nullptr;
};

}   // namespace

std::unique_ptr<ScenePart> collectionPart() { return std::make_unique<CollectionPart>(); }

}   // namespace content
