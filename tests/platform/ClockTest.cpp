/*
 * Checks the calendar side of Clock: a fixed date stands in for the system's until useSystem is
 * called, a moment in seconds is turned into a local date, and impossible dates are refused
 * without touching the date already set.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace fc {

TEST(Clock, FixedDateIsReportedUntilTheSystemCalendarIsBack) {
    Clock clock;
    ASSERT_TRUE(clock.setFixedDate({31, 1, 2022}));
    EXPECT_TRUE(clock.isFixed());
    EXPECT_EQ(clock.today(), (Date{31, 1, 2022}));
    ASSERT_TRUE(clock.setFixedDate({1, 2, 2022}));
    EXPECT_EQ(clock.today(), (Date{1, 2, 2022}));
    // Only the flag is checked from here on, because today's date now depends on the machine.
    clock.useSystem();
    EXPECT_FALSE(clock.isFixed());
}

TEST(Clock, LocalDateCountsMonthsAndYearsFromOne) {
    // Noon on 1 February 2022, UTC: the first or second of February in every time zone.
    Date date = Clock::localDateAt(1643716800);
    // The C library counts months from 0 and years from 1900, so an unconverted result would read
    // 1 and 122 here.
    EXPECT_EQ(date.month, 2);
    EXPECT_EQ(date.year, 2022);
    EXPECT_TRUE(date.day == 1 || date.day == 2) << date.day;
}

TEST(Clock, DatesOffTheCalendarAreRefusedAndChangeNothing) {
    Clock clock;
    ASSERT_TRUE(clock.setFixedDate({15, 1, 2023}));
    struct Row {
        const char* name;
        Date date;
        bool valid;
    };
    // The February rows cover the whole leap year rule: 2024 divides by 4, 1900 divides by 100 but
    // not by 400, and 2000 divides by 400.
    const Row rows[] = {
        {"month 0", {1, 0, 2022}, false},      {"month 13", {1, 13, 2022}, false},
        {"day 0", {0, 5, 2022}, false},        {"31 April", {31, 4, 2022}, false},
        {"29 Feb 2023", {29, 2, 2023}, false}, {"29 Feb 2024", {29, 2, 2024}, true},
        {"29 Feb 1900", {29, 2, 1900}, false}, {"29 Feb 2000", {29, 2, 2000}, true},
        {"31 Dec", {31, 12, 2022}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Clock::isValidDate(row.date), row.valid);
        // Valid rows are not set, so 15 January 2023 stays the expected date for all refused rows.
        if (!row.valid) {
            EXPECT_FALSE(clock.setFixedDate(row.date));
            EXPECT_EQ(clock.today(), (Date{15, 1, 2023}));
        }
    }
}

}   // namespace fc
