/*
 * Reads password lines from a file, from standard input or from the controlling terminal, and
 * hands them on as wallet text. Each raw line goes into a string reserved in advance, is cut to
 * its first line by firstLine, which wipes the cut tail, and is converted by asWalletText, which
 * wipes the raw string afterwards. A line from a file or standard input is read once and kept in
 * passwordRead for later calls, until the destructor wipes it; a terminal answer is not kept.
 * newPassword first takes the password's line when both come from standard input, so the two lines
 * are read in order.
 */
#include "PasswordInput.h"

#include "TerminalText.h"
#include "platform/SecureWipe.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace {

// Room for any password line, so that reading one never moves it and
// leaves a copy behind in freed memory.
constexpr std::size_t kLineRoom = 4096;

// Cuts the line end ("\n" or "\r\n") and whatever follows it, in place:
// the bytes cut are wiped.
std::string firstLine(std::string text)
{
    // Worked example: for "abc\r\nxyz", end is 4, the '\r' check moves it to 3, the bytes
    // "\r\nxyz" are wiped, and "abc" is returned.
    std::size_t end = text.find('\n');
    if (end == std::string::npos)
        end = text.size();
    if (end > 0 && text[end - 1] == '\r')
        --end;
    // The wipe comes before resize because shrinking leaves the cut bytes in the same buffer.
    secureWipe(text.data() + end, text.size() - end);
    text.resize(end);
    return text;
}

std::optional<CString> asWalletText(std::optional<std::string> typed)
{
    if (!typed)
        return std::nullopt;
    CString text = fromTerminal(*typed);
    secureWipe(*typed);
    return text;
}

} // namespace

bool terminalAvailable() { return isatty(STDIN_FILENO) == 1; }

std::optional<std::string> askTerminal(const char* prompt, bool secret)
{
    // The question goes to /dev/tty, but only when standard input is itself a terminal, so piped
    // input never brings up a prompt.
    if (!terminalAvailable())
        return std::nullopt;
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty < 0)
        return std::nullopt;
    termios saved{};
    // Echo is hidden only when the current settings could be read, since they are what gets
    // restored; if tcgetattr fails, the line is read with echo.
    const bool hideEcho = secret && tcgetattr(tty, &saved) == 0;
    if (hideEcho) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    (void)!::write(tty, prompt, std::char_traits<char>::length(prompt));
    std::string line;
    line.reserve(kLineRoom);
    char c = 0;
    bool ended = false;
    // One byte at a time, so nothing past the newline is taken from the terminal; reading stops at
    // end of input or on an error.
    while (::read(tty, &c, 1) == 1) {
        if (c == '\n') {
            ended = true;
            break;
        }
        line += c;
    }
    if (hideEcho) {
        // After restoring the settings, the newline that the hidden echo swallowed is written.
        tcsetattr(tty, TCSAFLUSH, &saved);
        (void)!::write(tty, "\n", 1);
    }
    ::close(tty);
    // End of input with nothing typed gives nothing, while an empty line ended by Enter gives an
    // empty password.
    if (!ended && line.empty())
        return std::nullopt;
    return firstLine(std::move(line));
}

std::optional<std::string> PasswordInput::fromFile(const std::string& path, std::string& problem)
{
    std::ifstream in(path, std::ios::binary);
    std::string text;
    text.reserve(kLineRoom);
    // The whole file is read up to a NUL byte or its end, and firstLine then keeps the first line.
    if (in)
        std::getline(in, text, '\0');
    // An empty file ends at end of file and gives an empty password; only another failure, such as
    // a file that does not open, is reported.
    if (!in && !in.eof()) {
        problem = "Cannot read the password file \"" + path + "\".";
        return std::nullopt;
    }
    return firstLine(std::move(text));
}

std::optional<std::string> PasswordInput::fromStdin(std::string& problem)
{
    std::string line;
    line.reserve(kLineRoom);
    if (!std::getline(std::cin, line)) {
        problem = "Standard input holds no password line.";
        return std::nullopt;
    }
    return firstLine(std::move(line));
}

PasswordInput::~PasswordInput()
{
    if (passwordRead)
        secureWipe(*passwordRead);
}

std::optional<CString> PasswordInput::password(const char* prompt, std::string& problem)
{
    if (!passwordRead) {
        if (!sources.passwordFile.empty())
            passwordRead = fromFile(sources.passwordFile, problem);
        else if (sources.passwordStdin)
            passwordRead = fromStdin(problem);
        else if (terminalAvailable())
            return asWalletText(askTerminal(prompt, true));
        else
            problem = "A password is needed: give --password-file FILE or --password-stdin.";
        // Also set for a file and for a missing source; a missing source leaves passwordRead
        // empty, so the next call tries again.
        passwordLineTaken = true;
    }
    return asWalletText(passwordRead);
}

std::optional<CString> PasswordInput::newPassword(const char* prompt, const char* confirmPrompt, std::string& problem)
{
    // The new password's file is read on every call, not kept.
    if (!sources.newPasswordFile.empty())
        return asWalletText(fromFile(sources.newPasswordFile, problem));
    if (sources.newPasswordStdin) {
        // The password's line comes first on standard input.
        if (sources.passwordStdin && !passwordLineTaken)
            password("", problem);
        return asWalletText(fromStdin(problem));
    }
    if (!terminalAvailable()) {
        problem = "A new password is needed: give --new-password-file FILE or --new-password-stdin.";
        return std::nullopt;
    }
    std::optional<std::string> first = askTerminal(prompt, true);
    std::optional<std::string> second = first ? askTerminal(confirmPrompt, true) : std::nullopt;
    const bool same = first && second && *first == *second;
    if (second)
        secureWipe(*second);
    // A mismatch sets the message only when both answers were typed; if the confirmation input
    // ended, nothing comes back without a message.
    if (first && !same) {
        secureWipe(*first);
        if (second)
            problem = "New password and confirm password don't match!";
        return std::nullopt;
    }
    return asWalletText(std::move(first));
}
