// The merge command: another copy of the wallet (a sync tool's conflict
// copy, the other machine's file) merged into the wallet, through the
// document's merge.
#include "Commands.h"

#include "TerminalText.h"
#include "WalletSession.h"

#include <iostream>

int runMerge(WalletSession& session, const CommandLine& line)
{
    const std::string& file = line.arguments[0];
    const bool dryRun = line.has(CliOption::DryRun);
    // A dry run only reads the wallet, which leaves its bytes and times as they are.
    if (!session.start() || !(dryRun ? session.view(file) : session.open(file)))
        return 1;
    const CString base = walletPath(line.base);
    std::vector<MergeChange> changes;
    if (!session.document().mergeWalletFile(walletPath(line.arguments[1]), line.has(CliOption::Base) ? &base : nullptr, !dryRun, changes))
        return 1;
    for (const MergeChange& change : changes)
        std::cout << describeChange(change) << "\n";
    if (changes.empty())
        std::cout << "Nothing to merge: " << file << " holds everything " << line.arguments[1] << " brings.\n";
    if (dryRun)
        std::cout << "(dry run: " << file << " was not changed)\n";
    return 0;
}
