/*
 * Reads a typed date by cutting the text into word and number tokens and reducing them to a shape
 * string. It accepts only shapes whose order of day, month and year is clear, with a reason text
 * for every refusal. Each accepted reading goes through dated(), which widens two-digit years,
 * checks ranges and turns a missing day into the month's last. The day-count helpers convert
 * between calendar dates and days since 1970-01-01 in whole numbers.
 */
#include "TypedDates.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Token {
    bool number = false;
    std::string text;
    // The separator before it ('.', '/', '-', ' ' or ','), 0 for the first.
    char separator = 0;
};

constexpr std::array<const char*, 12> kMonths = {"january", "february", "march",     "april",   "may",      "june",
                                                 "july",    "august",   "september", "october", "november", "december"};

bool isSeparator(char c) { return c == '.' || c == '/' || c == '-' || c == ' ' || c == ','; }

// The tokens of the text; false when it holds a character no date has.
bool tokenize(std::string_view text, std::vector<Token>& tokens)
{
    char separator = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isSeparator(static_cast<char>(c))) {
            // A blank beside another separator ("Mar. 2030", "March 10, 2030") is no separator of its own.
            if (separator == 0 || separator == ' ')
                separator = static_cast<char>(c);
            ++i;
            continue;
        }
        // Any other character, such as ':' or '+', rejects the whole text.
        if (!std::isdigit(c) && !std::isalpha(c))
            return false;
        Token token;
        token.number = std::isdigit(c) != 0;
        token.separator = tokens.empty() ? 0 : separator;
        // A token ends where digits turn to letters or back, so "10mar2030" gives "10", "mar" and
        // "2030" with separator 0 between them; letters are lowered so month names match.
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) != 0) == token.number &&
               std::isalnum(static_cast<unsigned char>(text[i])))
            token.text += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
        tokens.push_back(token);
        separator = 0;
    }
    return true;
}

// 1 to 12 for a month's name or its first three letters ("Sept" too); 0 otherwise.
int monthOfName(const std::string& word)
{
    for (std::size_t m = 0; m < kMonths.size(); ++m) {
        const std::string_view name = kMonths[m];
        // A prefix needs at least three letters: "mar" reads as 3, "sept" as 9 and "ma" as 0. A
        // word longer than the month's name, such as "marchx", is 0.
        if (word == name || (word.size() >= 3 && name.starts_with(word)))
            return static_cast<int>(m) + 1;
    }
    return 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is not a leap year, 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// A token of one to four digits.
int numberOf(const Token& token) { return std::stoi(token.text); }
bool isYear(const Token& token) { return token.number && (token.text.size() == 2 || token.text.size() == 4); }

TypedDate unreadable(const char* problem, std::string value = {})
{
    return {std::nullopt,
            {problem, value.empty() ? std::vector<std::string>() : std::vector<std::string>{std::move(value)}}};
}

// The date of a year, a month and a day (0: the month's last day), checked.
TypedDate dated(const Token& yearToken, int month, int day)
{
    int year = numberOf(yearToken);
    // "29" becomes 2029, so two-digit years always fall in 2000 to 2099.
    if (yearToken.text.size() == 2)
        year += 2000;
    if (year < 1900 || year > 2199)
        return unreadable(QT_TRANSLATE_NOOP("HealthReport", "the year %1 is out of range"), yearToken.text);
    if (month < 1 || month > 12)
        return unreadable(QT_TRANSLATE_NOOP("HealthReport", "there is no month %1"), std::to_string(month));
    const int last = daysInMonth(year, month);
    if (day > last || day < 0)
        return unreadable(QT_TRANSLATE_NOOP("HealthReport", "the month has no day %1"), std::to_string(day));
    // Day 0 takes the last day: month 2 of 2028 gives 2028-02-29.
    return {CalendarDate{year, month, day == 0 ? last : day}, {}};
}

} // namespace

TypedDate readTypedDate(std::string_view text)
{
    std::vector<Token> tokens;
    if (!tokenize(text, tokens) || tokens.empty())
        return unreadable(QT_TRANSLATE_NOOP("HealthReport", "not a date this can read"));
    // W is a word, Y four digits, N one or two digits and X any other digit count. "10.03.2030"
    // gives NNY and "Sep 2029" gives WY; a shape with X matches no rule below.
    std::string shape;
    for (const Token& token : tokens)
        shape += !token.number ? 'W' : token.text.size() == 4 ? 'Y' : token.text.size() <= 2 ? 'N' : 'X';
    for (const Token& token : tokens) {
        // Every word must name a month, so "Sep" passes and "tomorrow" is refused before any shape
        // is tried.
        if (!token.number && monthOfName(token.text) == 0)
            return unreadable(QT_TRANSLATE_NOOP("HealthReport", "not a date this can read"));
    }
    const auto month = [&](std::size_t i) { return tokens[i].number ? numberOf(tokens[i]) : monthOfName(tokens[i].text); };
    if (shape == "YNN")
        return dated(tokens[0], month(1), numberOf(tokens[2]));
    if (shape == "YN")
        return dated(tokens[0], month(1), 0);
    // "09/29" is NN with a two-digit second token, read as month 9 of 2029, whose last day is 30.
    // "9/5" has a one-digit second token and falls to the final refusal.
    if ((shape == "NY" || shape == "NN") && isYear(tokens[1]))
        return dated(tokens[1], month(0), 0);
    if (shape == "WY")
        return dated(tokens[1], month(0), 0);
    if (shape == "WN")
        return unreadable(QT_TRANSLATE_NOOP("HealthReport", "the number could be a day or a year"));
    if ((shape == "NWY" || shape == "NWN") && isYear(tokens[2]))
        return dated(tokens[2], month(1), numberOf(tokens[0]));
    if ((shape == "WNY" || shape == "WNN") && isYear(tokens[2]))
        return dated(tokens[2], month(0), numberOf(tokens[1]));
    if ((shape == "NNY" || shape == "NNN") && isYear(tokens[2])) {
        // "13/03/2030" is March 13 because its first number is over 12. "03/13/2030" reaches the
        // next test and is also March 13. "05/05/2030" is the same either way, and "10/03/2030"
        // with slashes is refused.
        const int first = numberOf(tokens[0]);
        const int second = numberOf(tokens[1]);
        // With dots the day comes first; with slashes or dashes either may.
        if (tokens[1].separator == '.' || first > 12 || first == second)
            return dated(tokens[2], second, first);
        if (second > 12)
            return dated(tokens[2], first, second);
        return unreadable(QT_TRANSLATE_NOOP("HealthReport", "the day and the month could be either way"));
    }
    if (shape == "Y")
        return unreadable(QT_TRANSLATE_NOOP("HealthReport", "a year alone is not a date"));
    return unreadable(QT_TRANSLATE_NOOP("HealthReport", "not a date this can read"));
}

std::int64_t daysSinceEpoch(const CalendarDate& date)
{
    // Howard Hinnant's days_from_civil.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    // Counting years from March puts the leap day at the year's end. For 1970-01-01 the year is
    // 1969, era 4, year of era 369, day of year 306 and day of era 135080, and 4 × 146097 + 135080
    // − 719468 gives 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateOfDays(std::int64_t days)
{
    days += 719468;
    // This inverts daysSinceEpoch: era counts whole 400-year spans of 146097 days, floored for
    // days before 0000-03-01, and day 0 gives back 1970-01-01.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

std::string isoDate(const CalendarDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

CalendarDate localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
