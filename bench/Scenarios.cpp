/*
 * Runs the open, search and export, edit, strong-format and memory benchmarks on prepared wallets.
 * Each one times the program's step against a reference, such as shell tools, sqlite3, a smaller
 * wallet, a classic file or a fixed figure, and pushes one row per comparison into `rows`. Steps
 * repeat settings.runs or settings.editCycles times and are reported as medians in milliseconds. A
 * failure prints through fail and ends the scenario. measureOpenMemory and openRepeatedly serve as
 * child modes, and the first prints the pair benchMemory reads back through childMemory.
 */
#include "Scenarios.h"

#include "BenchDocument.h"
#include "Measure.h"
#include "SampleText.h"
#include "SqlitePeer.h"
#include "WalletMaker.h"

#include "CardValues.h"
#include "cards/FieldCard.h"
#include "model/Category.h"
#include "model/SearchResult.h"
#include "model/StrongKeys.h"
#include "model/WalletStorage.h"

#include <sodium.h>

#include <array>
#include <filesystem>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// A card kind every edit uses: the password card, the one people edit most.
constexpr int kEditedKind = 19;

// Prints the failing step and its reason, if any, to standard error. It always returns false, so
// callers can return its result directly.
bool fail(const std::string& what, const std::string& why)
{
    std::cerr << "keldraBench: " << what << " failed" << (why.empty() ? "" : ": " + why) << "\n";
    return false;
}

// Samples hold seconds, so the median is scaled to milliseconds.
double milliseconds(const Samples& samples) { return samples.median() * kMillisecondsPerSecond; }

// Builds the database the VACUUM reference compacts. The fully decrypted wallet is written as SQL
// text and loaded by the sqlite3 tool, so the database holds the same records.
bool makeSqliteDatabase(const std::string& wallet, const std::string& database)
{
    BenchDocument bench;
    const std::string sql = database + ".sql";
    if (!bench.open(wallet) || bench.doc.obtainDocumentKey() != CWalletDoc::kKeyHeld || !bench.doc.decryptAllCategories())
        return fail("reading " + wallet + " for the SQLite table", bench.ui.lastMessage);
    if (!writeSqlRecords(bench.doc.getRoot(), bench.doc.icons(), sql))
        return fail("writing " + sql, "");
    // The old database is removed first, so the load starts from an empty file rather than adding
    // to earlier rows.
    std::remove(database.c_str());
    // With `||`, a failed load prints its message and the function returns false.
    return runCommand("sqlite3 " + shellQuoted(database) + " < " + shellQuoted(sql)) || fail("sqlite3 loading " + sql, "");
}

} // namespace

bool benchOpen(const BenchSettings& settings, const std::string& wallet, int cards, Rows& rows)
{
    const std::string copy = wallet + ".copy";
    const std::string database = wallet + ".sqlite";
    if (!makeSqliteDatabase(wallet, database))
        return false;
    // The floor copies the file, forces it to disk and reads it back: the shell's cost of the
    // read, write and reread named in the row's label.
    const std::string floor = "cp " + shellQuoted(wallet) + " " + shellQuoted(copy) + " && sync " + shellQuoted(copy) + " && cat " +
                              shellQuoted(copy) + " > /dev/null";
    const std::string vacuum = "sqlite3 " + shellQuoted(database) + " VACUUM";
    Samples floorTimes, openTimes, vacuumTimes;
    for (int run = 0; run < settings.runs; ++run) {
        // A fresh document on each run means every timed open starts with nothing loaded.
        BenchDocument bench;
        if (!timeInto(floorTimes, [&] { return runCommand(floor); }))
            return fail(floor, "");
        if (!timeInto(openTimes, [&] { return bench.open(wallet); }))
            return fail("opening " + wallet, bench.ui.lastMessage);
        // Frees the opened contents before the sqlite3 step is timed.
        bench.doc.deleteContents();
        if (!timeInto(vacuumTimes, [&] { return runCommand(vacuum); }))
            return fail(vacuum, "");
    }
    std::remove(copy.c_str());
    const std::string sizes = std::to_string(fileSize(wallet) / 1024) + " KiB wallet, " + std::to_string(fileSize(database) / 1024) + " KiB database";
    // The same open median appears in both rows, each time against a different reference.
    rows.push_back({"open (read, compact, replace, read)", "cp + sync + cat", cards, milliseconds(openTimes), milliseconds(floorTimes), "ms", 3.0, sizes});
    rows.push_back({"open (read, compact, replace, read)", "sqlite3 VACUUM", cards, milliseconds(openTimes), milliseconds(vacuumTimes), "ms", 1.0, ""});
    return true;
}

