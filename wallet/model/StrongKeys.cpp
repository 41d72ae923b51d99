/*
 * Sets the Argon2id parameters new strong files get and the bounds any file's parameters must
 * keep, derives password keys with libsodium's crypto_pwhash, and holds keys in sodium_malloc
 * memory. Parameters for new files come from an explicit setting kept under a mutex, else from
 * KELDRA_STRONG_KDF read once per process, else from the measured defaults. A GuardedKey keeps its
 * memory closed to all access; a Use or Fill guard opens it for reading or writing while alive and
 * closes it when destroyed, so key bytes are touched only through one of them.
 */
#include "model/StrongKeys.h"

#include "platform/SecureWipe.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>

namespace {

// Upper bounds checked before any derivation, so a file cannot demand more than 1 GiB or 16 passes
// of work.
constexpr std::uint64_t kMaxMemLimit = 1ull << 30;
constexpr std::uint64_t kMaxOpsLimit = 16;

// Measured on the project's 2-core machine (shared), whose speed varies from
// day to day: 0.6 to 0.9 s with 256 MiB (3 passes took 0.37 to 0.54 s).
constexpr std::uint64_t kDefaultOpsLimit = 5;
// 256 << 20 = 268435456 bytes, 256 MiB.
constexpr std::uint64_t kDefaultMemLimit = 256ull << 20;
// What the environment may ask for at the least: whoever can set a
// variable for the program must not make its new files cheap to attack.
constexpr std::uint64_t kFloorOpsLimit = 3;
// These floors apply only to the environment setting; setKdfParametersForNewFiles can go down to
// libsodium's minimums.
constexpr std::uint64_t kFloorMemLimit = 64ull << 20;

std::mutex settingMutex;
// Empty when no explicit setting is in force; read and written only under settingMutex.
std::optional<KdfParameters> chosenParameters;

std::optional<KdfParameters> parametersFromEnvironment()
{
    // Unset or empty leaves the choice to the defaults.
    const char* text = std::getenv("KELDRA_STRONG_KDF");
    if (!text || !*text)
        return std::nullopt;
    char* end = nullptr;
    const unsigned long long ops = std::strtoull(text, &end, 10);
    // The count of passes must be followed directly by a comma, so "4" alone or "4;65536" gives no
    // setting.
    if (!end || *end != ',')
        return std::nullopt;
    const unsigned long long kib = std::strtoull(end + 1, &end, 10);
    // Anything after the memory figure refuses the whole setting.
    if (!end || *end != '\0')
        return std::nullopt;
    // Raised to the floors first: "1,1024" gives 3 passes and 64 MiB, since 1024 KiB is only 1
    // MiB.
    KdfParameters parameters{static_cast<std::uint32_t>(crypto_pwhash_ALG_ARGON2ID13), std::max<std::uint64_t>(ops, kFloorOpsLimit),
                             std::max<std::uint64_t>(kib * 1024, kFloorMemLimit)};
    // The upper bounds still hold: "20,65536" asks for 20 passes, above 16, so the defaults are
    // used.
    return kdfParametersAccepted(parameters) ? std::optional(parameters) : std::nullopt;
}

} // namespace

bool sodiumReady()
{
    // sodium_init runs once, on the first call; its result is kept, so a failed start stays
    // failed.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool kdfParametersAccepted(const KdfParameters& parameters)
{
    return parameters.algorithm == static_cast<std::uint32_t>(crypto_pwhash_ALG_ARGON2ID13) &&
           parameters.opsLimit >= crypto_pwhash_OPSLIMIT_MIN && parameters.opsLimit <= kMaxOpsLimit &&
           parameters.memLimit >= crypto_pwhash_MEMLIMIT_MIN && parameters.memLimit <= kMaxMemLimit;
}

KdfParameters defaultKdfParameters()
{
    return {static_cast<std::uint32_t>(crypto_pwhash_ALG_ARGON2ID13), kDefaultOpsLimit, kDefaultMemLimit};
}

KdfParameters kdfParametersForNewFiles()
{
    const std::lock_guard lock(settingMutex);
    if (chosenParameters)
        return *chosenParameters;
    // Static: the variable is read the first time no explicit setting exists, and later changes to
    // it are not seen.
    static const std::optional<KdfParameters> fromEnvironment = parametersFromEnvironment();
    return fromEnvironment.value_or(defaultKdfParameters());
}

void setKdfParametersForNewFiles(const KdfParameters* parameters)
{
    const std::lock_guard lock(settingMutex);
    // Parameters outside the bounds do not keep the previous setting; they reset to the defaults
    // like null.
    if (parameters && kdfParametersAccepted(*parameters))
        chosenParameters = *parameters;
    else
        chosenParameters.reset();
}

GuardedKey::GuardedKey()
    : bytes(sodiumReady() ? static_cast<unsigned char*>(sodium_malloc(kSize)) : nullptr)
{
    if (bytes) {
        sodium_memzero(bytes, kSize);
        sodium_mprotect_noaccess(bytes);
    }
}

GuardedKey::~GuardedKey()
{
    if (bytes) {
        // The pages are opened again so that sodium_free can wipe them.
        sodium_mprotect_readwrite(bytes);
        sodium_free(bytes); // wipes the key
    }
}

void GuardedKey::randomize()
{
    const Fill fill(*this);
    randombytes_buf(fill.data(), kSize);
}

// The guards do not count: whichever ends first closes the memory, so one guard at a time per key.
GuardedKey::Use::Use(const GuardedKey& guarded) : key(guarded) { sodium_mprotect_readonly(key.bytes); }
GuardedKey::Use::~Use() { sodium_mprotect_noaccess(key.bytes); }
GuardedKey::Fill::Fill(GuardedKey& guarded) : key(guarded) { sodium_mprotect_readwrite(key.bytes); }
GuardedKey::Fill::~Fill() { sodium_mprotect_noaccess(key.bytes); }

bool derivePasswordKey(const CString& password, const unsigned char* salt, const KdfParameters& parameters, GuardedKey& key)
{
    // Checked before the memory is opened, so refused parameters cost no work.
    if (!key.valid() || !kdfParametersAccepted(parameters))
        return false;
    const GuardedKey::Fill fill(key);
    // The password goes in as the UTF-8 it is held in.
    const std::string_view text = password.view();
    // The memory limit fits size_t because accepted values stay at or below 1 GiB.
    return crypto_pwhash(fill.data(), GuardedKey::kSize, text.data(), text.size(), salt, parameters.opsLimit,
                         static_cast<std::size_t>(parameters.memLimit), static_cast<int>(parameters.algorithm)) == 0;
}
