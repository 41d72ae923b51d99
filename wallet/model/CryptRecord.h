// Sealed records: the record of one card of an encrypted category, written
// with the memory streams into a buffer and encrypted as a whole with the
// document key. The plain bytes are wiped once used.
#pragma once

#include "zenthoLib/Base/InputStream.h"
#include "zenthoLib/Base/OutputStream.h"

#include <cstdint>
#include <functional>
#include <optional>

class CCryptUtil;
class CSizedArray;

// The largest plain record a classic file seals: its readers open a sealed
// record through a buffer of this size.
constexpr std::uint32_t kSealBufferSize = 4096;
// The largest plain record the image of a strong file seals. Only Keldra
// reads that image, and its reader takes a record of any size.
constexpr std::uint32_t kStrongSealLimit = 1024 * 1024;

// Seals what `writeRecord` writes, its texts in `codePage`; false when it
// fails, when the record is larger than `limit`, or when encrypting fails.
// `unencodable` is then the character the code page could not hold, if that
// was the cause.
bool sealRecord(const CCryptUtil& key, CodePage codePage, std::uint32_t limit,
                const std::function<bool(COutputStream&)>& writeRecord, CSizedArray& sealed,
                std::optional<char32_t>& unencodable);

// Whether what `writeRecord` writes, its texts in `codePage`, is no larger
// than `limit`.
bool fitsSealBuffer(CodePage codePage, std::uint32_t limit, const std::function<bool(COutputStream&)>& writeRecord);

// Decrypts a sealed record and lets `readRecord` read it; false when either fails.
bool openSealedRecord(const CCryptUtil& key, const CSizedArray& sealed,
                      const std::function<bool(ZenthoIO::CInputStream&)>& readRecord);
