// The open wallet: its node tree, its file and its password. Every edit goes
// through the document, which changes the tree, writes the change to the file
// at once (or, when the file refuses it, gives the tree back what the file
// holds) and tells the observers with an event. Everything that needs
// the person (messages, the password dialog, the save-file chooser, the quit
// request) goes through the user interface given at construction.
#pragma once

#include "model/DocumentEvents.h"
#include "model/TreeContext.h"
#include "model/TreeMerge.h"
#include "model/WalletStorage.h"
#include "platform/CString.h"
#include "platform/CodePage.h"
#include "settings/PasswordLockout.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCard;
class CCategory;
class CCryptUtil;
class CFileInputStream;
class CFileOutputStream;
class CMemoryFile;
class CKeldraOptions;
class CKeldraRegistry;
class CNode;
class IIconIndex;
class IUserInterface;
enum class PasswordMode;
struct PasswordEntry;
class SearchResult;
class CDocumentCardSealer;
class CSizedArray;
enum class FileSharing;
struct WalletPointers;
struct WalletTree;

class CWalletDoc {
public:
    // How much a file grows beyond twice its compacted length before an edit compacts it.
    static constexpr std::uint32_t kCompactionSlack = 1024 * 1024;

    // What obtaining the document key gives.
    static constexpr int kKeyHeld = 1;    // the key is held, or the wallet has no password
    static constexpr int kKeyRefused = 3; // cancelled, wrong or failed

    // The settings are read when a wallet is opened and a password entered;
    // the registry records the last wallet and stores a lock-out. Both, and
    // the user interface, outlive the document.
    CWalletDoc(IUserInterface& ui, CKeldraOptions& options, CKeldraRegistry& registry);
    ~CWalletDoc();
    CWalletDoc(const CWalletDoc&) = delete;
    CWalletDoc& operator=(const CWalletDoc&) = delete;

    void addObserver(IDocumentObserver* observer);
    void removeObserver(IDocumentObserver* observer);

    // Whether opening or creating a wallet records it as the last one
    // ("lastFile"); on by default. Tools that work on a wallet beside the
    // program turn it off, and still store a lock-out.
    void setRemembersLastFile(bool remember) { remembersLastFile = remember; }
    // The code page of the classic format's byte counts, sealed texts and
    // text export: UTF-8 unless the person chose Windows-1252
    // (KELDRA_CODEPAGE by default). A strong wallet is written in UTF-8
    // whatever it is, since no Windows program reads it. A write that needs a
    // character the code page cannot hold is refused, naming the card.
    void setClassicCodePage(CodePage codePage);
    // The icon numbering of the tree's records (custom icons included); the
    // icon names without custom icons until one is given. It outlives the
    // document.
    void setIconIndex(const IIconIndex* icons) { context.setIconIndex(icons); }
    const IIconIndex& icons() const { return context.icons(); }
    // What the tree's records are read and written with (icons, sealer).
    const TreeContext& treeContext() const { return context; }

    // --- Tree and file --------------------------------------------------

    // The root category; a document without a file holds an empty "My Wallet".
    CCategory& getRoot() { return *root; }
    bool isFileOpen() const;
    // The path of the open wallet (Windows form); empty when none is open.
    const CString& getPathName() const { return pathName; }
    // The version the open wallet had on disk before it was rewritten.
    unsigned int getFileVersion() const { return fileVersion; }
    // Whether the storage of an edit failed since the wallet was opened.
    bool storageFailed() const { return storageFailure; }

