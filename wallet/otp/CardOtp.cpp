/*
 * Finds, replaces and removes the one-time-code line in a card's notes, and turns that line into a
 * code. otpLineSpan locates the first line that looksLikeOtpUri accepts, and the three notes
 * functions edit around that span. readCardOtp and cardOtpCode pass the line on to readOtpUri and
 * totpCode.
 */
#include "CardOtp.h"

#include "OtpCode.h"
#include "model/Card.h"
#include "platform/TranslatableText.h"

namespace {

struct LineSpan {
    // npos means no code's line was found, and the other fields are then meaningless.
    std::size_t begin = std::string_view::npos;
    // The end of the line's text, before its CR LF or LF.
    std::size_t end = 0;
    // Past its line break.
    std::size_t next = 0;
};

LineSpan otpLineSpan(std::string_view notes)
{
    for (std::size_t begin = 0; begin < notes.size();) {
        const std::size_t newline = notes.find('\n', begin);
        const std::size_t next = newline == std::string_view::npos ? notes.size() : newline + 1;
        std::size_t end = newline == std::string_view::npos ? notes.size() : newline;
        // A CR before the LF is left out, so CR LF notes give the same line text as LF notes.
        if (end > begin && notes[end - 1] == '\r')
            --end;
        if (looksLikeOtpUri(notes.substr(begin, end - begin)))
            return {begin, end, next};
        begin = next;
    }
    return {};
}

} // namespace

std::optional<std::string> otpLineOf(std::string_view notes)
{
    const LineSpan line = otpLineSpan(notes);
    if (line.begin == std::string_view::npos)
        return std::nullopt;
    return std::string(notes.substr(line.begin, line.end - line.begin));
}

std::string notesWithOtpLine(std::string_view notes, std::string_view line)
{
    const LineSpan old = otpLineSpan(notes);
    if (old.begin != std::string_view::npos)
        return std::string(notes.substr(0, old.begin)) + std::string(line) + std::string(notes.substr(old.end));
    if (notes.empty())
        return std::string(line);
    const bool endsWithBreak = notes.back() == '\n';
    // The added break follows the notes' style: "a\r\nb" becomes "a\r\nb\r\n" followed by the
    // line, while notes without any CR LF get a plain LF.
    const bool crlf = notes.find("\r\n") != std::string_view::npos;
    return std::string(notes) + (endsWithBreak ? "" : crlf ? "\r\n" : "\n") + std::string(line);
}

std::string notesWithoutOtpLine(std::string_view notes)
{
    const LineSpan line = otpLineSpan(notes);
    if (line.begin == std::string_view::npos)
        return std::string(notes);
    std::string rest = std::string(notes.substr(0, line.begin)) + std::string(notes.substr(line.next));
    // The line break before a last line goes with it.
    if (line.next == notes.size() && !rest.empty() && rest.back() == '\n') {
        rest.pop_back();
        if (!rest.empty() && rest.back() == '\r')
            rest.pop_back();
    }
    return rest;
}

CString shownNotes(const CCard& card) { return CString(notesWithoutOtpLine(card.getNotes().view())); }

std::optional<OtpReading> readCardOtp(const CCard& card)
{
    const std::optional<std::string> line = otpLineOf(card.getNotes().view());
    if (!line)
        return std::nullopt;
    return readOtpUri(*line);
}

std::optional<CardOtpCode> cardOtpCode(const CCard& card, std::int64_t unixTime, std::string& error)
{
    const std::optional<OtpReading> reading = readCardOtp(card);
    if (!reading) {
        // QT_TRANSLATE_NOOP only marks the text for translation; error receives the untranslated
        // English string.
        error = QT_TRANSLATE_NOOP("Otp", "The card has no one-time code (no otpauth:// line in its notes).");
        return std::nullopt;
    }
    if (!reading->parameters) {
        error = reading->error;
        return std::nullopt;
    }
    const std::optional<std::string> code = totpCode(*reading->parameters, unixTime);
    if (!code) {
        error = QT_TRANSLATE_NOOP("Otp", "The one-time code could not be made.");
        return std::nullopt;
    }
    return CardOtpCode{*code, totpSecondsLeft(*reading->parameters, unixTime)};
}
