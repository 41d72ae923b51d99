/*
 * Builds a wallet health report by walking a category tree. Each card's password is scored for
 * strength, hashed for reuse and optionally looked up in a breach source, and its typed expiry
 * fields are read and compared with the check's day. Reuse is known only after the whole walk, so
 * finish groups cards by a keyed hash of their password and adds reuse findings then. It then
 * collects every finding in kind order. One shared error string carries the reason when a breach
 * lookup fails, and that failure aborts the whole check with no report.
 */
#include "HealthReport.h"

#include "PasswordStrength.h"
#include "cards/CardCatalogue.h"
#include "cards/CardKinds.h"
#include "cards/FieldCard.h"
#include "model/Category.h"
#include "passwords/SecretFields.h"
#include "platform/SecureWipe.h"

#include <sodium.h>

#include <array>
#include <limits>
#include <map>

namespace {

// healthKindName indexes this table by HealthKind's value, so entry i names the kind whose value
// is i.
constexpr const char* kKindNames[kHealthKindCount] = {"weak", "reused", "breached", "expired", "expiring", "unreadable"};
// At most this many other cards are named beside a reused password.
constexpr std::size_t kNamedOthers = 3;

// The typed cards' fields that hold the day something ends.
struct ExpiryField {
    CardType type;
    int field;
    const char* label;
};

// A type may list several fields, as the car card does, and the field indices are resolved at
// compile time.
constexpr ExpiryField kExpiryFields[] = {
    {CardType::CarInfo, CCardCarInfo::field("expiresOn"), QT_TRANSLATE_NOOP("HealthReport", "Licence Expires On")},
    {CardType::CarInfo, CCardCarInfo::field("insuranceExpiresOn"),
     QT_TRANSLATE_NOOP("HealthReport", "Insurance Expires On")},
    {CardType::CreditCard, CCardCreditCard::field("expires"), QT_TRANSLATE_NOOP("HealthReport", "Expires")},
    {CardType::DriversLicense, CCardDriversLicense::field("expirationDate"),
     QT_TRANSLATE_NOOP("HealthReport", "Expiration Date")},
    {CardType::InsurancePolicy, CCardInsurancePolicy::field("expiresOn"), QT_TRANSLATE_NOOP("HealthReport", "Expires On")},
    {CardType::MembershipInfo, CCardMembershipInfo::field("expiresOn"), QT_TRANSLATE_NOOP("HealthReport", "Expires On")},
    {CardType::PassportInfo, CCardPassportInfo::field("dateOfExpiry"), QT_TRANSLATE_NOOP("HealthReport", "Date Of Expiry")},
};

using KeyedHash = std::array<unsigned char, crypto_generichash_BYTES>;

// Holds the state of one check. visit must run over the tree before finish, which is called once
// and moves the findings out.
class HealthChecker {
public:
    HealthChecker(const HealthCheck& check, std::string& error) : check(check), error(error)
    {
        // A fresh random key for each checker makes the password hashes comparable only within
        // this run. The destructor wipes the key.
        randombytes_buf(hashKey.data(), hashKey.size());
        for (int typeId = 0; typeId < kCardTypeCount; ++typeId) {
            const CardKind& kind = *cardKind(typeId);
            // When a card kind has more than one password field, the last one found is the one
            // checked.
            for (int field = 0; field < static_cast<int>(kind.fields.size()); ++field) {
                if (holdsPassword(kind, field))
                    passwordFields[static_cast<std::size_t>(typeId)] = field;
            }
        }
    }
    ~HealthChecker() { sodium_memzero(hashKey.data(), hashKey.size()); }

    bool visit(const CCategory& category)
    {
        // Sealed cards are only counted; their contents are not checked.
        if (category.hasSealedCards())
            report.sealedCards += category.getSealedCards().size();
        for (const auto& sub : category.getSubcategories()) {
            // Subcategories are checked before the category's own cards, and the first failed
            // breach lookup stops the walk.
            if (!visit(*sub))
                return false;
        }
        for (const auto& card : category.getCards()) {
            ++report.cardsChecked;
            if (!checkPassword(*card))
                return false;
            checkDates(*card);
        }
        return true;
    }

