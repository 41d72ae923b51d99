/*
 * Maps a failed header read or a failed strong-file open to the text shown for it. Any result not
 * named in the switch or the comparison falls back to the cannot-open text.
 */
#include "model/OpenFailureTexts.h"

#include "model/DocumentTexts.h"

const char* headerMessage(WalletHeaderResult result)
{
    switch (result) {
    case WalletHeaderResult::InvalidFormat:
        return DocumentTexts::kInvalidFormat;
    case WalletHeaderResult::NewerVersion:
        return DocumentTexts::kNewerVersion;
    default:
        return DocumentTexts::kCannotOpen;
    }
}

const char* strongOpenMessage(StrongOpenResult result)
{
    return result == StrongOpenResult::Damaged ? DocumentTexts::kDamaged : DocumentTexts::kCannotOpen;
}
