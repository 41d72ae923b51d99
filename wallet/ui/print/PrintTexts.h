// The messages and captions of printing.
#pragma once

#include <QtGlobal>

namespace PrintTexts {

// Kept as the original wrote it ("There are not cards"), like every message the person sees.
inline constexpr const char* kNoCards = QT_TRANSLATE_NOOP("Messages", "There are not cards in current category!");
// Kept as the original wrote it ("initalize"), like every message the person sees.
inline constexpr const char* kNoInit = QT_TRANSLATE_NOOP("Messages", "Printer would not initalize");
inline constexpr const char* kNoPage = QT_TRANSLATE_NOOP("Messages", "Could not start page");
inline constexpr const char* kCellTooBig =
    QT_TRANSLATE_NOOP("Messages", "The printable area of the page is smaller than one card");

// The print dialog's choice of a list instead of the cards' pictures.
inline constexpr const char* kPrintAsList = QT_TRANSLATE_NOOP("PrintTexts", "Print as &list");
// The list's label of a card's notes, and what stands for the cards of a category left sealed.
inline constexpr const char* kNotesLabel = QT_TRANSLATE_NOOP("PrintTexts", "Notes");
inline constexpr const char* kSealedNotListed = QT_TRANSLATE_NOOP(
    "PrintTexts", "Encrypted category: its cards are printed only after the wallet's password is given.");

} // namespace PrintTexts