    HealthReport finish()
    {
        // Walking in visit order gives each card that shares a password its own finding, in the
        // order the cards were met, rather than in the map's hash order.
        for (const auto& [card, hash] : passwordsInOrder) {
            const std::vector<const CCard*>& owners = passwordOwners[hash];
            if (owners.size() > 1)
                reused(*card, owners);
        }
        // Findings end up grouped by kind in index order, and within a kind in the order they were
        // added.
        for (auto& kind : byKind) {
            for (HealthFinding& finding : kind)
                report.findings.push_back(std::move(finding));
        }
        return std::move(report);
    }

private:
    void add(HealthKind kind, const CCard& card, ReasonText why, std::vector<ReasonText> parts)
    {
        // The English detail is filled in now, and the format and parts are kept beside it so the
        // finding can be shown translated.
        std::vector<std::string> texts;
        for (const ReasonText& part : parts)
            texts.push_back(part.english());
        std::string detail = fillFormat(why.format, texts, why.count);
        byKind[static_cast<std::size_t>(kind)].push_back({kind, &card, std::move(detail), why, std::move(parts)});
    }

    // The card's own texts, which a password should not hold.
    static std::vector<std::string> ownWords(const CFieldCard& card, int passwordField)
    {
        // The name comes first, followed by each text field other than the password itself; fields
        // of other types are left out.
        std::vector<std::string> words{card.getName().str()};
        for (int field = 0; field < card.fieldCount(); ++field) {
            if (field != passwordField && card.fieldType(field) == FieldType::Text)
                words.push_back(card.text(field).str());
        }
        return words;
    }

    bool checkPassword(const CCard& card)
    {
        const int field = passwordFields[static_cast<std::size_t>(card.getTypeId())];
        // Cards with no password field, or with an empty password, get no password checks and
        // never count toward reuse.
        if (field < 0)
            return true;
        const CFieldCard& fields = fieldCard(card);
        std::string password = fields.text(field).str();
        if (password.empty())
            return true;
        const PasswordStrength strength = estimatePasswordStrength(password, ownWords(fields, field));
        if (strength.score < kStrongScore)
            add(HealthKind::Weak, card, {QT_TRANSLATE_NOOP("HealthReport", "strength %1 of 4: %2")},
                {plainText(std::to_string(strength.score)), ReasonText(strength.hint)});
        KeyedHash hash;
        // Reuse is found by comparing these keyed hashes, so the plain passwords are not kept past
        // this call.
        crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(password.data()), password.size(), hashKey.data(),
                           hashKey.size());
        passwordOwners[hash].push_back(&card);
        passwordsInOrder.emplace_back(&card, hash);
        const Sha1Digest digest = sha1Of(password);
        // The SHA-1 is taken before the text is wiped, and only that digest goes on to the breach
        // source.
        secureWipe(password);
        if (!check.breaches)
            return true;
        const std::optional<std::uint64_t> seen = check.breaches->timesSeen(digest, error);
        // Only a failed lookup returns false, and the source has already filled `error` by then.
        if (!seen)
            return false;
        if (*seen > 0)
            breached(card, *seen);
        return true;
    }

    void checkDates(const CCard& card)
    {
        const CFieldCard& fields = fieldCard(card);
        for (const ExpiryField& expiry : kExpiryFields) {
            if (typeIdOf(expiry.type) != card.getTypeId())
                continue;
            const std::string& value = fields.text(expiry.field).str();
            // A field holding only spaces and tabs counts as empty.
            if (value.find_first_not_of(" \t") == std::string::npos)
                continue;
            // The field's name, its text and what is wrong with it.
            const ReasonText label{expiry.label};
            const TypedDate date = readTypedDate(value);
            if (!date.lastDay) {
                add(HealthKind::UnreadableDate, card, {QT_TRANSLATE_NOOP("HealthReport", "%1 \"%2\": %3")},
                    {label, plainText(value), date.problem});
                continue;
            }
            // This counts whole days from the check's day to the date's last day. A last day 3
            // days ahead gives 3, which is reported only when expiryDays is at least 3. A past
            // last day gives a negative count and an Expired finding.
            const std::int64_t daysLeft = daysSinceEpoch(*date.lastDay) - daysSinceEpoch(check.today);
            const ReasonText day = dateText(isoDate(*date.lastDay));
            // Days 0 and 1 get their own wording, and counts beyond expiryDays are not reported.
            if (daysLeft < 0)
                add(HealthKind::Expired, card, {QT_TRANSLATE_NOOP("HealthReport", "%1 \"%2\": expired on %3")},
                    {label, plainText(value), day});
            else if (daysLeft == 0)
                add(HealthKind::Expiring, card, {QT_TRANSLATE_NOOP("HealthReport", "%1 \"%2\": expires today, %3")},
                    {label, plainText(value), day});
            else if (daysLeft == 1)
                add(HealthKind::Expiring, card,
                    {QT_TRANSLATE_NOOP("HealthReport", "%1 \"%2\": expires in 1 day, on %3")},
                    {label, plainText(value), day});
            else if (daysLeft <= check.expiryDays)
                add(HealthKind::Expiring, card,
                    {QT_TRANSLATE_N_NOOP("HealthReport", "%1 \"%2\": expires in %n days, on %3"),
                     {},
                     static_cast<int>(daysLeft)},
                    {label, plainText(value), day});
        }
    }

