// The autoplayer at the card draw of the win screen, as a person meets it: the stop button
// first, the video now and then while a single card flips, then, once the cards have settled, a
// card (or now and then a second flip, or the same pair).
#include <string>

#include "collection/CollectionCard.h"
#include "collection/CollectionCard1.h"
#include "frontend/runner/Autoplayer.h"
#include "platform/GameObject.h"

namespace frontend {
namespace {

fc::Widget* tappable(const std::vector<fc::TapCandidate>& candidates, const char* name) {
    for (const auto& c : candidates)
        if (c.widget->gameObject().name == name) return c.widget;
    return nullptr;
}

template <typename T>
fc::Ref<CollectionDraw> drawOf(const fc::World& world, const char* panel) {
    fc::GameObject* o = world.find(panel);
    return fc::Ref<CollectionDraw>(o ? o->getComponent<T>() : nullptr);
}

}   // namespace

std::optional<fc::InputEvent> Autoplayer::decideCardDraw(const fc::World& world) {
    if (!singleDraw_) singleDraw_ = drawOf<CollectionCard1>(world, "BonusPick1");
    if (!doubleDraw_) doubleDraw_ = drawOf<CollectionCard>(world, "BonusPick2");
    CollectionDraw* single = singleDraw_.get();
    CollectionDraw* two = doubleDraw_.get();
    const bool singleOpen = single && single->gameObject().activeInHierarchy();
    const bool doubleOpen = two && two->gameObject().activeInHierarchy();
    if (!singleOpen && !doubleOpen) {
        drawDecision_ = -1;
        drawAskedVideo_ = false;
        drawFlippedAgain_ = false;
        return std::nullopt;
    }
    const std::string prefix = singleOpen ? "Single" : "Double";
    CollectionDraw& draw = singleOpen ? *single : *two;

    // The video, asked for at most once a draw; the draw goes on while it plays.
    if (singleOpen && !drawAskedVideo_) {
        if (fc::Widget* video = tappable(candidates_, "DrawVideoButton")) {
            drawAskedVideo_ = true;
            if (random_.value() < skill_.watchDrawVideo) {
                if (!react()) {
                    drawAskedVideo_ = false;
                    return std::nullopt;
                }
                return tapOn(*video);
            }
        }
    }
    if (fc::Widget* stop = tappable(candidates_, (prefix + "StopButton").c_str())) {
        if (!react()) return std::nullopt;
        return tapOn(*stop);
    }
    if (!draw.hasSettled() || !tappable(candidates_, (prefix + "SamePairButton").c_str())) return std::nullopt;
    if (!drawFlippedAgain_) {
        drawFlippedAgain_ = true;
        if (random_.value() < skill_.flipAgain) {
            if (!react()) return std::nullopt;
            return tapOn(*tappable(candidates_, (prefix + "FlipAgainButton").c_str()));
        }
    }
    if (drawDecision_ < 0) {
        const bool take = random_.value() < skill_.takeCard;
        drawDecision_ = !take ? 0 : (doubleOpen && random_.value() < 0.5f ? 2 : 1);
    }
    const std::string target = drawDecision_ == 0 ? prefix + "SamePairButton"
                               : singleOpen       ? std::string("SingleCardWindow")
                                                  : "DoubleCardWindow" + std::to_string(drawDecision_);
    fc::Widget* pick = tappable(candidates_, target.c_str());
    if (!pick || !react()) return std::nullopt;
    return tapOn(*pick);
}

}   // namespace frontend
