/*
 * Starts a session's cipher for one of two algorithms: plain, which passes secrets through
 * unchanged, or Diffie-Hellman in a 1024-bit group followed by HKDF-SHA256 and AES-128-CBC with
 * PKCS#7 padding. startSession picks by algorithm name, and startDhSession checks the client's
 * public key, draws a random exponent, computes the wallet's public key and the shared secret,
 * derives the key with deriveKey and hands it to a DhAesCipher. Number wraps a GMP integer and
 * wipes its limbs when destroyed, and key copies, AES schedules and the HMAC state are wiped with
 * sodium_memzero once used.
 */
#include "secrets/SessionCrypto.h"

#include <nettle/aes.h>
#include <nettle/bignum.h>
#include <nettle/cbc.h>
#include <nettle/hkdf.h>
#include <nettle/hmac.h>
#include <sodium.h>

#include <array>

namespace {

// The prime of the Second Oakley Group (RFC 2409, section 6.2); its generator is 2.
constexpr const char* kPrimeHex = "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A0879"
                                  "8E3404DDEF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B"
                                  "0BFF5CB6F406B7EDEE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF";
constexpr unsigned long kGenerator = 2;
// The prime's size in bytes (1024 bits): client keys longer than this are refused, and the shared
// secret is written out at exactly this width.
constexpr std::size_t kGroupBytes = 128;
constexpr std::size_t kKeyBytes = 16;
constexpr std::size_t kBlockBytes = AES_BLOCK_SIZE;

using Key = std::array<std::uint8_t, kKeyBytes>;

// A number of the group. Its limbs are wiped before they are freed, since
// the private exponent and the shared secret live in such numbers.
class Number {
public:
    Number() { mpz_init(value); }
    ~Number()
    {
        // mpz_size is 0 for the value zero, which has no limbs to wipe; mpz_limbs_modify gives
        // write access to the limb array so it can be zeroed before mpz_clear releases it.
        if (const std::size_t limbs = mpz_size(value))
            sodium_memzero(mpz_limbs_modify(value, static_cast<mp_size_t>(limbs)), limbs * sizeof(mp_limb_t));
        mpz_clear(value);
    }
    // A copied mpz_t would share its limbs with the original, so both destructors would wipe and
    // clear the same memory.
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpz_ptr get() { return value; }

private:
    mpz_t value;
};

// The "plain" algorithm sends no parameters and the value unchanged, so open never fails.
class PlainCipher : public SessionCipher {
public:
    SealedSecret seal(const SecretBytes& secret) const override { return {{}, secret}; }
    std::optional<SecretBytes> open(const SealedSecret& sealed) const override { return sealed.value; }
};

// Has the block-function signature that cbc_decrypt expects, and casts the context back to the AES
// decryption schedule.
void decryptBlocks(const void* context, std::size_t length, std::uint8_t* out, const std::uint8_t* in)
{
    aes128_decrypt(static_cast<const aes128_ctx*>(context), length, out, in);
}

// AES-128 in CBC mode with PKCS#7 padding and a fresh random IV per secret.
class DhAesCipher : public SessionCipher {
public:
    explicit DhAesCipher(const Key& key)
    {
        // Both schedules are kept because AES decryption needs its own inverted key schedule.
        aes128_set_encrypt_key(&m_encrypt, key.data());
        aes128_set_decrypt_key(&m_decrypt, key.data());
    }
    // Wipes both schedules so the session key does not outlive the cipher in memory.
    ~DhAesCipher() override
    {
        sodium_memzero(&m_encrypt, sizeof m_encrypt);
        sodium_memzero(&m_decrypt, sizeof m_decrypt);
    }

    SealedSecret seal(const SecretBytes& secret) const override
    {
        SealedSecret sealed;
        sealed.parameters.resize(kBlockBytes);
        // A fresh IV for every secret, sent along as the parameters.
        randombytes_buf(sealed.parameters.data(), kBlockBytes);
        // PKCS#7 always adds 1 to 16 bytes. A 5-byte secret gets 11 bytes of value 11, for 16 in
        // all. A 16-byte secret gets a whole extra block of sixteen 16s, for 32.
        const std::size_t padding = kBlockBytes - secret.size() % kBlockBytes;
        SecretBytes padded(secret);
        padded.insert(padded.end(), padding, static_cast<unsigned char>(padding));
        sealed.value.resize(padded.size());
        // cbc_aes128_encrypt overwrites the IV buffer as it goes, so it works on a copy and the
        // parameters keep the IV that was sent.
        std::array<std::uint8_t, kBlockBytes> iv;
        std::copy(sealed.parameters.begin(), sealed.parameters.end(), iv.begin());
        cbc_aes128_encrypt(&m_encrypt, iv.data(), padded.size(), sealed.value.data(), padded.data());
        return sealed;
    }