bool benchSearchAndExport(const BenchSettings& settings, const std::string& wallet, int cards, Rows& rows)
{
    const std::string exported = wallet + ".txt";
    const std::string copy = exported + ".copy";
    BenchDocument bench;
    // The export asks where to save through the bench interface, which answers with this path.
    bench.ui.savePath = fromNativePath(exported);
    const CString word(SampleText::kSearchedWord);
    const auto search = [&] { return bench.doc.search(word, true, false, true); };
    // The first search opens the sealed cards; the measured ones search only.
    if (!bench.open(wallet) || !search())
        return fail("searching " + wallet, bench.ui.lastMessage);
    // The hit count of this first search is the one shown in the row's note.
    const int hits = bench.doc.getSearchResult()->getCount();
    // grep counts matching lines case-insensitively in the export and writes the count to a side
    // file, so nothing reaches the terminal.
    const std::string grep = "grep -ci " + shellQuoted(word.str()) + " " + shellQuoted(exported) + " > " + shellQuoted(exported + ".count");
    const std::string cp = "cp " + shellQuoted(exported) + " " + shellQuoted(copy);
    Samples exportTimes, copyTimes, searchTimes, grepTimes;
    for (int run = 0; run < settings.runs; ++run) {
        if (!timeInto(exportTimes, [&] {
                // exportWallet's result is not used, so success is judged by a non-empty export
                // file.
                bench.doc.exportWallet();
                return fileSize(exported) != 0;
            }))
            return fail("exporting " + wallet, bench.ui.lastMessage);
        if (!timeInto(copyTimes, [&] { return runCommand(cp); }))
            return fail(cp, "");
        if (!timeInto(searchTimes, search))
            return fail("searching " + wallet, bench.ui.lastMessage);
        if (!timeInto(grepTimes, [&] { return runCommand(grep); }))
            return fail(grep, "");
    }
    std::remove(copy.c_str());
    rows.push_back({"search, every field", "grep -ci over the export", cards, milliseconds(searchTimes), milliseconds(grepTimes), "ms", 2.0,
                    std::to_string(hits) + " cards found"});
    rows.push_back({"text export", "cp of the export", cards, milliseconds(exportTimes), milliseconds(copyTimes), "ms", 0,
                    std::to_string(fileSize(exported) / 1024) + " KiB text"});
    return true;
}

namespace {

// Holds the timings of each kind of edit and the bytes the latest edit of each kind appended. The
// byte fields are overwritten every cycle, so the notes show the last cycle's figures.
struct EditTimes {
    Samples add, update, remove;
    std::uint64_t addBytes = 0, updateBytes = 0, removeBytes = 0;
};

// One card added, changed and deleted in the wallet's first plain category.
bool editCycle(BenchDocument& bench, const std::string& wallet, int cycle, EditTimes& times)
{
    CCategory* category = firstPlainCategory(bench.doc.getRoot());
    // Without a plain category no card can be added and the cycle fails.
    if (!category)
        return fail("finding a plain category in " + wallet, "");
    // Each cycle gets its own SampleText from its number, and the large and small wallets get the
    // same one in the same cycle.
    SampleText sample(static_cast<std::uint32_t>(cycle));
    std::unique_ptr<CCard> made = makeSampleCard(kEditedKind, sample);
    // The raw pointer is taken before `made` is handed to addCard, and updateCard and deleteCard
    // use it afterwards.
    CCard* card = made.get();
    std::uint64_t size = fileSize(wallet);
    // Records how much the file grew since the last mark and moves the mark, so each edit's bytes
    // are counted separately: a file going 1000, 1300, 1450 gives 300 and then 150.
    const auto appended = [&](std::uint64_t& bytes) {
        const std::uint64_t now = fileSize(wallet);
        bytes = now - size;
        size = now;
    };
    if (!timeInto(times.add, [&] { return bench.doc.addCard(*category, std::move(made)); }))
        return fail("adding a card to " + wallet, bench.ui.lastMessage);
    appended(times.addBytes);
    // The edit works on a clone, changing field 2 and the name, and updateCard takes both the
    // original and the clone.
    const std::unique_ptr<CCard> edited(card->clone());
    fieldCard(*edited).setText(2, CString(sample.field("password")));
    edited->setName(CString(sample.cardName()));
    if (!timeInto(times.update, [&] { return bench.doc.updateCard(*card, *edited); }))
        return fail("updating a card of " + wallet, bench.ui.lastMessage);
    appended(times.updateBytes);
    if (!timeInto(times.remove, [&] { return bench.doc.deleteCard(card); }))
        return fail("deleting a card of " + wallet, bench.ui.lastMessage);
    appended(times.removeBytes);
    return true;
}

// The bytes an edit appended, next to those of its reference (`where`).
std::string bytesNote(std::uint64_t measured, std::uint64_t reference, const char* where = "in the small wallet")
{
    // For example, bytesNote(512, 480) reads "appends 512 bytes (480 in the small wallet)".
    return "appends " + std::to_string(measured) + " bytes (" + std::to_string(reference) + " " + where + ")";
}

} // namespace

