#include "selection/CharSpaceScript.h"

#include <array>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"
#include "selection/Roster.h"
#include "signals/OpenedCharScriptFields.h"
#include "signals/SaveManagerFields.h"

namespace {
// The only main hero the scan unlocks by itself: FireJack can be taken from a card, and the
// first time it leads a team its gallery entry opens.
constexpr int kFireJackPick = 10;
constexpr int kFireJackGalleryNumber = 1;
constexpr int kTargetFrameRate = 30;

constexpr int kLastScannedFusedPick = 14;   // fused picks past it keep the template the fusion put in place

[[nodiscard]] bool scanSetsMainChar(int pick) {
    return (pick >= Roster::kFirstBasePick && pick <= Roster::kLastBasePick) ||
           (pick >= Roster::kFirstFusedPick && pick <= kLastScannedFusedPick);
}
}   // namespace

void CharSpaceScript::becameActive() {
    // Set again on every activation: nothing else in the game touches the frame rate.
    world().setTargetFrameRate(kTargetFrameRate);
}

void CharSpaceScript::frameUpdate() {
    if (fc::takeRequest(updateChar)) startSequence(scanSequence());
}

fc::TemplateRef CharSpaceScript::templateOfPick(int pick) const {
    const std::array<fc::TemplateRef, 15> byPick{Char0, Char1, Char2,  Char3,  Char4,  Char5,  Char6, Char7,
                                                 Char8, Char9, Char10, Char11, Char12, Char13, Char14};
    if (pick < 0 || pick >= static_cast<int>(byPick.size())) return nullptr;
    return byPick[static_cast<std::size_t>(pick)];
}

fc::Sequence CharSpaceScript::scanSequence() {
    // main hero: fused picks past 14 keep the template the fusion put in place
    if (charTest) {
        mainChar = godModeChar;
    } else {
        if (scanSetsMainChar(charPickNumber)) mainChar = templateOfPick(charPickNumber);
        startSequence(unlockCheck());
    }
    // partner
    if (partnerPickNumber <= 0) partnerChar = Char0;
    else if (partnerPickNumber <= Roster::kUpgradePartnerPick) partnerChar = templateOfPick(partnerPickNumber);
    co_await fc::endOfFrame();
}

fc::Sequence CharSpaceScript::unlockCheck() {
    // Asked on every scan with FireJack; saving an entry that is already open changes nothing.
    if (charPickNumber == kFireJackPick) {
        SaveManagerFields::charToOpen = kFireJackGalleryNumber;
        OpenedCharScriptFields::OpenChar1 = true;
        SaveManagerFields::executeSave = true;
        world().log().write("SavingCommited" + std::to_string(static_cast<int>(charPickNumber)));
    }
    co_await fc::endOfFrame();
}
