// The check command: reads the wallet file without changing it and reports
// its structure, whether the password is right, whether every sealed record
// opens, and how many bytes are live (reachable from the index block) and
// dead (left behind by edits until the next open compacts the file). The
// wallet's own reader, which the open runs, then reads it too: a wallet
// that would not open is never called sound.
#include "Commands.h"

#include "WalletSession.h"
#include "model/CategoryNesting.h"
#include "model/CheckBlock.h"
#include "model/CryptUtil.h"
#include "model/DocumentTexts.h"
#include "model/FileInputStream.h"
#include "model/NodeFactory.h"
#include "model/OpenFailureTexts.h"
#include "model/StreamValues.h"
#include "model/StrongFile.h"
#include "model/TreeContext.h"
#include "model/WalletFile.h"
#include "model/WalletTree.h"
#include "platform/NativePath.h"
#include "zenthoLib/Base/ByteInputStream.h"
#include "zenthoLib/Base/SizedArray.h"

#include <iostream>
#include <set>

namespace {

// Walks the records by offset, from the header through the root to each category and card,
// counting them, adding each record's bytes to live and collecting problems instead of stopping;
// runCheck reads the public counters afterwards.
class WalletChecker {
public:
    // `newestVersion`: 3 for a classic file, 4 for a strong file's image.
    WalletChecker(CFileInputStream& in, std::uint32_t size, unsigned int newestVersion) : size(size), in(in), newestVersion(newestVersion) {}

    bool readHeader(CSizedArray& checkBlock);
    // `level`: 1 for the root, as the reader counts (CategoryNesting.h).
    void checkCategory(std::uint32_t offset, const std::string& path, std::size_t level = 1);
    void setKey(const CCryptUtil* cardKey) { key = cardKey; }

    std::uint32_t size;
    unsigned int version = 0;
    std::uint32_t rootOffset = 0;
    std::uint64_t live = 0;
    int categories = 0;
    int cards = 0;
    int sealed = 0;
    int sealedOpened = 0;
    std::vector<std::string> problems;

private:
    bool seek(std::uint32_t offset, const std::string& what);
    void checkCard(std::uint32_t offset, const std::string& where);
    void checkSealed(std::uint32_t offset, const std::string& where);
    void problem(const std::string& text) { problems.push_back(text); }
    std::uint32_t position()
    {
        std::uint32_t at = 0;
        in.getCurrentStreamPosition(at);
        return at;
    }

