#include "model/CryptRecord.h"

#include "model/CryptUtil.h"
#include "platform/SecureWipe.h"
#include "zenthoLib/Base/ByteInputStream.h"
#include "zenthoLib/Base/ByteOutputStream.h"
#include "zenthoLib/Base/SizedArray.h"

#include <algorithm>

namespace {

// A record written into plain bytes that are wiped when it goes.
class PlainRecord {
public:
    ~PlainRecord() { wipe(); }

    // Writes the record into a buffer of the classic size and, when it
    // needs more and `limit` allows it, again into larger ones (a record
    // written twice gives the same bytes). A stream may stop counting at its
    // first byte past the end, so the buffer grows fourfold at least. False
    // when the record does not fit or the writing fails.
    bool write(CodePage codePage, std::uint32_t limit, const std::function<bool(COutputStream&)>& writeRecord)
    {
        std::uint32_t capacity = std::min(kSealBufferSize, limit);
        for (;;) {
            wipe();
            if (!bytes.init(capacity))
                return false;
            written = capacity;
            CByteOutputStream out(bytes.getData(), capacity);
            out.setCodePage(codePage);
            const bool complete = writeRecord(out) && out.getError() == 0;
            unencodable = out.unencodableCharacter();
            const std::uint32_t needed = out.getDataSize();
            if (complete)
                return bytes.setSize(needed);
            if (unencodable || needed <= capacity || capacity == limit)
                return false;
            capacity = std::min(limit, std::max(needed, capacity * 4));
        }
    }

    CSizedArray bytes;
    std::optional<char32_t> unencodable;

private:
    void wipe()
    {
        if (!bytes.isEmpty())
            secureWipe(bytes.getData(), written);
    }

    std::uint32_t written = 0;
};

} // namespace

bool sealRecord(const CCryptUtil& key, CodePage codePage, std::uint32_t limit,
                const std::function<bool(COutputStream&)>& writeRecord, CSizedArray& sealed,
                std::optional<char32_t>& unencodable)
{
    PlainRecord plain;
    const bool written = plain.write(codePage, limit, writeRecord);
    unencodable = plain.unencodable;
    return written && key.encrypt(plain.bytes, sealed);
}

bool fitsSealBuffer(CodePage codePage, std::uint32_t limit, const std::function<bool(COutputStream&)>& writeRecord)
{
    return PlainRecord().write(codePage, limit, writeRecord);
}

bool openSealedRecord(const CCryptUtil& key, const CSizedArray& sealed,
                      const std::function<bool(ZenthoIO::CInputStream&)>& readRecord)
{
    CSizedArray plain;
    if (!key.decrypt(sealed, plain))
        return false;
    ZenthoIO::CByteInputStream in(plain.getData(), plain.getSize());
    const bool read = readRecord(in) && in.getError() == 0;
    secureWipe(plain.getData(), plain.getSize());
    return read;
}
