/*
 * Builds a benchmark wallet that depends only on its WalletShape: the seed drives SampleText, and
 * every time stamp is counted from kBaseTime. makeWallet creates the file and makes one category
 * per hundred cards. It deals the cards into those categories in turn, puts the categories past
 * the top-level count below the top-level ones, and only then adds the top-level categories to the
 * document. Every fifth category is encrypted, so a password is set only when at least five
 * categories exist.
 */
#include "WalletMaker.h"

#include "BenchDocument.h"
#include "SampleText.h"

#include "CardValues.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "images/IconNames.h"
#include "model/Category.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Every record gets a time from this one, so the records do not depend on
// the day the wallet was made.
constexpr std::int64_t kBaseTime = 1700000000;
constexpr int kCardsPerCategory = 100;
constexpr int kEncryptedEvery = 5;

// Gives each field a value of its type. List indices are drawn from 0 to the list's last index, or
// stay at 0 when the list is empty. The edit rules run once, after every field is set.
void fillCard(CFieldCard& card, SampleText& sample)
{
    for (int field = 0; field < card.fieldCount(); ++field) {
        switch (card.fieldType(field)) {
        case FieldType::Text:
            card.setText(field, CString(sample.field(card.fieldName(field))));
            break;
        case FieldType::ListIndex:
            card.setNumber(field, sample.number(0, std::max(0, static_cast<int>(card.getKind().listTexts.size()) - 1)));
            break;
        case FieldType::Integer:
            card.setNumber(field, sample.number(0, 99));
            break;
        case FieldType::Boolean:
            card.setNumber(field, sample.number(0, 1));
            break;
        }
    }
    card.applyEditRules();
}

} // namespace

std::unique_ptr<CCard> makeSampleCard(int number, SampleText& sample)
{
    // The card type cycles with the number, so consecutive cards get different types.
    std::unique_ptr<CCard> card = createCard(number % kCardTypeCount);
    CFieldCard& fields = fieldCard(*card);
    fields.setName(CString(sample.cardName()));
    fields.getNotes() = CString(sample.notes());
    fillCard(fields, sample);
    // Each card gets its own time, one second after the card before it.
    card->setModifiedTime(kBaseTime + number);
    return card;
}

// Looks only at the root's direct subcategories. Returns nullptr when every one of them is
// encrypted or the root has none.
CCategory* firstPlainCategory(CCategory& root)
{
    for (const auto& category : root.getSubcategories())
        if (!category->isEncrypted())
            return category.get();
    return nullptr;
}

bool makeWallet(const std::string& nativePath, const WalletShape& shape, std::string& error)
{
    BenchDocument bench;
    CWalletDoc& doc = bench.doc;
    SampleText sample(shape.seed, shape.lengths);

    // 100 000 cards give 1 000 categories and round(31.62) = 32 top-level ones; 1 000 cards give
    // 10 and 3; 10 cards give 1 and 1.
    const int categoryCount = std::max(1, shape.cardCount / kCardsPerCategory);
    const int topCount = std::max(1, static_cast<int>(std::lround(std::sqrt(categoryCount))));
    // The first encrypted category is index 4, so fewer than five categories need no password.
    const bool anyEncrypted = categoryCount >= kEncryptedEvery;

    if (!doc.createWalletFile(fromNativePath(nativePath), "Benchmark Wallet") || (anyEncrypted && !doc.setPassword())) {
        error = bench.ui.lastMessage;
        return false;
    }
    std::vector<std::unique_ptr<CCategory>> categories;
    for (int i = 0; i < categoryCount; ++i) {
        // Indices 4, 9, 14 and so on are encrypted.
        const bool encrypted = i % kEncryptedEvery == kEncryptedEvery - 1;
        categories.push_back(std::make_unique<CCategory>(CString(sample.categoryName()), IconNames::kDefaultCategoryIndex,
                                                         i % kCardTypeCount, encrypted));
        categories.back()->setModifiedTime(kBaseTime);
    }
    for (int number = 0; number < shape.cardCount; ++number) {
        // Card n goes into category n % categoryCount, so the categories' sizes differ by at most
        // one.
        CCategory& category = *categories[static_cast<std::size_t>(number % categoryCount)];
        // A sealed card holds at most 4 096 bytes, four for each byte of its
        // texts, so the cards of encrypted categories keep everyday lengths.
        sample.setLengths(category.isEncrypted() ? SampleText::Lengths::Everyday : shape.lengths);
        category.insertCard(makeSampleCard(number, sample));
    }
    // The categories past the top level go below the top-level ones in turn.
    for (int i = categoryCount - 1; i >= topCount; --i)
        categories[static_cast<std::size_t>(i % topCount)]->insertCategory(std::move(categories[static_cast<std::size_t>(i)]));
    // Each index moved in the loop above went into index i % topCount, which is always below
    // topCount. The tree is therefore at most two category levels deep: with 10 categories and 3
    // at the top, categories 9, 6 and 3 go below category 0.
    for (int i = 0; i < topCount; ++i) {
        if (!doc.addCategory(doc.getRoot(), std::move(categories[static_cast<std::size_t>(i)]), true)) {
            error = "the wallet could not take its categories: " + bench.ui.lastMessage;
            return false;
        }
    }
    return true;
}