    CFileInputStream& in;
    unsigned int newestVersion;
    const CCryptUtil* key = nullptr;
    // Every offset seeked to; a second visit is reported, which also stops a cycle of categories
    // from recursing.
    std::set<std::uint32_t> visited;
    // Shared by every readNode call of this check.
    TreeContext context;
};

bool WalletChecker::seek(std::uint32_t offset, const std::string& what)
{
    // An offset must lie before the end of the file and be reachable by the stream.
    if (offset >= size || !in.setCurrentPosition(offset)) {
        problem(what + " points to offset " + std::to_string(offset) + ", outside the file.");
        return false;
    }
    if (!visited.insert(offset).second) {
        problem(what + " points to offset " + std::to_string(offset) + ", which another node uses too.");
        return false;
    }
    return true;
}

bool WalletChecker::readHeader(CSizedArray& checkBlock)
{
    WalletHeader header;
    // version and rootOffset are copied even on failure, so an unknown version can be named.
    const WalletHeaderResult result = readWalletHeader(in, header, checkBlock, newestVersion);
    version = header.fileVersion;
    rootOffset = header.rootOffset;
    switch (result) {
    case WalletHeaderResult::Read:
        break;
    case WalletHeaderResult::InvalidFormat:
        problem("The header is not that of a wallet file.");
        return false;
    case WalletHeaderResult::NewerVersion:
        problem("The file version " + std::to_string(version) + " is unknown.");
        return false;
    case WalletHeaderResult::NoRoot:
        problem("The wallet has no root category.");
        return false;
    case WalletHeaderResult::ReadError:
        // A zero index pointer offset means the header itself could not be read.
        problem(header.pointers.indexPointerOffset == 0 ? "The header is not that of a wallet file." : "The index block cannot be read.");
        return false;
    }
    if (version == 0) {
        problem("The file version 0 is unknown.");
        return false;
    }
    // The header, the index pointer, the root offset and the check block.
    live = header.pointers.indexPointerOffset + 4 + 4 + 4 + checkBlock.getSize();
    return true;
}

void WalletChecker::checkCategory(std::uint32_t offset, const std::string& path, std::size_t level)
{
    const std::string what = "The category " + path;
    // Checked before seeking, so a category that lies too deep is neither visited nor counted.
    if (level > kMaxCategoryLevels) {
        problem(what + " lies " + std::to_string(level) + " levels deep; the wallet's reader takes " +
                std::to_string(kMaxCategoryLevels) + " levels at most (its top category counted).");
        return;
    }
    if (!seek(offset, path.empty() ? "The root pointer" : "The record of " + path))
        return;
    int typeId = 0;
    std::uint32_t count = 0;
    std::vector<std::uint32_t> subOffsets;
    std::vector<std::uint32_t> cardOffsets;
    // A category record starts with type -1; each count is bounded by the bytes left over 4, e.g.
    // 1000 bytes in all with 200 read allows at most 200 offsets.
    bool readOk = read(in, typeId) && typeId == -1 && read(in, count) && count <= (size - position()) / 4;
    for (std::uint32_t i = 0; readOk && i < count; ++i)
        readOk = read(in, subOffsets.emplace_back());
    readOk = readOk && read(in, count) && count <= (size - position()) / 4;
    for (std::uint32_t i = 0; readOk && i < count; ++i)
        readOk = read(in, cardOffsets.emplace_back());
    int defaultType = 0, orderFlag = 0, encrypted = 0, time = 0;
    unsigned int idLow = 0, idHigh = 0;
    CString name, icon, notes;
    readOk = readOk && read(in, defaultType) && read(in, orderFlag) && read(in, encrypted) && read(in, name) && read(in, icon) &&
        read(in, notes) && read(in, time) && (version < CNode::kStableIdVersion || (read(in, idLow) && read(in, idHigh)));
    if (!readOk) {
        problem((path.empty() ? std::string("The root category") : what) + " has a damaged record at offset " + std::to_string(offset) + ".");
        return;
    }
    ++categories;
    // The record's length is how far reading moved from its offset.
    live += position() - offset;
    // The root's path is "", so its children see "/" plus the root's name, then their own.
    const std::string here = path + "/" + name.str();
    for (const std::uint32_t sub : subOffsets)
        checkCategory(sub, here, level + 1);
    for (const std::uint32_t card : cardOffsets) {
        // The card offsets of an encrypted category point at sealed records, not plain cards.
        if (encrypted)
            checkSealed(card, here);
        else
            checkCard(card, here);
    }
}

void WalletChecker::checkCard(std::uint32_t offset, const std::string& where)
{
    if (!seek(offset, "A card of " + where))
        return;
    std::unique_ptr<CNode> node;
    if (!readNode(in, node, version, context) || !node->isCard()) {
        problem("The card at offset " + std::to_string(offset) + " in " + where + " is damaged.");
        return;
    }
    ++cards;
    live += position() - offset;
}

void WalletChecker::checkSealed(std::uint32_t offset, const std::string& where)
{
    CSizedArray record;
    if (!seek(offset, "A sealed card of " + where) || !in.readArray(record)) {
        problem("The sealed card at offset " + std::to_string(offset) + " in " + where + " cannot be read.");
        return;
    }
    ++sealed;
    live += 4 + record.getSize();
    // Without a key, sealed cards are only counted; sealedOpened stays 0.
    if (!key)
        return;
    CSizedArray plain;
    std::unique_ptr<CNode> node;
    // A failure to decrypt or to parse the decrypted card gives the same message.
    if (key->decrypt(record, plain)) {
        ZenthoIO::CByteInputStream cardIn(plain.getData(), plain.getSize());
        if (readNode(cardIn, node, version, context) && node->isCard()) {
            ++sealedOpened;
            return;
        }
    }
    problem("The sealed card at offset " + std::to_string(offset) + " in " + where + " does not open.");
}

// "correct", "none", or why the password was not checked; false when it is
// wrong. The password is `given` (the one that unlocked a strong file, which
// is the inner wallet's too), else asked for. A right password's key is
// given back in `key`.
bool checkPassword(WalletSession& session, const CSizedArray& checkBlock, const CString* given,
                   std::unique_ptr<const CCryptUtil>& key, std::string& verdict)
{
    // An empty check block means the wallet has no password, and the check passes.
    if (checkBlock.getSize() == 0) {
        verdict = "none";
        return true;
    }
    PasswordEntry entry;
    if (given)
        entry.first = *given;
    else if (!session.ui().askPassword(PasswordMode::Enter, entry)) {
        verdict = "not checked (no password given; sealed cards not opened)";
        return true;
    }
    auto candidate = std::make_unique<const CCryptUtil>(entry.first);
    switch (testStoredCheckBlock(*candidate, checkBlock)) {
    case CheckBlockResult::Accepted:
        verdict = "correct";
        // The key is kept only when the check block accepts it.
        key = std::move(candidate);
        return true;
    case CheckBlockResult::Rejected:
        verdict = "wrong";
        break;
    case CheckBlockResult::DecryptFailed:
        // The document's message, "occured" kept as the original wrote it.
        verdict = "not checked (An error occured while initializing passwords!)";
        break;
    }
    return false;
}

// A strong file opened with the password (kept in `entry`), for reading its
// inner wallet; null after the message.
std::unique_ptr<CStrongFile> unlockStrongFile(WalletSession& session, const std::string& path, PasswordEntry& entry)
{
    StrongOpenResult result = StrongOpenResult::CannotOpen;
    std::unique_ptr<CStrongFile> file = CStrongFile::openExisting(path, FileSharing::Readers, result);
    if (file) {
        // The password is asked only once the file has opened; giving none returns null with no
        // message.
        if (!session.ui().askPassword(PasswordMode::Enter, entry))
            return nullptr;
        result = file->unlock(entry.first);
    }
    if (result == StrongOpenResult::Opened)
        return file;
    // Damaged and a wrong password have their own messages; any other result shows the cannot-open
    // message.
    session.ui().messageBox(result == StrongOpenResult::Damaged         ? DocumentTexts::kDamaged
                            : result == StrongOpenResult::WrongPassword ? DocumentTexts::kPasswordIncorrect
                                                                        : DocumentTexts::kCannotOpen,
                            MessageButtons::Ok | MessageIcon::Error);
    return nullptr;
}

} // namespace

