/*
 * Compares today's date with two rules and activates updateButton when either holds.
 */
#include "app/DATE.h"

#include "platform/World.h"

void DATE::created() { timeText = textToChange->getComponent<fc::TextLabel>(); }

void DATE::becameActive() {
    const fc::Date today = world().clock().today();
    if (today.month >= TargetMonth && !updateButton->activeSelf() && today.year >= kFirstYear)
        updateButton->setActive(true);
    // With the default values this covers January 2023, which the month rule misses because 1 is
    // below 2.
    if (today.year > YearNow && !updateButton->activeSelf()) updateButton->setActive(true);
}
