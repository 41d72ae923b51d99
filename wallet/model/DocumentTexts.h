// The texts the wallet document shows, each as the person sees it. The two
// numbered ones are entries of the application's string table. The window
// shows a message in the person's language (context "Messages").
#pragma once

#include "platform/TranslatableText.h"

namespace DocumentTexts {

// String 65024: the file was written by a newer version of the program.
inline constexpr const char* kNewerVersion =
    QT_TRANSLATE_NOOP("Messages", "This wallet was saved by a newer version of Keldra and cannot be opened here.\n"
                                  "Please get the latest version from https://keldra.org/download");
// String 65025.
inline constexpr const char* kUpgradeNeedsPassword =
    QT_TRANSLATE_NOOP("Messages", "Please input wallet password in order to upgrade wallet file to last version!");

inline constexpr const char* kCannotOpen = QT_TRANSLATE_NOOP("Messages", "Cannot open file!");
inline constexpr const char* kCannotCreate = QT_TRANSLATE_NOOP("Messages", "Cannot create file!");
inline constexpr const char* kInvalidFormat = QT_TRANSLATE_NOOP("Messages", "Invalid file format!");
inline constexpr const char* kReadOnly = QT_TRANSLATE_NOOP("Messages", "Can not open read-only files");
// A node record of a version no reader knows.
inline constexpr const char* kUnsupportedNode = QT_TRANSLATE_NOOP("Messages", "Load unsupported version of CNode!");
// A strong wallet whose bytes fail their authentication.
inline constexpr const char* kDamaged = QT_TRANSLATE_NOOP("Messages", "The wallet file is damaged or was changed!");
// Kept as the original wrote it ("occured"), like every message the person sees.
inline constexpr const char* kReadError = QT_TRANSLATE_NOOP("Messages", "An error occured while reading from file!");
// The wallet's file was replaced or written by another program while open.
inline constexpr const char* kFileReplaced = QT_TRANSLATE_NOOP(
    "Messages", "The wallet file was replaced or changed by another program, and the two could not be merged.\n"
                "Nothing was written to it: the change was not saved.");
// What came in from another copy of the wallet: the text, then the list of changes.
inline constexpr const char* kMergedReplaced = "The wallet file was replaced by another copy of the wallet.\nIt was merged into this one: ";
inline constexpr const char* kMergedChanged = "The wallet file was changed by another program.\nIt was merged into this one: ";
inline constexpr const char* kWrittenAnew = QT_TRANSLATE_NOOP(
    "Messages", "The wallet file was removed by another program.\nThe wallet was written to it anew.");
// Before the reason why another copy of the wallet was not merged.
inline constexpr const char* kNotMerged = "The other copy of this wallet was not merged into it. ";
// Before the password of another copy of the wallet is asked for.
inline constexpr const char* kOtherPassword = QT_TRANSLATE_NOOP(
    "Messages", "The other copy of this wallet has another password.\nEnter it to merge its encrypted categories.");

// Kept as the original wrote it ("occured"), like every message the person sees.
inline constexpr const char* kPasswordInitError =
    QT_TRANSLATE_NOOP("Messages", "An error occured while initializing passwords!");
inline constexpr const char* kPasswordIncorrect = QT_TRANSLATE_NOOP("Messages", "Password is incorrect!");
inline constexpr const char* kWalletBlocked = QT_TRANSLATE_NOOP("Messages", "Wallet is blocked!");
// A lock-out runs: the program does not start, no password is taken.
inline constexpr const char* kWalletLocked = QT_TRANSLATE_NOOP("Messages", "Wallet is locked!");
inline constexpr const char* kPasswordsDoNotMatch = QT_TRANSLATE_NOOP("Messages", "Passwords entered do not match!");
// Kept as the original wrote it ("occured"), like every message the person sees.
inline constexpr const char* kSetPasswordError =
    QT_TRANSLATE_NOOP("Messages", "An error has occured while attempting to set password!");
inline constexpr const char* kRetypedDiffers =
    QT_TRANSLATE_NOOP("Messages", "New password and retyped password are not the same!");
inline constexpr const char* kChangePasswordError =
    QT_TRANSLATE_NOOP("Messages", "An error occurred while changing password!");
inline constexpr const char* kRekeyInternalError =
    QT_TRANSLATE_NOOP("Messages", "Unable to change password\ninternal error!");
inline constexpr const char* kRekeyOldPasswordWrong =
    QT_TRANSLATE_NOOP("Messages", "Unable to change password\nOld password is wrong!");
inline constexpr const char* kLockFailed = QT_TRANSLATE_NOOP("Messages", "Lock failed. Exiting ...");

inline constexpr const char* kDecryptBeforeExport = QT_TRANSLATE_NOOP("Messages", "Decrypt data before exporting?");
inline constexpr const char* kUnableToDecrypt = QT_TRANSLATE_NOOP("Messages", "Unable to decrypt data");
inline constexpr const char* kExportDone = QT_TRANSLATE_NOOP("Messages", "Export is done!");
inline constexpr const char* kExportFilter = QT_TRANSLATE_NOOP("FileFilters", "Text Files (*.txt)|*.txt|");
// A node whose text a write in the Windows code page would change: the
// node's kind ("card" or "category"), its name, what was to be done with it
// ("written", "exported") and the character (its text and code point).
inline constexpr const char* kUnencodableText =
    "The %s \"%s\" cannot be %s in the code page 1252: it holds the character %s, for which that code page has no "
    "byte.\n"
    "Nothing was written. Without --codepage 1252 (or KELDRA_CODEPAGE=1252) Keldra writes UTF-8, which holds every "
    "character.";
// The same for a character the code page holds whose bytes, with those of
// the characters after it, also form UTF-8 and would read back as another
// text (only sealed texts are read back by their bytes).
inline constexpr const char* kMisreadText =
    "The %s \"%s\" cannot be %s in the code page 1252: at the character %s its bytes in that code page also form "
    "UTF-8 and would read back as other characters.\n"
    "Nothing was written. Without --codepage 1252 (or KELDRA_CODEPAGE=1252) Keldra writes UTF-8, which holds every "
    "character.";
// A card whose record is larger than an encrypted category's records can be
// (its name and the largest record's bytes).
inline constexpr const char* kCardTooLargeToSeal =
    "The card \"%s\" is too large for a card of an encrypted category (%u bytes at most).\n"
    "Nothing was written. Shorten its texts, or keep it in a category that is not encrypted.";
inline constexpr const char* kExportHeader = "Wallet version 1.0 Export file\r\n\r\n";
inline constexpr const char* kCategoryLabel = "Category : ";

inline constexpr const char* kNoMatches = QT_TRANSLATE_NOOP("Messages", "No matches found!");

// The exit code of the quit requests the document makes.
inline constexpr int kQuitExitCode = -1;

} // namespace DocumentTexts
