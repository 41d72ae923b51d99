// One password's key in the classic format: the MD5 digest of the password's
// UTF-16LE units, of which the first 5 bytes followed by 11 zero bytes make a
// 16-byte RC4 key (the 40-bit key with its zero salt that the Windows
// program's cryptographic provider derived, so that its wallets open). The
// wallet holds one of these, the document key, while it is unlocked; holders
// share it, and its bytes are wiped when the last one lets it go.
#pragma once

#include "platform/CString.h"

#include <array>
#include <memory>

class CSizedArray;

class CCryptUtil {
public:
    static constexpr std::size_t kKeySize = 16;

    // Derives the key from the password (UTF-8); its copies are wiped.
    explicit CCryptUtil(const CString& password);
    ~CCryptUtil();
    CCryptUtil(const CCryptUtil&) = delete;
    CCryptUtil& operator=(const CCryptUtil&) = delete;

    // Each call starts from the freshly keyed cipher, so equal input gives
    // equal output and every buffer decrypts alone. False only when memory
    // for the output cannot be had.
    bool encrypt(const CSizedArray& input, CSizedArray& output) const;
    bool decrypt(const CSizedArray& input, CSizedArray& output) const;

private:
    bool apply(const CSizedArray& input, CSizedArray& output) const;

    std::array<unsigned char, kKeySize> m_key{};
};

// A key made from the password, to be held by the document and its helpers.
std::shared_ptr<const CCryptUtil> makePasswordKey(const CString& password);
