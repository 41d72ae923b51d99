// The cards of a category and of every category below it as a list to read
// on paper: each category under its path, each card with its name and kind,
// every field that holds a value beside its label, and its notes. Free-form
// cards are listed like the others; a category whose cards are still sealed
// says so instead of listing them.
#pragma once

#include <memory>

class CCategory;
class QTextDocument;

std::unique_ptr<QTextDocument> cardListDocument(const CCategory& category);

// Whether the category or one below it holds a card, sealed or open.
bool holdsCards(const CCategory& category);