    void breached(const CCard& card, std::uint64_t seen)
    {
        const ReasonText where{check.breaches->where()};
        // Counts up to INT_MAX use the plural form, whose %n takes an int. Larger counts are
        // written out as plain digits instead.
        if (seen == 1)
            add(HealthKind::Breached, card, {QT_TRANSLATE_NOOP("HealthReport", "seen 1 time %1")}, {where});
        else if (seen <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            add(HealthKind::Breached, card,
                {QT_TRANSLATE_N_NOOP("HealthReport", "seen %n times %1"), {}, static_cast<int>(seen)}, {where});
        else
            add(HealthKind::Breached, card, {QT_TRANSLATE_NOOP("HealthReport", "seen %1 times %2")},
                {plainText(std::to_string(seen)), where});
    }

    void reused(const CCard& card, const std::vector<const CCard*>& owners)
    {
        // With 5 owners, `others` is 4 and three of them are named, so the text ends "and 1 more".
        const std::size_t others = owners.size() - 1;
        std::string names;
        std::size_t named = 0;
        for (const CCard* other : owners) {
            // The card itself is skipped wherever it sits among the owners, and naming stops after
            // kNamedOthers.
            if (other == &card || named == kNamedOthers)
                continue;
            // The path from pathOf is used when the check supplies one; otherwise the card's bare
            // name is used.
            names += (named++ ? ", " : "") + (check.pathOf ? check.pathOf(*other) : other->getName().str());
        }
        const int count = static_cast<int>(others);
        if (others == 1)
            add(HealthKind::Reused, card, {QT_TRANSLATE_NOOP("HealthReport", "the same password as 1 other card: %1")},
                {plainText(names)});
        else if (others > named)
            add(HealthKind::Reused, card,
                {QT_TRANSLATE_N_NOOP("HealthReport", "the same password as %n other cards: %1 and %2 more"), {}, count},
                {plainText(names), plainText(std::to_string(others - named))});
        else
            add(HealthKind::Reused, card,
                {QT_TRANSLATE_N_NOOP("HealthReport", "the same password as %n other cards: %1"), {}, count},
                {plainText(names)});
    }

    const HealthCheck& check;
    std::string& error;
    HealthReport report;
    std::array<std::vector<HealthFinding>, kHealthKindCount> byKind;
    // A value of -1 marks a card type with no password field.
    std::array<int, kCardTypeCount> passwordFields = [] {
        std::array<int, kCardTypeCount> none;
        none.fill(-1);
        return none;
    }();
    std::array<unsigned char, crypto_generichash_KEYBYTES> hashKey;
    // Lists the cards that share each keyed hash, in the order they were checked.
    std::map<KeyedHash, std::vector<const CCard*>> passwordOwners;
    // Holds one entry for each checked password, in visit order, so that finish can report reuse
    // in that order.
    std::vector<std::pair<const CCard*, KeyedHash>> passwordsInOrder;
};

} // namespace

const char* healthKindName(HealthKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<HealthReport> checkWalletHealth(const CCategory& root, const HealthCheck& check, std::string& error)
{
    HealthChecker checker(check, error);
    // A failed walk discards everything found so far, and only the error remains.
    if (!checker.visit(root))
        return std::nullopt;
    return checker.finish();
}
