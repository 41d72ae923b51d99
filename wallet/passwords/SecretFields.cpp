/*
 * Maps a card kind's secret field to generator rules. A PIN field gets digits only at its PIN
 * length, and any other secret field gets the default rules; both are capped by the editor's
 * limit.
 */
#include "SecretFields.h"

#include <algorithm>

std::optional<PasswordRules> generatorRulesFor(const CardKind& kind, int field, int limit)
{
    for (const SecretField& secret : kind.secrets) {
        if (secret.field != field)
            continue;
        PasswordRules rules;
        if (secret.pinLength > 0) {
            rules.digits = true;
            rules.length = limit > 0 ? std::min(limit, secret.pinLength) : secret.pinLength;
        } else {
            // With a limit of 16 the password is 16 characters long; with 0 it keeps the default
            // of 20.
            rules.length = limit > 0 ? std::min(limit, rules.length) : rules.length;
        }
        return rules;
    }
    return std::nullopt;
}

bool holdsPassword(const CardKind& kind, int field)
{
    return std::any_of(kind.secrets.begin(), kind.secrets.end(), [&](const SecretField& secret) { return secret.field == field && secret.pinLength == 0; });
}
