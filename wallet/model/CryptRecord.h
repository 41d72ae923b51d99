// Sealed records: the record of one card of an encrypted category, written
// with the memory streams into a buffer of 4096 bytes and encrypted as a
// whole with the document key. The plain bytes are wiped once used.
#pragma once

#include "zenthoLib/Base/InputStream.h"
#include "zenthoLib/Base/OutputStream.h"

#include <cstdint>
#include <functional>
#include <optional>

class CCryptUtil;
class CSizedArray;

// The largest plain record that can be sealed.
constexpr std::uint32_t kSealBufferSize = 4096;

// Seals what `writeRecord` writes, its texts in `codePage`; false when it
// fails, when the record does not fit the buffer, or when encrypting fails.
// `unencodable` is then the character the code page could not hold, if that
// was the cause.
bool sealRecord(const CCryptUtil& key, CodePage codePage, const std::function<bool(COutputStream&)>& writeRecord,
                CSizedArray& sealed, std::optional<char32_t>& unencodable);

// Whether what `writeRecord` writes, its texts in `codePage`, fits the
// buffer a record is sealed from.
bool fitsSealBuffer(CodePage codePage, const std::function<bool(COutputStream&)>& writeRecord);

// Decrypts a sealed record and lets `readRecord` read it; false when either fails.
bool openSealedRecord(const CCryptUtil& key, const CSizedArray& sealed,
                      const std::function<bool(ZenthoIO::CInputStream&)>& readRecord);
