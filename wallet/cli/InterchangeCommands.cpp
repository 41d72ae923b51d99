// Moving in from other managers and out to them: import-from, and export
// with --format.
#include "Commands.h"

#include "NodePath.h"
#include "TerminalText.h"
#include "WalletSession.h"
#include "interchange/CardMapping.h"
#include "interchange/ImportFile.h"
#include "interchange/ImportIntoWallet.h"
#include "interchange/ImportSummaryText.h"
#include "interchange/InterchangeLimits.h"
#include "interchange/WalletExport.h"
#include "model/Category.h"
#include "platform/SecureWipe.h"

#include <iostream>

namespace {

// Unlike fail in the edit commands, this returns an exit status: 1 by default, 2 for names it does
// not know.
int fail(const std::string& message, int status = 1)
{
    std::cerr << message << std::endl;
    return status;
}

// The format named by --format, or the one the content shows for certain.
std::optional<Interchange::Format> sourceFormat(const CommandLine& line, const Interchange::ImportFile& file, int& status)
{
    using namespace Interchange;
    const std::string& path = file.path();
    // An explicit --format wins over detection. A name formatByName does not know ends with status
    // 2.
    if (line.has(CliOption::Format)) {
        if (const auto format = formatByName(line.format))
            return format;
        status = fail("Unknown format \"" + line.format + "\": the import reads " + formatNames(false) + ".", 2);
        return std::nullopt;
    }
    const std::vector<Format> found = file.formats();
    // Exactly one detected format is used. None, or several, set status 1 and ask for --format.
    if (found.size() == 1)
        return found[0];
    status = 1;
    if (found.empty()) {
        fail("\"" + path + "\" is in none of the formats the import knows for certain; if it is one of " + formatNames(false) +
             ", name it with --format.");
        return std::nullopt;
    }
    std::string names;
    // The candidates are joined by " or ", e.g. "A or B or C".
    for (const Format format : found)
        names += (names.empty() ? "" : " or ") + std::string(formatInfo(format).name);
    fail("\"" + path + "\" could be " + names + ": which one is it? Name it with --format.");
    return std::nullopt;
}

} // namespace

int runImportFrom(WalletSession& session, const CommandLine& line)
{
    using namespace Interchange;
    ImportFile file;
    std::string error;
    if (!file.read(line.arguments[1], error))
        return fail(error);
    int status = 0;
    // sourceFormat sets `status` only when it returns no format.
    const std::optional<Format> format = sourceFormat(line, file, status);
    if (!format)
        return status;
    // Everything is read and checked before the wallet is opened: a file that
    // fails anywhere leaves the wallet as it was.
    if (!file.parse(*format, error))
        return fail(error);
    if (!session.start() || !session.open(line.arguments[0]))
        return 1;
    CWalletDoc& doc = session.document();
    // --strong is taken over --classic when both are given. Neither means the user is asked.
    const FormatAnswer answer = line.has(CliOption::Strong) ? FormatAnswer::Strong : line.has(CliOption::Classic) ? FormatAnswer::Classic : FormatAnswer::Ask;
    if (!line.has(CliOption::Into)) {
        // Without --into, importAsNewCategory chooses the place itself and reports it for the
        // summary.
        const auto imported = importAsNewCategory(doc, session.ui(), file, *format, answer);
        if (!imported)
            return 1;
        std::cout << importSummaryText(imported->summary, formatInfo(*format).source, imported->place);
        return 0;
    }
    // The target is looked for before anything is written, and again after
    // a conversion, which reads the tree anew.
    CCategory* target = session.findCategory(line.into);
    if (!target)
        return 1;
    // The target's encryption is read once. It goes to the mapping, to the question about plain
    // storage and to prepareTarget.
    const bool sealed = target->isEncrypted();
    MappedImport mapped = file.map(sealed, doc.icons());
    std::vector<std::unique_ptr<CNode>> nodes = takeImportedNodes(mapped);
    // Every node is checked against the target before the format offer or any writing.
    for (const auto& node : nodes) {
        if (!doc.canNestIn(*target, *node))
            return 1;
    }
    if (!offerStrongFormat(doc, session.ui(), answer) || !(target = session.findCategory(line.into)))
        return 1;
    const std::string question = "The imported passwords and secrets will be stored unencrypted in \"" + nodePath(*target) + "\". Continue?";
    // The question is asked only when the target is not encrypted and the wallet is in the classic
    // format.
    if (!sealed && doc.getFileFormat() == WalletFormat::Classic &&
        session.ui().messageBox(fromTerminal(question), MessageButtons::YesNo | MessageIcon::Question) !=
            MessageAnswer::Yes)
        return 1;
    if (!acceptUnsealed(session.ui(), mapped.summary) || !session.prepareTarget(*target, sealed))
        return 1;
    // Every node of the file in one edit of the document: all or nothing.
    if (!doc.addNodes(*target, std::move(nodes)))
        return fail(kNothingImported);
    std::cout << importSummaryText(mapped.summary, formatInfo(*format).source, "\"" + nodePath(*target) + "\"");
    return 0;
}

int runFormatExport(WalletSession& session, const CommandLine& line)
{
    using namespace Interchange;
    const std::optional<Format> format = formatByName(line.format);
    // A format the import knows but the export does not write counts here as unknown, with status
    // 2.
    if (!format || !formatInfo(*format).exported)
        return fail("Unknown export format \"" + line.format + "\": the export writes " + formatNames(true) + ".", 2);
    if (!session.start() || !session.view(line.arguments[0]))
        return 1;
    // Unless --no-decrypt is given, true is passed. Sealed cards that stay out are counted in
    // sealedLeftOut and reported below.
    std::optional<ExportResult> result = exportWallet(session.document(), *format, !line.has(CliOption::NoDecrypt));
    if (!result)
        return 1;
    std::cerr << "Warning: the exported file is not encrypted: anyone who can read it can read every password in it." << std::endl;
    if (result->sealedLeftOut)
        std::cerr << result->sealedLeftOut << " sealed cards were left out: they need the wallet's password." << std::endl;
    const bool written = writeOutput(line, result->text);
    // The text is wiped whether or not writing succeeded. The write result alone decides the
    // status.
    secureWipe(result->text);
    return written ? 0 : 1;
}
