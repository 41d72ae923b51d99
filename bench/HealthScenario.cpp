// The health report on the large wallet with a breach list of ten million
// lines: its time against opening the wallet plus the strength estimates of
// its passwords, and its memory with that list against a list a tenth as long.
#include "Scenarios.h"

#include "BenchDocument.h"
#include "Measure.h"

#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "health/BreachList.h"
#include "health/HealthReport.h"
#include "health/PasswordStrength.h"
#include "model/Category.h"
#include "passwords/SecretFields.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
// These are the line counts of the two generated lists, and the file names built in benchHealth
// carry the same numbers.
constexpr std::uint64_t kLongList = 10000000;
constexpr std::uint64_t kShortList = 1000000;
// Every this many passwords of the wallet is in the lists, so that lookups also find.
constexpr std::size_t kListedEvery = 20;

// Prints the failing step and, when one is given, its reason to standard error. It always returns
// false, so callers can return its result directly.
bool fail(const std::string& what, const std::string& why)
{
    std::cerr << "keldraBench: " << what << " failed" << (why.empty() ? "" : ": " + why) << "\n";
    return false;
}

// Calls `visit` with the UTF-8 text of every password of the open wallet.
void eachPassword(const CCategory& category, const std::function<void(const CCard&, int, const std::string&)>& visit)
{
    // Subcategories are walked depth first, before the category's own cards. The order of the
    // passwords, and with it which of them become listed, is therefore the same on every walk of
    // one wallet.
    for (const auto& sub : category.getSubcategories())
        eachPassword(*sub, visit);
    for (const auto& card : category.getCards()) {
        const CFieldCard& fields = fieldCard(*card);
        const CardKind& kind = fields.getKind();
        for (int field = 0; field < fields.fieldCount(); ++field) {
            // Only fields that the card's kind marks as holding a password, and that are not
            // empty, reach `visit`. The field index lets callers tell the fields of one card
            // apart.
            if (holdsPassword(kind, field) && !fields.text(field).IsEmpty())
                visit(*card, field, fields.text(field).str());
        }
    }
}

// This is true only when the wallet opens, its key is held and every category decrypts, so
// passwords in encrypted categories are visited too.
bool openAll(BenchDocument& bench, const std::string& wallet)
{
    return bench.open(wallet) && bench.doc.obtainDocumentKey() == CWalletDoc::kKeyHeld && bench.doc.decryptAllCategories();
}

// A list in the published format: `lines` hashes spread evenly over the
// whole range and so sorted as they are made, with `listed` merged in.
bool writeBreachList(const std::string& path, std::uint64_t lines, const std::vector<Sha1Digest>& listed)
{
    // The file is opened in binary mode so that the "\r\n" endings are written unchanged.
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    // The fixed seed makes every call write the same hashes and counts.
    std::mt19937_64 random(20240611);
    // The 64-bit range is split into `lines` equal steps, and line i takes a random value inside
    // step i as its first eight bytes. Each hash is therefore above the one before and the file
    // comes out sorted. With 10 000 000 lines a step is about 1.8e12.
    const std::uint64_t step = UINT64_MAX / lines;
    std::string buffer;
    auto next = listed.begin();
    const auto write = [&](const Sha1Digest& hash) {
        // Each line is the hash in hex, a colon and a random count from 1 to 100000, ending in CR
        // LF.
        buffer += sha1Hex(hash) + ":" + std::to_string(random() % 100000 + 1) + "\r\n";
        // Lines are written out in chunks of just over 1 MiB rather than one by one.
        if (buffer.size() > (1 << 20)) {
            std::fwrite(buffer.data(), 1, buffer.size(), out);
            buffer.clear();
        }
    };
    for (std::uint64_t i = 0; i < lines; ++i) {
        Sha1Digest hash;
        const std::uint64_t top = i * step + random() % step;
        for (int byte = 0; byte < 8; ++byte)
            hash[static_cast<std::size_t>(byte)] = static_cast<unsigned char>(top >> (56 - 8 * byte));
        for (std::size_t byte = 8; byte < hash.size(); ++byte)
            hash[byte] = static_cast<unsigned char>(random());
        // `listed` is sorted, so each listed hash is written just before the first generated hash
        // above it and the file stays in order. A listed hash equal to a generated one follows it.
        for (; next != listed.end() && *next < hash; ++next)
            write(*next);
        write(hash);
    }
    // Listed hashes above the last generated one go at the end.
    for (; next != listed.end(); ++next)
        write(*next);
    // Writes the last partial chunk. A failing close makes the whole write return false.
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    return std::fclose(out) == 0;
}

std::optional<HealthReport> analyze(const CCategory& root, CBreachList& list, std::string& error)
{
    // The report is checked as of today's local date, with `list` as its breach source, so the
    // list must outlive the call.
    HealthCheck check;
    check.today = localToday();
    check.breaches = &list;
    return checkWalletHealth(root, check, error);
}