    // Closes the file, deletes the tree and the search results, drops the
    // document key and the check block; the document then holds an empty
    // "My Wallet" and no file.
    void deleteContents();
    // A new wallet file with an empty root named `walletName`; TreeLoaded. A
    // strong one asks for its password first (the wallet's password).
    bool createWalletFile(const CString& path, const CString& walletName, WalletFormat format = WalletFormat::Classic);
    // A new strong wallet file whose password the person gave already.
    bool createStrongWalletFile(const CString& path, const CString& walletName, const CString& password);
    // The format of the open wallet (classic when none is open).
    WalletFormat getFileFormat() const;
    // Writes the open wallet anew in `format` into a fresh file that
    // replaces it (temporary file, sync, rename), then reads it again;
    // TreeLoaded. Into the strong format the wallet's password is asked for
    // (a first one is set when it has none), which becomes the strong file's
    // password too. On failure the file keeps its old format and the document closes.
    bool convertWalletFile(WalletFormat format);
    // Reads the wallet, rewrites it into a fresh file that replaces the old
    // one (upgrading versions 1 and 2), keeps it open for the edits;
    // TreeLoaded.
    bool openWalletFile(const CString& path);
    // Reads the wallet as openWalletFile does (the same tree, the same
    // refusals and messages, versions 1 and 2 seen as upgraded) but leaves
    // the file exactly as it is, so that read-only files, folders and media
    // serve as well. The file stays open under a lock shared with other
    // viewers until the contents are deleted: no editor opens it meanwhile,
    // and the document refuses every edit; TreeLoaded.
    bool viewWalletFile(const CString& path);

    // --- Edits (false: the caller shows its own "Warning!..." message) ----
    //
    // Each edit changes the tree and the file as one: when the file refuses
    // the change, the tree is given back what the file holds.

    // Whether `node` may go into `parent` without nesting categories deeper
    // than the wallet's reader takes (kMaxCategoryLevels, CategoryNesting.h);
    // when not, the person is told. Every edit that adds a category asks it
    // before it writes anything, and refuses what would not read back.
    bool canNestIn(const CCategory& parent, const CNode& node);
    // The card goes into `category`, sorted; CardAdded. A category that is
    // encrypted must have its sealed cards opened first.
    bool addCard(CCategory& category, std::unique_ptr<CCard> card);
    // The category goes into `parent`, sorted; CategoryAdded. `pasted` when
    // it comes with a subtree (paste, drag and drop).
    bool addCategory(CCategory& parent, std::unique_ptr<CCategory> category, bool pasted = false);
    // The nodes (cards, and categories with their subtrees) go into
    // `category` as one edit: their records, then the category's record
    // once, so that the file grows by what they hold, whatever their number,
    // and holds all of them or none; TreeLoaded. An encrypted category must
    // have its sealed cards opened first.
    bool addNodes(CCategory& category, std::vector<std::unique_ptr<CNode>> nodes);
    // Gives the card the values of `edited`, a changed copy of it (read, not
    // kept), re-sorts it and writes it and its category anew; CardWritten,
    // then CategoryWritten. When the file refuses the card's record, the
    // card keeps its values and its place.
    bool updateCard(CCard& card, CCard& edited);
    // Gives the category the settings of `edited` (a changed copySettings of
    // it): name, icon, notes, time, default card type and encrypted flag. A
    // change of the flag writes every card anew, sealed or plain as the flag
    // now says; CategoryWritten. When the file refuses, the category keeps
    // its settings.
    bool updateCategory(CCategory& category, CCategory& edited);
    // Deletes the node (the category with its subtree); CardDeleted or
    // CategoryDeleted.
    bool deleteCard(CCard* card);
    bool deleteCategory(CCategory* category);
    // Adds a copy of the node (with its subtree) to `target`. The first half
    // of a move (the node is deleted next) gives the copy the node's stable
    // ids, so that other copies of the wallet see the node moved; when that
    // deletion is refused, the wallet holds both, in the tree as in the file.
    bool pasteNode(CNode& node, CCategory& target, bool moving = false);
    // The node of the tree with the identity `nodeId` (CNode::getNodeId);
    // null when no node of the tree has it (any more).
    CNode* findNode(std::uint32_t nodeId);
    // Opens the category's sealed cards (asking for the password when no key
    // is held); CategoryOpened.
    bool openEncryptedCategory(CCategory& category);

    // --- The file on disk and other copies of the wallet ----------------

