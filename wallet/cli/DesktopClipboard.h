// The desktop's clipboard for one secret value: put on it (on X11 marked as
// a secret, so that clipboard managers keep no copy) and cleared after a
// while unless something else was copied meanwhile.
#pragma once

#include <string>

// Returns once the value is on the clipboard; a background process, detached
// from the terminal and holding nothing of the wallet, keeps it there for
// `seconds` and then clears it. X11 (DISPLAY) is served by that process,
// which offers the text together with "x-kde-passwordManagerHint" =
// "secret"; Wayland (WAYLAND_DISPLAY) through wl-copy and wl-paste from
// wl-clipboard, which cannot carry the hint (the tool says so). False, with
// `error` saying why, when no clipboard is there.
bool copySecretToClipboard(const std::string& value, int seconds, std::string& error);

// The keeper is this program started anew with this command and the
// interval: it reads the value from standard input, answers "+" (or "-"
// and why not) on standard output once it holds the clipboard, and keeps it.
inline constexpr const char* kClipboardKeeperCommand = "--keep-clipboard";
int keepClipboard(const char* seconds);
