// A card keeps its one-time code as a line of its notes, the standard Key
// URI: every file format, export and the Windows program carry it unchanged.
// The first line of the notes that starts with "otpauth:" is the card's code.
#pragma once

#include "OtpUri.h"
#include "platform/CString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CCard;

// The code's line of the notes, without its line break; nothing when there is none.
std::optional<std::string> otpLineOf(std::string_view notes);
// The notes with `line` as the code's line: in place of the one there was, else as their last line.
std::string notesWithOtpLine(std::string_view notes, std::string_view line);
// The notes without the code's line.
std::string notesWithoutOtpLine(std::string_view notes);

// The card's notes as the windows show them: without the code's line, whose
// secret is never shown.
CString shownNotes(const CCard& card);

// The card's code read from its notes; nothing when the notes hold no code's line.
std::optional<OtpReading> readCardOtp(const CCard& card);

struct CardOtpCode {
    std::string code;
    int secondsLeft = 0;
};
// The card's code at `unixTime`; nothing, with the reason in `error`, when
// the card has no code or its line cannot be read.
std::optional<CardOtpCode> cardOtpCode(const CCard& card, std::int64_t unixTime, std::string& error);
