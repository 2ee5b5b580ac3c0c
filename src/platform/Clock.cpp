#include "platform/Clock.h"

#include <ctime>

namespace fc {
namespace {

constexpr int kMonths = 12;
constexpr int kTmYearBase = 1900;   // std::tm counts years from it
// the calendar's own rule: every fourth year, but of the centuries only every fourth
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;   // NOLINT(readability-magic-numbers)
}

}   // namespace

Date Clock::today() const {
    if (fixed_) return *fixed_;
    return localDateAt(static_cast<long long>(std::time(nullptr)));
}

Date Clock::localDateAt(long long secondsSince1970) {
    std::time_t moment = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&moment, &local);
    return Date{local.tm_mday, local.tm_mon + 1, local.tm_year + kTmYearBase};
}

bool Clock::setFixedDate(Date date) {
    if (!isValidDate(date)) return false;
    fixed_ = date;
    return true;
}

bool Clock::isValidDate(Date date) {
    static constexpr int kDaysIn[kMonths] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.month < 1 || date.month > kMonths || date.day < 1) return false;
    int days = kDaysIn[date.month - 1] + (date.month == 2 && isLeapYear(date.year) ? 1 : 0);
    return date.day <= days;
}

}   // namespace fc
