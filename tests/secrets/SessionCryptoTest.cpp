/*
 * Checks the wallet's session crypto against a client written directly on nettle. DhClient raises
 * 2 to a fixed exponent modulo a fixed prime and turns the shared value into an AES-128 key with
 * HKDF-SHA256. It seals and opens with CBC and PKCS#7 padding. startSession gives the wallet's
 * public key and a cipher, and the tests check that both sides read each other's secrets, that
 * malformed sealed values and out-of-range public keys are refused, and that plain sessions pass
 * bytes unchanged.
 */
#include "secrets/SessionCrypto.h"

#include <gtest/gtest.h>
#include <nettle/aes.h>
#include <nettle/bignum.h>
#include <nettle/cbc.h>
#include <nettle/hkdf.h>
#include <nettle/hmac.h>

#include <array>
#include <string>

namespace {

// The group's prime in hex, shared by the client and the wallet.
const char* const kPrimeHex = "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A0879"
                              "8E3404DDEF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B"
                              "0BFF5CB6F406B7EDEE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF";

SecretBytes bytesOf(const std::string& text) { return SecretBytes(text.begin(), text.end()); }

// Writes a number as big-endian bytes. Size 0 gives the minimal length, and a fixed size pads the
// front with zeros.
ByteVector bigEndian(mpz_srcptr number, std::size_t size = 0)
{
    ByteVector bytes(size ? size : nettle_mpz_sizeinbase_256_u(number));
    nettle_mpz_get_str_256(bytes.size(), bytes.data(), number);
    return bytes;
}

// These three adapters match the void* callback types that nettle's generic hkdf and cbc functions
// take.
void macUpdate(void* context, std::size_t length, const std::uint8_t* data)
{
    hmac_sha256_update(static_cast<hmac_sha256_ctx*>(context), length, data);
}
void macDigest(void* context, std::size_t length, std::uint8_t* digest)
{
    hmac_sha256_digest(static_cast<hmac_sha256_ctx*>(context), length, digest);
}
void decryptBlocks(const void* context, std::size_t length, std::uint8_t* out, const std::uint8_t* in)
{
    aes128_decrypt(static_cast<const aes128_ctx*>(context), length, out, in);
}

// The client's half of the exchange, as a client of the wallet does it.
class DhClient {
public:
    DhClient()
    {
        mpz_inits(prime, exponent, publicKey, nullptr);
        mpz_set_str(prime, kPrimeHex, 16);
        // A fixed exponent makes the client's public key the same on every run.
        mpz_set_str(exponent, "1234567890ABCDEF1234567890ABCDEF1234567890ABCDEF", 16);
        mpz_t generator;
        mpz_init_set_ui(generator, 2);
        // The client's public key is 2 raised to the exponent, modulo the prime.
        mpz_powm(publicKey, generator, exponent, prime);
        mpz_clear(generator);
    }
    ~DhClient() { mpz_clears(prime, exponent, publicKey, nullptr); }

    ByteVector publicBytes() const { return bigEndian(publicKey); }

    // The AES key from the wallet's public key: HKDF-SHA256 of the shared
    // secret (its 128 bytes), no salt, no info.
    void agree(const ByteVector& walletPublic)
    {
        mpz_t other, shared;
        mpz_inits(other, shared, nullptr);
        // The wallet's key is read as an unsigned big-endian number of any length up to the size
        // it arrives in.
        nettle_mpz_set_str_256_u(other, walletPublic.size(), walletPublic.data());
        mpz_powm(shared, other, exponent, prime);
        // Written as 128 bytes even when the top bytes are zero, so both sides feed HKDF the same
        // input.
        const ByteVector secret = bigEndian(shared, 128);
        mpz_clears(other, shared, nullptr);
        hmac_sha256_ctx mac;
        // An all-zero key of digest length serves as the absent salt for the extract step.
        std::array<std::uint8_t, SHA256_DIGEST_SIZE> prk{};
        hmac_sha256_set_key(&mac, prk.size(), prk.data());
        hkdf_extract(&mac, macUpdate, macDigest, SHA256_DIGEST_SIZE, secret.size(), secret.data(), prk.data());
        // Re-keys with the pseudorandom key, then expands with no info into the 16-byte AES key.
        hmac_sha256_set_key(&mac, prk.size(), prk.data());
        hkdf_expand(&mac, macUpdate, macDigest, SHA256_DIGEST_SIZE, 0, nullptr, key.size(), key.data());
    }

    SealedSecret seal(const std::string& text) const
    {
        // PKCS#7: with n = 16 − size % 16, n bytes of value n are added. "hunter2" (7 bytes) gets
        // nine 9s; a 16-byte text gets a whole block of 16s.
        return sealBlocks(text + std::string(16 - text.size() % 16, static_cast<char>(16 - text.size() % 16)));
    }
    // Whole blocks as they are, padding included.
    SealedSecret sealBlocks(const std::string& padded) const
    {
        SealedSecret sealed{ByteVector(16, 7), {}};
        sealed.value.resize(padded.size());
        aes128_ctx aes;
        aes128_set_encrypt_key(&aes, key.data());
        // CBC updates the IV buffer as it goes, so it works on a copy and keeps sealed.parameters
        // as sent.
        ByteVector iv = sealed.parameters;
        cbc_aes128_encrypt(&aes, iv.data(), padded.size(), sealed.value.data(), reinterpret_cast<const std::uint8_t*>(padded.data()));
        return sealed;
    }

