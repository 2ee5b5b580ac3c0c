// The device's local calendar date. The update notice compares it with a target month and year;
// tests pin the date so that rule can be checked on any day of the year. Each world has its own
// clock (`World::clock()`), on the device's calendar until something pins it.
#pragma once
#include <optional>

namespace fc {

struct Date {
    int day = 1;     // 1..31
    int month = 1;   // 1..12
    int year = 2000;
    bool operator==(const Date&) const = default;
};

class Clock {
public:
    // Today's local date, or the pinned one.
    [[nodiscard]] Date today() const;

    // Pins the date. A date that is not on the calendar (31 April, month 13) is refused: false,
    // and the clock stays as it was.
    bool setFixedDate(Date date);
    // Back to the device's own calendar.
    void useSystem() { fixed_.reset(); }
    [[nodiscard]] bool isFixed() const { return fixed_.has_value(); }

    [[nodiscard]] static bool isValidDate(Date date);
    // The local date at a moment given in seconds since 1970 (what today() uses).
    [[nodiscard]] static Date localDateAt(long long secondsSince1970);

private:
    std::optional<Date> fixed_;
};

}   // namespace fc
