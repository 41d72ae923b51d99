// What the Search dialog gives on OK: the text and how to look for it.
#pragma once

#include <QString>

struct SearchRequest {
    QString text;
    bool includeHidden = false;
    bool caseSensitive = false;
    bool decryptCategories = false;
};

// How find as you type compares texts: as the last search confirmed in the
// Search dialog did, for the rest of the run; before one, neither.
struct SearchFlags {
    bool includeHidden = false;
    bool caseSensitive = false;
    bool operator==(const SearchFlags&) const = default;
};
SearchFlags& quickSearchFlags();