// A strong wallet is checked as the classic wallet it carries; its password,
// asked once, unlocks both.
int runCheck(WalletSession& session, const CommandLine& line)
{
    if (!session.start())
        return 1;
    const std::string native = toNativePath(walletPath(line.arguments[0]));
    const bool strong = CStrongFile::isStrongFile(native);
    PasswordEntry unlocking;
    std::unique_ptr<CStrongFile> strongFile = strong ? unlockStrongFile(session, native, unlocking) : nullptr;
    if (strong && !strongFile)
        return 1;
    // The stream reads the strong file's image, else the file itself.
    CFileInputStream in(strongFile ? strongFile->image() : fileApi());
    std::uint32_t size = 0;
    if (!in.open(walletPath(line.arguments[0]), FileSharing::Readers) || !in.getSize(size)) {
        session.ui().messageBox("Cannot open file!", MessageButtons::Ok | MessageIcon::Error);
        return 1;
    }
    // The newest version accepted is kStableIdVersion for a strong image, kWalletFileVersion for a
    // classic file.
    WalletChecker checker(in, size, strong ? CNode::kStableIdVersion : kWalletFileVersion);
    CSizedArray checkBlock;
    std::string verdict = "not checked";
    std::unique_ptr<const CCryptUtil> key;
    bool passwordRight = true;
    const bool headerRead = checker.readHeader(checkBlock);
    if (headerRead) {
        // For a strong file the password that unlocked it is reused, not asked again.
        passwordRight = checkPassword(session, checkBlock, strongFile ? &unlocking.first : nullptr, key, verdict);
        checker.setKey(key.get());
        // The tree is walked even after a wrong password; the key is then null, so sealed cards
        // are only counted.
        checker.checkCategory(checker.rootOffset, "");
    }
    in.close();
    if (headerRead) {
        WalletTree tree;
        // The wallet's own reader reads the file again, so a file the checker passes but the
        // reader refuses still fails the check.
        const WalletHeaderResult opened =
            readWalletTree(strongFile ? strongFile->image() : fileApi(), walletPath(line.arguments[0]),
                           strong ? CNode::kStableIdVersion : kWalletFileVersion, TreeContext(), tree);
        if (opened != WalletHeaderResult::Read)
            checker.problems.push_back(std::string("The wallet does not open: its reader refuses it (\"") +
                                       headerMessage(opened) + "\").");
    }
    if (!passwordRight)
        session.ui().messageBox("Password is incorrect!", MessageButtons::Ok | MessageIcon::Error);
    std::cout << "Format: " << walletFormatName(strong ? WalletFormat::Strong : WalletFormat::Classic) << "\n";
    if (strongFile)
        std::cout << "Key derivation: Argon2id, " << strongFile->kdfParameters().opsLimit << " passes, "
                  << strongFile->kdfParameters().memLimit / 1024 << " KiB\n";
    std::cout << "File version: " << checker.version << "\n"
              << "File size: " << size << " bytes\n"
              << "Categories: " << checker.categories << ", cards: " << checker.cards << ", sealed cards: " << checker.sealed
              << " (" << checker.sealedOpened << " opened)\n"
              << "Password: " << verdict << "\n"
              << "Live bytes: " << checker.live << ", dead bytes: " << (size > checker.live ? size - checker.live : 0) << "\n";
    for (const std::string& problem : checker.problems)
        std::cout << "Damaged: " << problem << "\n";
    std::cout << (checker.problems.empty() && passwordRight ? "The wallet is sound." : "The wallet did not pass the check.") << "\n";
    // A password not checked counts as right; only a wrong one or any problem fails.
    return checker.problems.empty() && passwordRight ? 0 : 1;
}
