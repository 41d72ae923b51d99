// A text of the health report as the window translates it: an English format
// with %1, %2, ... for its values and %n for its count, and those values. The
// formats are marked with QT_TRANSLATE_NOOP (context "HealthReport"), so the
// window shows them in the person's language; the command-line tool and the
// tests read the English text. A plain value (a path) is the format "%1"
// with the value; a date is one too, as yyyy-mm-dd, marked so that the window
// writes it as the person's locale does.
#pragma once

#include "platform/TranslatableText.h"

#include <string>
#include <utility>
#include <vector>

struct ReasonText {
    ReasonText() = default;
    ReasonText(const char* format, std::vector<std::string> values = {}, int count = -1)
        : format(format), values(std::move(values)), count(count)
    {
    }

    const char* format = "%1";
    std::vector<std::string> values;
    // What %n stands for; -1 when the format has none.
    int count = -1;
    // The value is a date (yyyy-mm-dd).
    bool date = false;

    // The format filled in.
    std::string english() const;
};

ReasonText plainText(std::string value);
ReasonText dateText(std::string isoDate);
