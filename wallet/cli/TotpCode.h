// The one-time code of a card for the tool's totp and clip: at the time of
// --at, else now.
#pragma once

#include "CommandLine.h"

#include <optional>
#include <string>

class CCard;

// Nothing after telling why (the card has no code, or its line is wrong).
std::optional<std::string> totpCodeFor(const CCard& card, const CommandLine& line);
