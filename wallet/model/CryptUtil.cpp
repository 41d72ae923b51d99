#include "model/CryptUtil.h"

#include "model/SecretBytes.h"
#include "platform/SecureWipe.h"
#include "platform/UnicodeText.h"
#include "zenthoLib/Base/SizedArray.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>

#include <cstring>

namespace {

// The bytes of the digest the key takes; the rest of the key is zero salt.
constexpr std::size_t kDigestBytesInKey = 5;

} // namespace

CCryptUtil::CCryptUtil(const CString& password)
{
    // The digest covers the password's UTF-16LE units without a terminator;
    // a text never has more units than UTF-8 bytes.
    SecretBytes units(2 * password.view().size());
    const std::size_t unitCount = utf8ToUnits(password.view(), units.data());
    md5_ctx hash;
    md5_init(&hash);
    md5_update(&hash, 2 * unitCount, units.data());
    unsigned char digest[MD5_DIGEST_SIZE];
    md5_digest(&hash, sizeof digest, digest);
    std::memcpy(m_key.data(), digest, kDigestBytesInKey);
    secureWipe(digest, sizeof digest);
    secureWipe(&hash, sizeof hash);
}

CCryptUtil::~CCryptUtil() { secureWipe(m_key.data(), m_key.size()); }

bool CCryptUtil::apply(const CSizedArray& input, CSizedArray& output) const
{
    if (input.getSize() == 0) {
        output.done();
        return true;
    }
    if (!output.init(input.getSize()))
        return false;
    arcfour_ctx cipher;
    arcfour_set_key(&cipher, m_key.size(), m_key.data());
    arcfour_crypt(&cipher, input.getSize(), output.getData(), input.getData());
    secureWipe(&cipher, sizeof cipher);
    return true;
}

// RC4 is its own inverse: encrypting and decrypting are one operation.
bool CCryptUtil::encrypt(const CSizedArray& input, CSizedArray& output) const { return apply(input, output); }

bool CCryptUtil::decrypt(const CSizedArray& input, CSizedArray& output) const { return apply(input, output); }

std::shared_ptr<const CCryptUtil> makePasswordKey(const CString& password)
{
    return std::make_shared<const CCryptUtil>(password);
}