    std::string open(const SealedSecret& sealed) const
    {
        aes128_ctx aes;
        aes128_set_decrypt_key(&aes, key.data());
        ByteVector iv = sealed.parameters;
        std::string plain(sealed.value.size(), '\0');
        cbc_decrypt(&aes, decryptBlocks, 16, iv.data(), plain.size(), reinterpret_cast<std::uint8_t*>(plain.data()), sealed.value.data());
        // Drops as many bytes as the last byte gives; for "hunter2" that is 9, and for an empty
        // text it is all 16.
        plain.resize(plain.size() - static_cast<unsigned char>(plain.back()));
        return plain;
    }

    // Public so the refusal test can derive p − 1 and p from prime.
    mpz_t prime, exponent, publicKey;

private:
    std::array<std::uint8_t, 16> key{};
};

} // namespace

TEST(SessionCrypto, DiffieHellmanGivesTheClientAndTheWalletOneKey)
{
    DhClient client;
    auto started = startSession(kDhAesAlgorithm, client.publicBytes());
    ASSERT_TRUE(std::holds_alternative<SessionStart>(started));
    SessionStart& session = std::get<SessionStart>(started);
    // The wallet's key must fit in 128 bytes.
    ASSERT_LE(session.output.size(), 128u);
    client.agree(session.output);

    for (const std::string text : {"", "hunter2", "sixteen bytes!!!", "a secret longer than two blocks of AES"}) {
        const SealedSecret fromWallet = session.cipher->seal(bytesOf(text));
        EXPECT_EQ(fromWallet.parameters.size(), 16u);
        // "" gives 16 bytes, "sixteen bytes!!!" gives 32, and the 38-byte text gives 48.
        EXPECT_EQ(fromWallet.value.size(), (text.size() / 16 + 1) * 16) << "PKCS#7 pads a whole block onto full blocks";
        EXPECT_EQ(client.open(fromWallet), text);
        const std::optional<SecretBytes> fromClient = session.cipher->open(client.seal(text));
        ASSERT_TRUE(fromClient);
        EXPECT_EQ(*fromClient, bytesOf(text));
    }
    EXPECT_NE(session.cipher->seal(bytesOf("same")).parameters, session.cipher->seal(bytesOf("same")).parameters)
        << "every secret has an IV of its own";
}

TEST(SessionCrypto, ValuesThatDoNotOpenAreRefused)
{
    DhClient client;
    auto started = startSession(kDhAesAlgorithm, client.publicBytes());
    ASSERT_TRUE(std::holds_alternative<SessionStart>(started));
    const SessionCipher& cipher = *std::get<SessionStart>(started).cipher;
    client.agree(std::get<SessionStart>(started).output);

    // Both values are sealed with the right key; one loses an IV byte and one loses a value byte,
    // leaving 15 bytes, not a whole block.
    SealedSecret wrongIv = client.seal("secret");
    wrongIv.parameters.pop_back();
    SealedSecret ragged = client.seal("secret");
    ragged.value.pop_back();
    // After those two come an empty value, a padding byte of 0, padding bytes 01 02 that disagree,
    // and a padding byte of 17, larger than a block; the cipher must refuse each of them.
    const SealedSecret broken[] = {
        wrongIv,
        ragged,
        SealedSecret{ByteVector(16), {}},
        client.sealBlocks(std::string("fifteen bytes..") + '\0'),
        client.sealBlocks(std::string("fourteen bytes") + "\x01\x02"),
        client.sealBlocks(std::string("sixteen bytes!!") + "\x11"),
    };
    for (const SealedSecret& sealed : broken)
        EXPECT_FALSE(cipher.open(sealed));
}

TEST(SessionCrypto, PublicKeysOutsideTheGroupAndUnknownAlgorithmsAreRefused)
{
    DhClient client;
    mpz_t value;
    mpz_init(value);
    mpz_sub_ui(value, client.prime, 1);
    const ByteVector primeMinusOne = bigEndian(value);
    const ByteVector prime = bigEndian(client.prime);
    mpz_clear(value);
    // Refused keys: empty, 0, 1, 1 with leading zeros, p − 1, p itself, and a 129-byte key, longer
    // than the 128 allowed.
    const ByteVector refused[] = {{}, {0}, {1}, {0, 0, 1}, primeMinusOne, prime, ByteVector(129, 1)};
    for (const ByteVector& key : refused) {
        const auto started = startSession(kDhAesAlgorithm, key);
        ASSERT_TRUE(std::holds_alternative<SessionRefusal>(started));
        EXPECT_EQ(std::get<SessionRefusal>(started), SessionRefusal::BadInput);
    }
    // Any algorithm name other than the two known constants must give UnknownAlgorithm, even with
    // a valid key.
    const auto unknown = startSession("dh-ietf1024-sha256-aes128-cbc", client.publicBytes());
    ASSERT_TRUE(std::holds_alternative<SessionRefusal>(unknown));
    EXPECT_EQ(std::get<SessionRefusal>(unknown), SessionRefusal::UnknownAlgorithm);
}

TEST(SessionCrypto, PlainSessionsCarryTheSecretAsItIs)
{
    // The plain algorithm takes an empty input, so it has no key to exchange.
    auto started = startSession(kPlainAlgorithm, {});
    ASSERT_TRUE(std::holds_alternative<SessionStart>(started));
    const SessionStart& session = std::get<SessionStart>(started);
    EXPECT_TRUE(session.output.empty());
    const SealedSecret sealed = session.cipher->seal(bytesOf("hunter2"));
    // No IV, and the value is the secret's bytes as they are; open returns them unchanged.
    EXPECT_TRUE(sealed.parameters.empty());
    EXPECT_EQ(sealed.value, bytesOf("hunter2"));
    EXPECT_EQ(session.cipher->open(sealed), bytesOf("hunter2"));
}