bool benchEdits(const BenchSettings& settings, const std::string& largeWallet, int largeCards, const std::string& smallWallet,
                int smallCards, Rows& rows)
{
    // Both wallets stay open for every cycle, so each cycle edits a wallet already changed by the
    // cycles before it.
    BenchDocument large, small;
    if (!large.open(largeWallet) || !small.open(smallWallet))
        return fail("opening the wallets for the edits", large.ui.lastMessage + small.ui.lastMessage);
    EditTimes largeTimes, smallTimes;
    for (int cycle = 0; cycle < settings.editCycles; ++cycle) {
        // The large and small edits alternate within a cycle, and each writes to its own file.
        if (!editCycle(large, largeWallet, cycle, largeTimes) || !editCycle(small, smallWallet, cycle, smallTimes))
            return false;
    }
    const std::string reference = "same edit, " + std::to_string(smallCards) + " cards";
    rows.push_back({"add a card", reference, largeCards, milliseconds(largeTimes.add), milliseconds(smallTimes.add), "ms", 1.5,
                    bytesNote(largeTimes.addBytes, smallTimes.addBytes)});
    rows.push_back({"update a card", reference, largeCards, milliseconds(largeTimes.update), milliseconds(smallTimes.update), "ms", 1.5,
                    bytesNote(largeTimes.updateBytes, smallTimes.updateBytes)});
    rows.push_back({"delete a card", reference, largeCards, milliseconds(largeTimes.remove), milliseconds(smallTimes.remove), "ms", 1.5,
                    bytesNote(largeTimes.removeBytes, smallTimes.removeBytes)});
    return true;
}

