// Every card kind, found by its type: its descriptor, an empty card of the
// kind, its row of the type table, and the kinds by name.
#pragma once

#include "CardKind.h"
#include "model/Card.h"

#include <memory>
#include <string_view>

// The descriptor of a card kind (any type but Category).
const CardKind& cardKind(CardType type);
// The descriptor of a stored type id; null for a category or any other id.
const CardKind* cardKind(int typeId);

// An empty card of the kind (any type but Category), as the factory makes it before `load`.
std::unique_ptr<CCard> createCard(CardType type);
// The same for a stored type id; null for any id but 0 to 26.
std::unique_ptr<CCard> createCard(int typeId);

// A row of the type table: the display name and the default icon file of
// categories (type id -1) and of every card kind.
struct CardTypeRow {
    const char* displayName;
    const char* iconFile;
};
CardTypeRow cardTypeRow(int typeId);

// The type id of a kind named by its display name (letter case, blanks and
// punctuation ignored, so "credit card" and "CreditCard" both do) or by its
// number; kNoKind when nothing matches. "Category" gives -1.
inline constexpr int kNoKind = -2;
int typeIdFromKindName(std::string_view name);
