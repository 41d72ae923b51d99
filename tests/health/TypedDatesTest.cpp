// The dates people type into the typed cards, read without guessing.
#include "health/TypedDates.h"

#include <gtest/gtest.h>

namespace {

TEST(TypedDates, ReadsTheFormsPeopleType)
{
    struct Case {
        const char* text;
        // The last day it stands for, or empty when it is unreadable.
        const char* lastDay;
        const char* problem = "";
    };
    // A month with a year stands for the month's last day: "02/28" is 2028-02-29 because 2028 is a
    // leap year, "02-2029" is 2029-02-28. Day and month are taken in either order only when one
    // reading is possible, as in "12/25/2030", or both give the same date, as in "03/03/2030".
    const Case cases[] = {
        {"10.03.2030", "2030-03-10"},
        {"1.3.30", "2030-03-01"},
        {"2030-03-10", "2030-03-10"},
        {"09/29", "2029-09-30"},
        {"9/2029", "2029-09-30"},
        {"02/28", "2028-02-29"},
        {"02-2029", "2029-02-28"},
        {"2029-09", "2029-09-30"},
        {"Sep 2029", "2029-09-30"},
        {"sept. 2029", "2029-09-30"},
        {"SEPTEMBER 2029", "2029-09-30"},
        {"10 Mar 2030", "2030-03-10"},
        {"10-MAR-2030", "2030-03-10"},
        {"March 10, 2030", "2030-03-10"},
        {" 25/12/2030 ", "2030-12-25"},
        {"12/25/2030", "2030-12-25"},
        {"03/03/2030", "2030-03-03"},
        {"10/03/2030", "", "the day and the month could be either way"},
        {"31.02.2030", "", "the month has no day 31"},
        {"13/29", "", "there is no month 13"},
        {"Sep 29", "", "the number could be a day or a year"},
        {"2030", "", "a year alone is not a date"},
        {"soon", "", "not a date this can read"},
        {"10.03.2030 (renewed)", "", "not a date this can read"},
        {"10.03.1830", "", "the year 1830 is out of range"},
        {"103/2030", "", "not a date this can read"},
    };
    for (const Case& c : cases) {
        const TypedDate date = readTypedDate(c.text);
        // An empty lastDay marks a case that must be refused with its problem.
        if (*c.lastDay) {
            // ASSERT so the dereference below is never reached without a date.
            ASSERT_TRUE(date.lastDay) << c.text << ": " << date.problem.english();
            EXPECT_EQ(isoDate(*date.lastDay), c.lastDay) << c.text;
        } else {
            EXPECT_FALSE(date.lastDay) << c.text;
            EXPECT_EQ(date.problem.english(), c.problem) << c.text;
        }
    }
}

TEST(TypedDates, CountsDaysAcrossLeapYearsAndBack)
{
    EXPECT_EQ(daysSinceEpoch({1970, 1, 1}), 0);
    // 2000 is divisible by 400 and so a leap year; 2100 is divisible by 100 but not 400, so its
    // February has 28 days.
    EXPECT_EQ(daysSinceEpoch({2000, 3, 1}) - daysSinceEpoch({2000, 2, 28}), 2);
    EXPECT_EQ(daysSinceEpoch({2100, 3, 1}) - daysSinceEpoch({2100, 2, 28}), 1);
    // Steps of 97 days from before 1970 to past 2100 turn each day count into a date and back.
    for (std::int64_t days = -800; days < 80000; days += 97)
        EXPECT_EQ(daysSinceEpoch(dateOfDays(days)), days);
}

} // namespace