    // Keeps the wallet's name leading to the document's file. Every edit
    // asks this before it writes; the program also asks when the desktop
    // says the file changed. When a sync tool renamed another file over it,
    // or someone else wrote into it, nothing more is written to the held
    // file: the file now on disk is merged into the tree (three-way, with
    // the state last loaded or merged as the base; two-way when the file
    // was written into), the merged wallet is written as a new file in its
    // place (temporary file, sync, rename) and kept open, the views get
    // TreeLoaded and the person is told what came in. A name that leads
    // nowhere gets the wallet written anew. The `pinned` nodes, which the caller goes on
    // to use, are never deleted by the merge. False after the message when
    // it could not be done; the document then refuses every edit.
    bool followFileOnDisk(std::initializer_list<const CNode*> pinned = {});
    // Merges the wallet at `otherPath` (another copy: a conflict copy, the
    // other machine's file) into the tree, three-way with the wallet at
    // `basePath` as the base, or two-way (nothing deleted) without one.
    // `changes` lists what it changed; with `write` the merged wallet takes
    // the file's place (temporary file, sync, rename) when anything changed,
    // else nothing is written (a viewed wallet serves). False after the
    // message when a file could not be read or a password was refused.
    bool mergeWalletFile(const CString& otherPath, const CString* basePath, bool write, std::vector<MergeChange>& changes);

    // --- Password -------------------------------------------------------

    bool hasPassword() const;
    bool isUnlocked() const;
    // kKeyHeld or kKeyRefused; asks for the password when no key is held.
    // Wrong entries count towards the lock-out of the settings.
    int obtainDocumentKey();
    // Before a node is created or made encrypted: makes sure a key is held,
    // setting a first password when the wallet has none. False when refused.
    bool ensureKeyForEncryption();
    // The first password of a wallet without one. `mayConvert`: the dialog
    // may offer the strong format too (only where nothing holds a node,
    // since the conversion reads the tree anew).
    bool setPassword(bool mayConvert = false);
    // The "Password ..." command: a first password, or a change of it; a
    // classic wallet may be converted to the strong format with it.
    bool changePassword();
    // "Lock Wallet": seals the open cards and drops the key. When that
    // fails, the person is told and the application asked to quit.
    void lock();

    // --- Export and search ----------------------------------------------

