// The captions and labels of the search dialogs.
#pragma once

#include <QtGlobal>

namespace SearchTexts {

// Marked for translation under the "SearchTexts" context, which each uiText call that shows them
// passes too; the macro gives the source text unchanged.
inline constexpr const char* kSearchCaption = QT_TRANSLATE_NOOP("SearchTexts", "Search");
inline constexpr const char* kIncludeHidden = QT_TRANSLATE_NOOP("SearchTexts", "Search in Hidden Fields");
inline constexpr const char* kCaseSensitive = QT_TRANSLATE_NOOP("SearchTexts", "Case Sensitive");
inline constexpr const char* kSearchFor = QT_TRANSLATE_NOOP("SearchTexts", "Search For:");
inline constexpr const char* kDecryptCategories = QT_TRANSLATE_NOOP("SearchTexts", "Decrypt Categories");

// The column labels also head the find-as-you-type hit list.
inline constexpr const char* kResultsCaption = QT_TRANSLATE_NOOP("SearchTexts", "Search Results");
inline constexpr const char* kCardColumn = QT_TRANSLATE_NOOP("SearchTexts", "Card");
inline constexpr const char* kCategoryColumn = QT_TRANSLATE_NOOP("SearchTexts", "Category");

} // namespace SearchTexts
