// What the generator makes for a card field that holds a password or a PIN
// (the kind's secret fields): a PIN gets digits as long as its field takes
// (a bank PIN 4, a credit-card PIN up to 6), a password every class of
// character, as long as the field allows up to the generator's default.
#pragma once

#include "PasswordGenerator.h"
#include "cards/CardKind.h"

#include <optional>

// What to generate for field `field` of `kind`, whose editor takes at most
// `limit` characters (0: no limit); nothing for a field that holds no secret.
std::optional<PasswordRules> generatorRulesFor(const CardKind& kind, int field, int limit);

// Whether field `field` of `kind` holds a password (a secret that is not a PIN).
bool holdsPassword(const CardKind& kind, int field);
