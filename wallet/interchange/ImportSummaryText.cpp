/*
 * Builds the text shown after an import from an ImportSummary: one line for each count, each line
 * translated through `translate` and ending in a newline. Then come the skipped items, one
 * indented line each with their place and reason as they were recorded, untranslated.
 */
#include "ImportSummaryText.h"

#include "cards/CardCatalogue.h"

namespace Interchange {

std::string importSummaryText(const ImportSummary& summary, const std::string& source, const std::string& place,
                              const TextLookup& translate)
{
    // Looks the English pattern up under the "ImportSummary" context, then fillFormat puts
    // `values` in place of %1, %2 in order.
    const auto line = [&](const char* format, const std::vector<std::string>& values) {
        return fillFormat(lookUpText(translate, "ImportSummary", format), values) + "\n";
    };
    std::size_t cards = 0;
    std::string kinds;
    // Adds up the total and builds the list of kinds, for example "Login 3, Note 1", with each
    // kind's display name translated under "CardKind".
    for (const auto& [typeId, count] : summary.cardsPerKind) {
        cards += count;
        kinds += std::string(kinds.empty() ? "" : ", ") +
                 lookUpText(translate, "CardKind", cardTypeRow(typeId).displayName) + " " + std::to_string(count);
    }
    std::string text = line(QT_TRANSLATE_NOOP("ImportSummary", "Imported from %1 into %2:"), {source, place});
    text += line(QT_TRANSLATE_NOOP("ImportSummary", "  categories: %1"), {std::to_string(summary.categories)});
    // With no kinds there are no cards, so the line drops the empty parentheses.
    if (kinds.empty())
        text += line(QT_TRANSLATE_NOOP("ImportSummary", "  cards: %1"), {std::to_string(cards)});
    else
        text += line(QT_TRANSLATE_NOOP("ImportSummary", "  cards: %1 (%2)"), {std::to_string(cards), kinds});
    text += line(QT_TRANSLATE_NOOP("ImportSummary", "  values moved into notes: %1"),
                 {std::to_string(summary.valuesInNotes)});
    if (!summary.unsealed.empty())
        text += line(QT_TRANSLATE_NOOP("ImportSummary", "  too large to be sealed, in \"%1\" (not encrypted): %2"),
                     {kUnsealedCategory, std::to_string(summary.unsealed.size())});
    text += line(QT_TRANSLATE_NOOP("ImportSummary", "  skipped: %1"), {std::to_string(summary.skipped.size())});
    for (const SkippedItem& item : summary.skipped)
        text += "    " + item.where + ": " + item.reason + "\n";
    return text;
}

} // namespace Interchange