    // The whole wallet as a text file chosen by the person. The text is built
    // in memory and written as a new private file (mode 0600) that replaces
    // whatever had the name.
    void exportWallet();
    // The same text into `out` and nowhere else (for standard output); false
    // after the message when it could not be made or the person cancelled.
    bool exportWalletText(CMemoryFile& out);
    // Opens the sealed cards of every encrypted category ("Unable to decrypt
    // data" on failure); CategoryOpened for each category opened.
    bool decryptAllCategories();
    // A new search over the whole tree, replacing the previous result set.
    // `decryptCategories` first opens every encrypted category (the key must
    // be held). "No matches found!" when nothing matched; false then and when
    // decrypting failed.
    bool search(const CString& text, bool includeHidden, bool caseSensitive, bool decryptCategories);
    // The result set of the last search, or null.
    SearchResult* getSearchResult() { return searchResult.get(); }

private:
    void resetTree();
    void notify(const DocumentEvent& event);
    void notifyWritten(CNode& node);
    bool canEdit() const;
    // canEdit, and the file on disk is the one the document holds (after a
    // merge, when it was not).
    bool readyToWrite(std::initializer_list<const CNode*> pinned = {});
    // Overwrites an offset slot once what was appended is durable, noting
    // the slot's old value when it lies in the base (in the open file).
    bool patch(std::uint32_t slot, std::uint32_t value);
    // The wallet as the file now holds it becomes the base of a merge.
    void takeAsBase();
    // The tree of another copy of the wallet, read apart (a strong one
    // opened with this wallet's file key, or its password).
    bool readOtherWallet(const CString& path, WalletTree& tree);
    // The base, read back from the held file.
    bool readBase(WalletTree& base);
    bool mergeIntoTree(WalletTree& theirs, WalletTree* base, bool askForBaseKey, std::vector<const CNode*> pinned,
                       std::vector<MergeChange>& changes);
    // The key that opens a tree's sealed records: the document's, the one
    // before a password change, or the other copy's password, asked for
    // when `mayAsk`.
    std::shared_ptr<const CCryptUtil> keyOfTree(const WalletTree& tree, bool mayAsk);
    // Writes the tree into a new file that takes the wallet's place and
    // keeps it open, every node where it was; it becomes the base of the
    // merges to come.
    bool writeMergedWallet();
    // The same; with `newBase` false the base stays in the file replaced.
    bool rewriteInPlace(bool newBase);
    // Every record an edit replaced stays in the file until the next open,
    // and a category's record lists the offsets of all its cards: each card
    // added to a category of n cards writes 4n bytes more, and thousands of
    // them (a Secret Service client's items) would grow the file with their
    // square. Before an edit, a file grown to more than twice the length it
    // had when it was opened or last written whole, and by at least
    // kCompactionSlack, is written whole again (rewriteInPlace), as an open
    // compacts it. False only when the wallet could not be kept open.
    bool compactWhenGrown();
    // Whether cards may go into the category: a plain one, or an encrypted
    // one whose sealed cards are open under the held key.
    bool readyForCards(CCategory& category);
    // Appends the card's record (sealed in an encrypted category).
    bool appendCard(CCategory& category, CCard& card);
    // Appends the records of a node on its way into `category`: a card's, or
    // a category's with every record below it.
    bool appendNode(CCategory& category, CNode& node);
    // Appends the node's record when `writeChild`, then points the slot of
    // the node in `parent` (the root pointer when none) at it.
    bool updateSlot(CCategory* parent, CNode& child, bool writeChild, int childIndex = -1);
    // Appends the node anew and points its slot at it; CardWritten or
    // CategoryWritten. When that fails, the node's record stays the one its
    // slot leads to.
    bool writeNodeAndSlot(CNode& node);
    bool failEdit();
    // The code page a storage's records are written in.
    CodePage codePageOf(const CWalletStorage& written) const;
    // Tells the person of a card the last sealing refused for a cause of its
    // own (a character the code page cannot hold, a record too large to be
    // sealed); false when there was none.
    bool tellSealRefusal();
    void tellUnencodable(const char* kind, const CString& name, const char* action, char32_t character);

    using StorageMaker = std::function<std::unique_ptr<CWalletStorage>(const std::string& temporary)>;
    // Picks the storage by the file's header; a strong file asks for its
    // password here.
    bool openStorage(const CString& path, FileSharing sharing);
    // `password`: the wallet's given password; null: asked for here.
    bool createWallet(const CString& path, const CString& walletName, WalletFormat format, const CString* password);
    bool createStrongStorage(const CString& path, const CString* password);
    // The wallet's password for a strong file: the one it has, checked, or
    // a first one set now.
    bool strongFilePassword(CString& password);
    // Converts a classic wallet whose password is `password` to the strong
    // format, sealed by that password.
    bool convertToStrong(const CString& password);
    // The edits so far are in the file; writes the tree into the copy
    // `makeCopy` makes, which takes the wallet's place.
    bool rewriteInto(StorageMaker makeCopy);
    // A new password typed twice; false (after the message) when the two differ.
    bool askNewPassword(PasswordEntry& entry);
    // Whether the password dialog may offer to encrypt the whole wallet too.
    bool offersStrongFormat() const;
    // After a new password was set: a strong wallet written anew under a
    // fresh file key, or the conversion the person chose with it.
    bool renewFileForPassword(const PasswordEntry& entry, const CString& password);
    // Writes the tree into a copy made by `makeCopy`, which takes the
    // wallet's place; the wallet is then read again and kept open.
    bool compactInto(const CString& path, const StorageMaker& makeCopy);
    bool readWallet(const CString& path, bool promptPassword, bool keepKey);
    bool readWalletFrom(CFileInputStream& in, bool promptPassword, bool keepKey);
    bool writeTemporaryCopy(const std::string& target, const StorageMaker& makeCopy, std::string& temporary,
                            std::unique_ptr<CWalletStorage>& copyStorage, std::unique_ptr<CFileOutputStream>& copy, WalletPointers& pointers);
    bool replaceWallet(const std::string& target, const std::string& temporary, CFileOutputStream& copy);
    bool prepareUpgrade();
    bool openStore(const CString& path, bool truncate);
    // Opens the store the edits go through, then shows the wallet read.
    bool keepOpen(const CString& path);
    void walletLoaded(const CString& path);

