/*
 * Passes a text through an optional translator, and fills numbered placeholders and a count into a
 * format in one left-to-right pass.
 */
#include "TranslatableText.h"

std::string lookUpText(const TextLookup& lookup, const char* context, const char* text)
{
    // An empty TextLookup leaves the English text.
    return lookup ? lookup(context, text) : std::string(text);
}

std::string fillFormat(std::string_view format, const std::vector<std::string>& values, int count)
{
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char next = at + 1 < format.size() ? format[at + 1] : '\0';
        // A placeholder past the given values stays literal: with two values, "%3" is copied as it
        // is.
        if (format[at] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            text += values[static_cast<std::size_t>(next - '1')];
            ++at;
        } else if (format[at] == '%' && next == 'n' && count >= 0) {
            text += std::to_string(count);
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}
