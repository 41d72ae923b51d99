// Find as you type in the main window: the search of the whole wallet on the
// first keystroke and the narrowing on each one after it, through the item
// model the window's list shows, against the budget of one keystroke.
#include "Scenarios.h"

#include "BenchDocument.h"
#include "Measure.h"
#include "SampleText.h"

#include "images/ImageServer.h"
#include "search/QuickSearchModel.h"

#include <QString>

#include <algorithm>
#include <iostream>

namespace {

// What a keystroke may take before the person waits for the list.
constexpr double kKeystrokeBudgetMs = 50;

} // namespace

bool benchQuickSearch(const BenchSettings& settings, const std::string& wallet, int cards, Rows& rows)
{
    BenchDocument bench;
    // Every card in clear and every field compared: the most a keystroke can search.
    if (!bench.open(wallet) || !bench.doc.search(CString(SampleText::kSearchedWord), true, false, true)) {
        std::cerr << "keldraBench: opening " << wallet << " for find as you type failed: " << bench.ui.lastMessage << "\n";
        return false;
    }
    quickSearchFlags() = {true, false};
    CImageServer images(bench.ui);
    QuickSearchModel model(bench.doc, images);
    const QString word = QString::fromLatin1(SampleText::kSearchedWord);
    Samples first, slowestAfter;
    int firstHits = 0;
    int lastHits = 0;
    for (int run = 0; run < settings.runs; ++run) {
        model.setText(QString());
        const auto typing = [&](qsizetype typed) {
            bool ok = false;
            return secondsOf([&] { model.setText(word.left(typed)); return true; }, ok);
        };
        first.add(typing(1));
        firstHits = model.hitCount();
        double slowest = 0;
        for (qsizetype typed = 2; typed <= word.size(); ++typed)
            slowest = std::max(slowest, typing(typed));
        slowestAfter.add(slowest);
        lastHits = model.hitCount();
    }
    const auto ms = [](const Samples& samples) { return samples.median() * 1000.0; };
    rows.push_back({"search as you type, first keystroke", "budget of a keystroke", cards, ms(first), kKeystrokeBudgetMs, "ms", 1.0,
                    std::to_string(firstHits) + " cards hold \"" + word.left(1).toStdString() + "\""});
    rows.push_back({"search as you type, slowest next key", "budget of a keystroke", cards, ms(slowestAfter), kKeystrokeBudgetMs, "ms", 1.0,
                    std::to_string(lastHits) + " cards hold \"" + word.toStdString() + "\""});
    return true;
}