    // Asks through the user interface, naming the wallet the password is for.
    bool askPassword(PasswordMode mode, PasswordEntry& entry);
    int enterPassword();
    // Counts a wrong password toward the lock-out. A dialog that shows the
    // problem itself (`asking`) is told it there and may be asked again
    // (true); any other asker gets "Password is incorrect!" (false).
    bool countWrongPassword(PasswordEntry* asking = nullptr);
    bool reKey(const std::shared_ptr<const CCryptUtil>& newKey);
    bool writeNewIndexBlock(CSizedArray& checkBlock, bool rewriteTree);

    // Writes the category and everything below it; false when a write
    // failed, after telling of a text the code page cannot hold.
    bool exportCategory(CFileOutputStream& out, CCategory& category);
    bool decryptForExport();
    // The whole text export in the classic code page; false after the
    // message when it could not be made.
    bool writeExportText(CMemoryFile& out);

    void showMessage(const char* text);
    // "Cannot open file!" for the wallet at `path`, naming the program that holds it when one does.
    void showCannotOpen(const CString& path);
    void quit();

    IUserInterface& ui;
    CKeldraOptions& options;
    CKeldraRegistry& registry;
    // What the tree is read and written with; declared before the sealer,
    // which works in it.
    TreeContext context;
    std::unique_ptr<CDocumentCardSealer> sealer;
    std::unique_ptr<CCategory> root;
    // Declared before the streams over it, so that it outlives them.
    std::unique_ptr<CWalletStorage> storage;
    std::unique_ptr<CFileOutputStream> store;
    // The file of a viewed wallet, held open for its lock.
    std::unique_ptr<CFileInputStream> viewed;
    std::unique_ptr<SearchResult> searchResult;
    // The key of the password a strong file was opened with, taken as the
    // document key when the inner wallet's check block accepts it.
    std::shared_ptr<const CCryptUtil> unlockingKey;
    std::vector<IDocumentObserver*> observers;
    CString pathName;
    // The wallet a password is asked for: the one being opened or created,
    // which then is the open one.
    CString passwordWallet;
    std::uint32_t rootPointerOffset;
    std::uint32_t indexPointerOffset = 0;
    // The file's length when the store was opened (after the open's
    // compaction, a creation or a rewrite), against which compactWhenGrown measures.
    std::uint32_t compactedLength = 0;
    unsigned int fileVersion = 3;
    // The wrong password entries and the lock-out, shared with every other process.
    CPasswordLockout lockout;
    bool storageFailure = false;
    bool remembersLastFile = true;
    CodePage classicCodePage = codePageFromEnvironment();
    // The base of a merge: the length the file had when it was loaded (or
    // last merged or written whole), the old value of every slot of it
    // overwritten since, and the key of its sealed records when the
    // password changed since (null: the document key's).
    std::uint64_t baseLength = 0;
    std::map<std::uint32_t, std::uint32_t> baseSlots;
    // The file that holds the base once the wallet was written whole into
    // another one since (a conversion, a new strong password); null while
    // the open file holds it.
    std::unique_ptr<CWalletStorage> baseStorage;
    std::shared_ptr<const CCryptUtil> baseKey;
    // The key of the password given for another copy of the wallet.
    std::shared_ptr<const CCryptUtil> otherKey;
};
