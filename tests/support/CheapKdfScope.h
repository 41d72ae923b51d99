// While a scope lives, new strong files derive their key with the least the
// library allows, so that tests do not wait for the real derivation.
#pragma once

#include "model/StrongKeys.h"

#include <sodium.h>

#include <cstdint>

class CheapKdfScope {
public:
    CheapKdfScope()
    {
        const KdfParameters cheap{static_cast<std::uint32_t>(crypto_pwhash_ALG_ARGON2ID13), 1,
                                  crypto_pwhash_MEMLIMIT_MIN};
        setKdfParametersForNewFiles(&cheap);
    }
    ~CheapKdfScope() { setKdfParametersForNewFiles(nullptr); }
    CheapKdfScope(const CheapKdfScope&) = delete;
    CheapKdfScope& operator=(const CheapKdfScope&) = delete;
};
