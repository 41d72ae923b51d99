// The summary an import ends with, as lines of text for a person.
#pragma once

#include "CardMapping.h"
#include "platform/TranslatableText.h"

#include <string>

namespace Interchange {

// "Imported from <source> into <place>:" and the counts: categories, cards
// per kind, values moved into notes, the cards too large to be sealed, and
// every skipped item with its reason; in English, or through `translate`
// (contexts "ImportSummary" and "CardKind") in the person's language.
std::string importSummaryText(const ImportSummary& summary, const std::string& source, const std::string& place,
                              const TextLookup& translate = {});

} // namespace Interchange
