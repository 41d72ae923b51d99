// The frame of a classic wallet file: the header, the index block with the
// root's offset and the check block, and the offset slots an edit
// overwrites. The layout is in docs/file-format.md.
#pragma once

#include "zenthoLib/Base/InputStream.h"
#include "zenthoLib/Base/OutputStream.h"

#include <cstdint>

class CCategory;
class CFileOutputStream;
class CSizedArray;
class TreeContext;

inline constexpr const char* kWalletSignature = "wallet document version 1";
inline constexpr unsigned int kWalletFileVersion = 3;
// The icon index a new wallet's root stores (the root shows the wallet icon).
inline constexpr int kNewWalletRootIcon = 17;

// Where the two slots of the file's frame lie.
struct WalletPointers {
    std::uint32_t rootPointerOffset = 0xFFFFFFFFu;
    std::uint32_t indexPointerOffset = 0;
};

// The header (with the version of the records the context writes) and an
// index block whose root offset is still 0.
bool writeWalletHeader(COutputStream& out, const CSizedArray& checkBlock, const TreeContext& context,
                       WalletPointers& pointers);

// The header, every record of the tree and the root's offset in its slot,
// into a new file, which nothing reads before it is whole: the caller syncs
// it before it takes the wallet's place. Records that carry ids give every
// node without one the id of its place (NodeIdentity.h).
bool writeWholeWallet(CFileOutputStream& out, CCategory& root, const CSizedArray& checkBlock,
                      const TreeContext& context, WalletPointers& pointers);

// After the tree was written to a file in rewrite mode: the offsets it was
// written at become every node's own.
void commitPendingPositions(CCategory& root);

// Writes `value` at `slot` once everything appended before is durable, then
// flushes.
bool patchSlot(CFileOutputStream& out, std::uint32_t slot, std::uint32_t value);

// What reading the frame of a wallet file found.
enum class WalletHeaderResult {
    Read,
    ReadError,     // "Cannot open file!"
    InvalidFormat, // "Invalid file format!"
    NewerVersion,  // string 65024
    NoRoot,        // "Cannot open file!"
};

struct WalletHeader {
    unsigned int fileVersion = 0;
    WalletPointers pointers;
    std::uint32_t rootOffset = 0;
};

// Reads the header and the index block (the check block into `checkBlock`);
// the stream must stand at 0. A version above `newestVersion` is newer
// than this reader knows (a classic file knows 3, a strong file's image 4).
WalletHeaderResult readWalletHeader(ZenthoIO::CInputStream& in, WalletHeader& header, CSizedArray& checkBlock,
                                    unsigned int newestVersion = kWalletFileVersion);