    std::optional<SecretBytes> open(const SealedSecret& sealed) const override
    {
        // Refuses anything that cannot be CBC ciphertext: an IV of the wrong length, no blocks, or
        // a partial block. This also ensures that plain.back() has a byte to read.
        if (sealed.parameters.size() != kBlockBytes || sealed.value.empty() || sealed.value.size() % kBlockBytes != 0)
            return std::nullopt;
        std::array<std::uint8_t, kBlockBytes> iv;
        std::copy(sealed.parameters.begin(), sealed.parameters.end(), iv.begin());
        SecretBytes plain(sealed.value.size());
        cbc_decrypt(&m_decrypt, decryptBlocks, kBlockBytes, iv.data(), sealed.value.size(), plain.data(), sealed.value.data());
        // The last byte gives the pad length, which must lie in 1..16 and be repeated in each of
        // the last bytes. For example, a block ending 03 03 03 drops three bytes. Because plain
        // holds at least one block, plain.size() - padding cannot underflow.
        const std::size_t padding = plain.back();
        if (padding == 0 || padding > kBlockBytes)
            return std::nullopt;
        for (std::size_t i = plain.size() - padding; i < plain.size(); ++i)
            if (plain[i] != padding)
                return std::nullopt;
        plain.resize(plain.size() - padding);
        return plain;
    }

private:
    aes128_ctx m_encrypt;
    aes128_ctx m_decrypt;
};

void macUpdate(void* context, std::size_t length, const std::uint8_t* data)
{
    hmac_sha256_update(static_cast<hmac_sha256_ctx*>(context), length, data);
}

void macDigest(void* context, std::size_t length, std::uint8_t* digest)
{
    hmac_sha256_digest(static_cast<hmac_sha256_ctx*>(context), length, digest);
}

// HKDF-SHA256 with no salt (a key of zeros) and no info, cut to an AES-128 key.
Key deriveKey(const SecretBytes& shared)
{
    hmac_sha256_ctx mac;
    const std::array<std::uint8_t, SHA256_DIGEST_SIZE> noSalt{};
    hmac_sha256_set_key(&mac, noSalt.size(), noSalt.data());
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> pseudoRandomKey;
    // Extract runs HMAC over the 128-byte shared secret to get a 32-byte pseudorandom key. Expand
    // then re-keys HMAC with that key and outputs just 16 bytes, with empty info.
    hkdf_extract(&mac, macUpdate, macDigest, SHA256_DIGEST_SIZE, shared.size(), shared.data(), pseudoRandomKey.data());
    hmac_sha256_set_key(&mac, pseudoRandomKey.size(), pseudoRandomKey.data());
    Key key;
    hkdf_expand(&mac, macUpdate, macDigest, SHA256_DIGEST_SIZE, 0, nullptr, key.size(), key.data());
    // Wipes the intermediate key and the HMAC state, since both hold key material.
    sodium_memzero(pseudoRandomKey.data(), pseudoRandomKey.size());
    sodium_memzero(&mac, sizeof mac);
    return key;
}

// Refuses with BadInput a client key that is empty, longer than 128 bytes, or outside 2..p-2.
std::variant<SessionStart, SessionRefusal> startDhSession(const ByteVector& clientPublic)
{
    Number prime, clientKey, exponent, ownKey, shared;
    // The prime is parsed first because the range check below compares against it.
    mpz_set_str(prime.get(), kPrimeHex, 16);
    if (clientPublic.empty() || clientPublic.size() > kGroupBytes)
        return SessionRefusal::BadInput;
    // The client's key is read as an unsigned big-endian number.
    nettle_mpz_set_str_256_u(clientKey.get(), clientPublic.size(), clientPublic.data());
    // 1 and p - 1 would make the shared secret known; the key must lie inside the group.
    mpz_sub_ui(prime.get(), prime.get(), 1);
    // prime holds p - 1 only for this comparison and is put back to p next, because both
    // exponentiations below need p itself.
    const bool fit = mpz_cmp_ui(clientKey.get(), 1) > 0 && mpz_cmp(clientKey.get(), prime.get()) < 0;
    mpz_add_ui(prime.get(), prime.get(), 1);
    if (!fit)
        return SessionRefusal::BadInput;

    // The private exponent is 128 random bytes read as a big-endian number.
    SecretBytes random(kGroupBytes);
    randombytes_buf(random.data(), random.size());
    nettle_mpz_set_str_256_u(exponent.get(), random.size(), random.data());
    Number generator;
    mpz_set_ui(generator.get(), kGenerator);
    // mpz_powm_sec runs in time that does not depend on the exponent's bits, which matters because
    // the exponent is secret.
    mpz_powm_sec(ownKey.get(), generator.get(), exponent.get(), prime.get());
    mpz_powm_sec(shared.get(), clientKey.get(), exponent.get(), prime.get());

    SessionStart start;
    // The wallet's public key is sent at its minimal big-endian length, so it can be shorter than
    // 128 bytes.
    start.output.resize(nettle_mpz_sizeinbase_256_u(ownKey.get()));
    nettle_mpz_get_str_256(start.output.size(), start.output.data(), ownKey.get());
    // The shared secret as the group's 128 bytes, leading zeros kept.
    SecretBytes sharedBytes(kGroupBytes);
    // At this fixed width a secret below 2^1016 starts with a zero byte instead of being
    // shortened, so HKDF always reads 128 bytes.
    nettle_mpz_get_str_256(sharedBytes.size(), sharedBytes.data(), shared.get());
    Key key = deriveKey(sharedBytes);
    start.cipher = std::make_unique<DhAesCipher>(key);
    // The cipher has already expanded the key into its schedules, so this copy is wiped.
    sodium_memzero(key.data(), key.size());
    return start;
}

} // namespace

// Algorithm names must match exactly. For "plain" the input is ignored and the output is empty.
std::variant<SessionStart, SessionRefusal> startSession(std::string_view algorithm, const ByteVector& input)
{
    if (algorithm == kPlainAlgorithm)
        return SessionStart{{}, std::make_unique<PlainCipher>()};
    if (algorithm == kDhAesAlgorithm)
        return startDhSession(input);
    return SessionRefusal::UnknownAlgorithm;
}
