/*
 * Fills a reason's format with its values, and builds the one-value texts for plain values and
 * dates.
 */
#include "ReasonText.h"

std::string ReasonText::english() const { return fillFormat(format, values, count); }

ReasonText plainText(std::string value) { return {"%1", {std::move(value)}}; }

ReasonText dateText(std::string isoDate)
{
    ReasonText text = plainText(std::move(isoDate));
    text.date = true;
    return text;
}
