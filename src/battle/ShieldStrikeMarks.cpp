/*
 * Turns two running counts into one outcome per strike by comparing them with the values seen last
 * time. After each frame's updates followStrikes() settles newly met strikes, then showMarks()
 * repaints the marks from the stored outcomes.
 */
#include "battle/ShieldStrikeMarks.h"

#include "battle/ShieldSpecial.h"

void ShieldStrikeMarks::becameActive() {
    outcomes_.fill(Outcome::Pending);
    met_ = blocked_ = 0;
    showMarks();
}

void ShieldStrikeMarks::afterFrameUpdate() {
    followStrikes();
    showMarks();
}

// A strike met with the blocked count grown was blocked; met without it, missed. A new special
// shield starts the count over.
void ShieldStrikeMarks::followStrikes() {
    if (!shield) return;
    const int met = shield->strikesMet();
    const int blocked = ShieldSpecial::result;
    // The count of strikes met falls only when the special shield is set up again or closed, so a
    // drop clears the marks.
    if (met < met_) {
        outcomes_.fill(Outcome::Pending);
        met_ = blocked_ = 0;
    }
    for (int strike = met_; strike < met && strike < ShieldSpecial::kStrikes; ++strike) {
        // If met goes from 1 to 2 while blocked goes from 0 to 1, the second strike is Blocked;
        // with blocked still 0 it is Missed. Should several strikes arrive at once, the blocked
        // ones are assigned first.
        const bool wasBlocked = blocked_ < blocked;
        if (wasBlocked) ++blocked_;
        outcomes_[static_cast<std::size_t>(strike)] = wasBlocked ? Outcome::Blocked : Outcome::Missed;
    }
    met_ = met;
    blocked_ = blocked;
}

void ShieldStrikeMarks::showMarks() {
    for (int strike = 0; strike < ShieldSpecial::kStrikes; ++strike) {
        fc::Image* mark = marks[static_cast<std::size_t>(strike)].get();
        if (!mark) continue;
        switch (outcomes_[static_cast<std::size_t>(strike)]) {
        case Outcome::Blocked:
            mark->picture = blockedPicture;
            mark->color = blockedColour;
            break;
        case Outcome::Missed:
            mark->picture = missedPicture;
            mark->color = missedColour;
            break;
        case Outcome::Pending:
            mark->picture = pendingPicture;
            // Strikes count from zero, so met_ is also the index of the strike to meet now; at
            // three none is lit.
            mark->color = strike == met_ ? currentColour : pendingColour;
            break;
        }
    }
}