// The peak memory of a child that analyzes the wallet with `list`, in MiB.
std::optional<double> analyzeMemory(const std::string& self, const std::string& wallet, const std::string& list)
{
    // The program runs itself as a child in its --analyze-memory mode, so the measured peak
    // belongs to this one analysis and not to the parent's earlier work.
    const std::string command = shellQuoted(self) + " --analyze-memory " + shellQuoted(wallet) + " " + shellQuoted(list);
    std::uint64_t before = 0, peak = 0;
    if (!childMemory(command, before, peak))
        return std::nullopt;
    // The child prints its peak resident bytes before and after the analysis, and their
    // difference, in MiB, is the growth the analysis caused.
    return static_cast<double>(peak - before) / kBytesPerMegabyte;
}

} // namespace

int measureAnalyzeMemory(const std::string& wallet, const std::string& list)
{
    // The peak so far is read before anything is loaded and serves as the baseline the parent
    // subtracts.
    const std::uint64_t before = peakResidentBytes();
    BenchDocument bench;
    std::string error;
    std::unique_ptr<CBreachList> breaches = CBreachList::open(list, error);
    if (!openAll(bench, wallet) || !breaches || !analyze(bench.doc.getRoot(), *breaches, error))
        return fail("analyzing " + wallet, error + bench.ui.lastMessage) ? 0 : 1;
    std::cout << before << " " << peakResidentBytes() << "\n";
    return 0;
}

bool benchHealth(const BenchSettings& settings, const std::string& self, const std::string& wallet, int cards, Rows& rows)
{
    std::vector<Sha1Digest> listed;
    {
        // The document is closed at the end of this block, before the lists are written and the
        // timed runs start.
        BenchDocument bench;
        if (!openAll(bench, wallet))
            return fail("opening " + wallet, bench.ui.lastMessage);
        std::size_t number = 0;
        eachPassword(bench.doc.getRoot(), [&](const CCard&, int, const std::string& password) {
            // Every twentieth password, the first included, is hashed into `listed`: 2 000
            // passwords give 100 listed hashes, numbers 0, 20, ... 1980.
            if (number++ % kListedEvery == 0)
                listed.push_back(sha1Of(password));
        });
    }
    // writeBreachList merges `listed` into its already sorted output, so it must be sorted first.
    std::sort(listed.begin(), listed.end());
    const std::string longList = settings.folder + "/breaches-10000000.txt";
    const std::string shortList = settings.folder + "/breaches-1000000.txt";
    for (const auto& [path, lines] : {std::pair{longList, kLongList}, std::pair{shortList, kShortList}}) {
        // An existing list is kept as it is and not written again, even if the wallet's passwords
        // differ from those it was made with.
        if (!std::filesystem::exists(path) && !writeBreachList(path, lines, listed))
            return fail("writing " + path, "");
    }

    Samples analyzeTimes, referenceTimes;
    std::size_t findings = 0, breached = 0, passwords = 0;
    for (int run = 0; run < settings.runs; ++run) {
        // The reference is a fresh open and decryption plus a strength estimate of every password,
        // with no breach list involved.
        if (!timeInto(referenceTimes, [&] {
                BenchDocument bench;
                if (!openAll(bench, wallet))
                    return false;
                passwords = 0;
                eachPassword(bench.doc.getRoot(), [&](const CCard& card, int field, const std::string& password) {
                    ++passwords;
                    estimatePasswordStrength(password, {card.getName().str(), std::to_string(field)});
                });
                return true;
            }))
            return fail("the strength estimates of " + wallet, "");
        std::string error;
        // The timed analysis opens the breach list as well as the wallet, both from scratch on
        // each run.
        if (!timeInto(analyzeTimes, [&] {
                BenchDocument bench;
                std::unique_ptr<CBreachList> list = CBreachList::open(longList, error);
                if (!list || !openAll(bench, wallet))
                    return false;
                const std::optional<HealthReport> report = analyze(bench.doc.getRoot(), *list, error);
                if (!report)
                    return false;
                // The counts from the last run are the ones shown in the row's note.
                findings = report->findings.size();
                breached = static_cast<std::size_t>(std::count_if(report->findings.begin(), report->findings.end(),
                                                                   [](const HealthFinding& f) { return f.kind == HealthKind::Breached; }));
                return true;
            }))
            return fail("analyzing " + wallet, error);
    }
    rows.push_back({"analyze, 10M-line breach list", "open + strength estimates", cards, analyzeTimes.median() * kMillisecondsPerSecond,
                    referenceTimes.median() * kMillisecondsPerSecond, "ms", 2.0,
                    std::to_string(passwords) + " passwords, " + std::to_string(breached) + " breached, " + std::to_string(findings) + " findings, " +
                        std::to_string(std::filesystem::file_size(longList) / (1024 * 1024)) + " MiB list"});
    // Both children open the same wallet, so the difference between these two peaks is what the
    // longer list costs in memory.
    const std::optional<double> withLong = analyzeMemory(self, wallet, longList);
    const std::optional<double> withShort = analyzeMemory(self, wallet, shortList);
    if (!withLong || !withShort)
        return fail("measuring the memory of analyze", "");
    rows.push_back({"analyze memory, 10M-line list", "the same, 1M-line list", cards, *withLong, *withShort, "MiB", 1.1,
                    "peak growth of the process"});
    return true;
}