bool benchStrong(const BenchSettings& settings, const std::string& classicWallet, int cards, Rows& rows)
{
    const std::string strongWallet = classicWallet + ".strong.wal";
    // The strong copy is made fresh from the classic wallet and converted once, outside any
    // timing.
    std::filesystem::copy_file(classicWallet, strongWallet, std::filesystem::copy_options::overwrite_existing);
    {
        BenchDocument converting;
        if (!converting.open(strongWallet) || !converting.doc.convertWalletFile(WalletFormat::Strong))
            return fail("converting " + strongWallet, converting.ui.lastMessage);
    }
    const KdfParameters kdf = kdfParametersForNewFiles();
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    // A strong file the open finds compact stays as it is; one edited since
    // its last open is rewritten, as every classic file is.
    Samples strongOpen, strongOpenAfterEdit, classicOpen, derivation;
    for (int run = 0; run < settings.runs; ++run) {
        BenchDocument strong, edited, classic;
        if (!timeInto(strongOpen, [&] { return strong.open(strongWallet); }))
            return fail("opening " + strongWallet, strong.ui.lastMessage);
        // This untimed edit leaves the strong file edited, so the next open measures the "edited
        // since" case. Its own times are discarded.
        EditTimes untimed;
        if (!editCycle(strong, strongWallet, run, untimed))
            return false;
        // Frees the first document's contents before the next open is timed.
        strong.doc.deleteContents();
        if (!timeInto(strongOpenAfterEdit, [&] { return edited.open(strongWallet); }))
            return fail("opening " + strongWallet, edited.ui.lastMessage);
        edited.doc.deleteContents();
        if (!timeInto(classicOpen, [&] { return classic.open(classicWallet); }))
            return fail("opening " + classicWallet, classic.ui.lastMessage);
        classic.doc.deleteContents();
        GuardedKey key;
        // Times one key derivation from the bench password with the parameters new files use. The
        // strong opens are compared with a classic open plus this derivation.
        if (!timeInto(derivation, [&] { return derivePasswordKey(BenchUserInterface::kPassword, salt.data(), kdf, key); }))
            return fail("deriving a key", "");
    }
    // Shifting memLimit right by 20 turns bytes into MiB, so 268435456 >> 20 = 256.
    const std::string parameters = "Argon2id, " + std::to_string(kdf.opsLimit) + " passes, " + std::to_string(kdf.memLimit >> 20) + " MiB";
    rows.push_back({"key derivation (default parameters)", "0.5 s .. 1 s", cards, milliseconds(derivation), 1000.0, "ms", 1.0, parameters});
    const std::string classicNote = "classic open " + std::to_string(static_cast<int>(milliseconds(classicOpen))) + " ms";
    rows.push_back({"strong open (compact file)", "classic open + derivation", cards, milliseconds(strongOpen),
                    milliseconds(classicOpen) + milliseconds(derivation), "ms", 1.5, classicNote});
    rows.push_back({"strong open (edited since)", "classic open + derivation", cards, milliseconds(strongOpenAfterEdit),
                    milliseconds(classicOpen) + milliseconds(derivation), "ms", 1.5, classicNote + "; rewrites the file"});
    // Both sizes are in MiB, and the opens just above left both files compacted.
    rows.push_back({"strong file size", "classic file size", cards, static_cast<double>(fileSize(strongWallet)) / kBytesPerMegabyte,
                    static_cast<double>(fileSize(classicWallet)) / kBytesPerMegabyte, "MiB", 1.3, "both just compacted"});

    // A second pair of documents is opened for the edit comparison. The strong file already holds
    // the edits made by the loop above.
    BenchDocument strong, classic;
    if (!strong.open(strongWallet) || !classic.open(classicWallet))
        return fail("opening the wallets for the strong edits", strong.ui.lastMessage + classic.ui.lastMessage);
    EditTimes strongTimes, classicTimes;
    for (int cycle = 0; cycle < settings.editCycles; ++cycle)
        if (!editCycle(strong, strongWallet, cycle, strongTimes) || !editCycle(classic, classicWallet, cycle, classicTimes))
            return false;
    rows.push_back({"strong: add a card", "classic: add a card", cards, milliseconds(strongTimes.add), milliseconds(classicTimes.add), "ms", 2.0,
                    bytesNote(strongTimes.addBytes, classicTimes.addBytes, "classic")});
    rows.push_back({"strong: update a card", "classic: update a card", cards, milliseconds(strongTimes.update), milliseconds(classicTimes.update),
                    "ms", 2.0, bytesNote(strongTimes.updateBytes, classicTimes.updateBytes, "classic")});
    rows.push_back({"strong: delete a card", "classic: delete a card", cards, milliseconds(strongTimes.remove), milliseconds(classicTimes.remove),
                    "ms", 2.0, bytesNote(strongTimes.removeBytes, classicTimes.removeBytes, "classic")});
    // The strong document's contents are freed before its file is removed.
    strong.doc.deleteContents();
    std::filesystem::remove(strongWallet);
    return true;
}

// This is the child mode of benchMemory, printing the peak before and after one open as two
// numbers. fail returns false, so a failed open exits with status 1.
int measureOpenMemory(const std::string& wallet)
{
    const std::uint64_t before = peakResidentBytes();
    BenchDocument bench;
    if (!bench.open(wallet))
        return fail("opening " + wallet, bench.ui.lastMessage) ? 0 : 1;
    std::cout << before << " " << peakResidentBytes() << "\n";
    return 0;
}

// Opens the wallet `times` times into one document and prints each open's milliseconds. The first
// failure stops the loop with status 1.
int openRepeatedly(const std::string& wallet, int times)
{
    BenchDocument bench;
    for (int run = 0; run < times; ++run) {
        bool ok = false;
        const double seconds = secondsOf([&] { return bench.open(wallet); }, ok);
        if (!ok)
            return fail("opening " + wallet, bench.ui.lastMessage) ? 0 : 1;
        std::cout << seconds * kMillisecondsPerSecond << " ms\n";
    }
    return 0;
}

bool benchMemory(const std::string& self, const std::string& wallet, int cards, Rows& rows)
{
    // The open runs in a child started from this program's own path, so the peak growth belongs to
    // that one open.
    const std::string command = shellQuoted(self) + " --open-memory " + shellQuoted(wallet);
    std::uint64_t before = 0, peak = 0;
    if (!childMemory(command, before, peak))
        return fail(command, "");
    // The note gives the child's whole peak in whole MiB, rounded down.
    rows.push_back({"memory while open (peak growth)", "wallet file size", cards, static_cast<double>(peak - before) / kBytesPerMegabyte,
                    static_cast<double>(fileSize(wallet)) / kBytesPerMegabyte, "MiB", 4.0,
                    "whole process peak " + std::to_string(peak / (1024 * 1024)) + " MiB"});
    return true;
}
