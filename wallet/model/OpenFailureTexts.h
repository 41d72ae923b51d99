// The message the person sees for each way reading a wallet file fails.
#pragma once

#include "model/StrongFile.h"
#include "model/WalletFile.h"

const char* headerMessage(WalletHeaderResult result);
const char* strongOpenMessage(StrongOpenResult result);
