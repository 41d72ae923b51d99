/*
 * Moves the cards of encrypted categories between open cards and sealed records under the document
 * key. Opening reads every record of a category before it inserts any card. Resealing seals every
 * card, retrying in UTF-8 a card whose character the code page lacks, before it deletes the cards
 * and stores the records with their positions. A card's own refusal stays in `refusal` until
 * `takeRefusal` clears it, and the subtree walks run these steps over the categories, each parent
 * before its children.
 */
#include "model/DocumentCardSealer.h"

#include "model/Category.h"
#include "model/CryptRecord.h"
#include "model/DocumentKey.h"
#include "model/NodeFactory.h"
#include "model/TreeContext.h"
#include "zenthoLib/Base/SizedArray.h"

#include <utility>

namespace {

// Visits `category` and then each subcategory depth first, parent before children; the first step
// that returns false ends the whole walk with false.
template <class Step>
bool everyCategory(CCategory& category, Step step)
{
    if (!step(category))
        return false;
    for (const auto& subcategory : category.getSubcategories())
        if (!everyCategory(*subcategory, step))
            return false;
    return true;
}

} // namespace

bool CDocumentCardSealer::hasDocumentKey() const { return documentKey() != nullptr; }

bool CDocumentCardSealer::openSealedCards(CCategory& category)
{
    const auto key = documentKey();
    // A category with nothing sealed succeeds even when no key is held; with sealed records, a
    // missing key fails.
    return !category.hasSealedCards() || (key && openSealedCardsWith(*key, category, context));
}

bool openSealedCardsWith(const CCryptUtil& key, CCategory& category, TreeContext& context)
{
    const auto& records = category.getSealedCards();
    const auto& positions = category.getSealedPositions();
    std::vector<std::unique_ptr<CCard>> opened;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::unique_ptr<CNode> node;
        const auto readCard = [&](ZenthoIO::CInputStream& in) {
            return readNode(in, node, category.getFormatVersion(), context);
        };
        // Returning here, before any card is inserted, leaves the category untouched: a record
        // that fails to decrypt or read, or that reads as a category, fails the whole category.
        if (!openSealedRecord(key, records[i], readCard) || !node || !node->isCard())
            return false;
        node->setRecordPosition(positions[i]);
        opened.emplace_back(static_cast<CCard*>(node.release()));
    }
    for (auto& card : opened)
        category.insertCard(std::move(card));
    category.clearSealedCards();
    return true;
}

// Writing the record into the sealing buffer notes the buffer's offset as the
// card's position; the card keeps the offset of its record in the file. The
// image of a strong file, whose records carry stable ids, takes larger
// sealed records than a classic file.
bool CDocumentCardSealer::sealCard(CCard& card, CSizedArray& sealed, const TreeContext& written, CodePage codePage)
{
    const auto key = documentKey();
    const std::uint32_t position = card.positionIn(written);
    // A context of stable-id records allows records of up to 1 MiB; an older one allows 4096
    // bytes.
    const std::uint32_t limit = written.recordVersion >= CNode::kStableIdVersion ? kStrongSealLimit : kSealBufferSize;
    std::optional<char32_t> unencodable;
    const auto writeCard = [&](COutputStream& out) { return card.save(out, written); };
    const bool sealedOk = key && sealRecord(*key, codePage, limit, writeCard, sealed, unencodable);
    // Only a card's own cause is kept: an unencodable character or an oversized record. With no
    // key, or when encrypting alone failed, no refusal is recorded.
    if (key && !sealedOk && (unencodable || !fitsSealBuffer(codePage, limit, writeCard)))
        refusal = SealRefusal{card.getName(), unencodable, codePage, limit};
    card.setPositionIn(written, position);
    return sealedOk;
}

std::optional<SealRefusal> CDocumentCardSealer::takeRefusal() { return std::exchange(refusal, std::nullopt); }

bool CDocumentCardSealer::resealCards(CCategory& category, CodePage codePage)
{
    if (!category.isEncrypted() || category.hasSealedCards() || category.getCards().empty())
        return true;
    std::vector<CSizedArray> records;
    std::vector<std::uint32_t> positions;
    for (const auto& card : category.getCards()) {
        CSizedArray sealed;
        bool sealedOk = sealCard(*card, sealed, context, codePage);
        // Taking the refusal clears it; only an unencodable character earns a second attempt in
        // UTF-8, which can hold it, while an oversized record fails at once.
        const std::optional<SealRefusal> refused = sealedOk ? std::nullopt : takeRefusal();
        if (refused && refused->character)
            sealedOk = sealCard(*card, sealed, context, CodePage::Utf8);
        if (!sealedOk)
            return false;
        records.push_back(sealed);
        // This is the position sealCard put back, the file offset stored beside the record.
        positions.push_back(card->getPosition());
    }
    category.deleteAllCards();
    category.setSealedCards(std::move(records), std::move(positions));
    // The records now carry the tree's record version, so opening reads them with that version.
    category.setFormatVersion(context.recordVersion);
    return true;
}

bool CDocumentCardSealer::openAll(CCategory& category)
{
    return everyCategory(category, [this](CCategory& each) { return !each.isEncrypted() || openSealedCards(each); });
}

bool CDocumentCardSealer::resealAll(CCategory& category, CodePage codePage)
{
    return everyCategory(category, [this, codePage](CCategory& each) { return resealCards(each, codePage); });
}

bool hasEncryptedCategory(const CCategory& category)
{
    if (category.isEncrypted())
        return true;
    for (const auto& subcategory : category.getSubcategories())
        if (hasEncryptedCategory(*subcategory))
            return true;
    return false;
}
