// Two copies of a wallet that grew apart, as a sync tool leaves them: the
// merge of the other copy into this one (three-way, with the wallet they
// both came from as the base) against one open of this copy.
#include "Scenarios.h"

#include "BenchDocument.h"
#include "Measure.h"

#include "model/Category.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

constexpr int kChangedCards = 1000;

bool failed(const std::string& what, const std::string& why)
{
    std::cerr << "keldraBench: " << what << " failed: " << why << "\n";
    return false;
}

// Changes the notes of the first `count` cards of plain categories, one edit each.
int changeCards(CWalletDoc& doc, CCategory& category, int count)
{
    int changed = 0;
    if (!category.isEncrypted()) {
        std::vector<CCard*> cards;
        for (const auto& card : category.getCards())
            cards.push_back(card.get());
        for (CCard* card : cards) {
            if (changed == count)
                return changed;
            const std::unique_ptr<CCard> edited(card->clone());
            edited->getNotes() += " (changed on the other machine)";
            changed += doc.updateCard(*card, *edited) ? 1 : 0;
        }
    }
    for (const auto& sub : category.getSubcategories())
        changed += changeCards(doc, *sub, count - changed);
    return changed;
}

} // namespace

bool benchMerge(const BenchSettings& settings, const std::string& wallet, int cards, Rows& rows)
{
    const std::string ours = wallet + ".ours.wal";
    const std::string theirs = wallet + ".theirs.wal";
    std::filesystem::copy_file(wallet, theirs, std::filesystem::copy_options::overwrite_existing);
    {
        BenchDocument other;
        if (!other.open(theirs) || changeCards(other.doc, other.doc.getRoot(), kChangedCards) != kChangedCards)
            return failed("changing the cards of " + theirs, other.ui.lastMessage);
    }
    const CString base = fromNativePath(wallet);
    Samples openTimes, mergeTimes;
    std::size_t changes = 0;
    for (int run = 0; run < settings.runs; ++run) {
        std::filesystem::copy_file(wallet, ours, std::filesystem::copy_options::overwrite_existing);
        BenchDocument bench;
        std::vector<MergeChange> merged;
        bool ok = false;
        openTimes.add(secondsOf([&] { return bench.open(ours); }, ok));
        if (!ok)
            return failed("opening " + ours, bench.ui.lastMessage);
        mergeTimes.add(secondsOf([&] { return bench.doc.mergeWalletFile(fromNativePath(theirs), &base, true, merged); }, ok));
        if (!ok)
            return failed("merging " + theirs + " into " + ours, bench.ui.lastMessage);
        changes = merged.size();
    }
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);
    rows.push_back({"merge a copy 1 000 cards apart (3-way)", "open of the wallet", cards, mergeTimes.median() * 1000, openTimes.median() * 1000,
                    "ms", 3.0, std::to_string(changes) + " cards changed"});
    return true;
}
