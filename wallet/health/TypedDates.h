// The dates people type into a card's free-text date fields, read without
// guessing: "10.03.2030" (day first, with dots), "2030-03-10", "09/29" and
// "09/2029" (month and year, as printed on cards), "2029-09", "Sep 2029",
// "10 Mar 2030", "March 10, 2030", and "10/03/2030" only where the day and
// the month cannot be taken one for the other. A month without a day stands
// for its last day. Anything else is reported as unreadable, with the reason.
#pragma once

#include "ReasonText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const CalendarDate&) const = default;
};

struct TypedDate {
    // The last day the text stands for.
    std::optional<CalendarDate> lastDay;
    // Why it cannot be read, when it cannot.
    ReasonText problem;
};

TypedDate readTypedDate(std::string_view text);

// Days since 1970-01-01 (proleptic Gregorian calendar), and back.
std::int64_t daysSinceEpoch(const CalendarDate& date);
CalendarDate dateOfDays(std::int64_t days);
// "2030-03-10".
std::string isoDate(const CalendarDate& date);
// Today in the local time zone.
CalendarDate localToday();
