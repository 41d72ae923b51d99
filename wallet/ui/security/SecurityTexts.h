// The texts of the wallet's security: the Security dialog, the question
// before a wallet goes back to the classic format and the hint a classic
// wallet with sealed categories, or without a password, shows; the page a
// locked wallet shows in place of its panes.
#pragma once

#include <QtGlobal>

namespace SecurityTexts {
// QT_TRANSLATE_NOOP returns each literal unchanged and only marks it for the translation tools
// under the given context. The code looks these texts up with the same context string, as in
// uiText("SecurityTexts", ...).
inline constexpr const char* kTitle = QT_TRANSLATE_NOOP("SecurityTexts", "Security");
// The dialog picks kKeptClassic or kKeptStrong by the wallet's current format.
inline constexpr const char* kKeptClassic =
    QT_TRANSLATE_NOOP("SecurityTexts", "This wallet is kept in the classic format.");
inline constexpr const char* kKeptStrong =
    QT_TRANSLATE_NOOP("SecurityTexts", "This wallet is kept in the strong format.");
// kClassic and kStrong label the dialog's two radio buttons; each Details text is shown indented
// under its button.
inline constexpr const char* kClassic =
    QT_TRANSLATE_NOOP("SecurityTexts", "Classic: the format of the Windows program");
// The 40-bit key is stated here, in kToClassicQuestion and in kHint; a change to one of these
// texts needs the same change in the others.
inline constexpr const char* kClassicDetails = QT_TRANSLATE_NOOP(
    "SecurityTexts", "Only the cards of categories marked \"Encrypt\" are sealed, with a 40-bit key.\n"
                     "Names, notes, the tree and every other card can be read by anyone who has the file.");
inline constexpr const char* kStrong = QT_TRANSLATE_NOOP("SecurityTexts", "Strong: encrypt the whole wallet");
inline constexpr const char* kStrongDetails = QT_TRANSLATE_NOOP(
    "SecurityTexts", "Everything in the file is encrypted and authenticated under the wallet's password.\n"
                     "The Windows program cannot open it.");
// This text is marked under the "Messages" context rather than "SecurityTexts", so it must be
// looked up under "Messages" to get its translation.
inline constexpr const char* kToClassicQuestion = QT_TRANSLATE_NOOP(
    "Messages", "In the classic format anyone who has the file can read the names, the notes, the tree and every "
                "card outside sealed categories, and the sealed cards are kept with a 40-bit key.\n"
                "Write the wallet in the classic format?");
// Shown by the hint bar when a classic wallet has an encrypted category; kHintNoPassword is shown
// only when it has none and no password.
inline constexpr const char* kHint =
    QT_TRANSLATE_NOOP("SecurityTexts", "Only the sealed categories of this wallet are encrypted, with a 40-bit key. "
                                       "The strong format encrypts the whole wallet.");
inline constexpr const char* kHintNoPassword = QT_TRANSLATE_NOOP(
    "SecurityTexts", "This wallet has no password: anyone who has the file can read everything in it. "
                     "The strong format encrypts the whole wallet under a password.");
// The trailing "..." follows the usual convention for a button that opens a dialog.
inline constexpr const char* kHintButton = QT_TRANSLATE_NOOP("SecurityTexts", "Security...");
inline constexpr const char* kHintDismiss = QT_TRANSLATE_NOOP("SecurityTexts", "Do not show this again");
inline constexpr const char* kLockedTitle = QT_TRANSLATE_NOOP("SecurityTexts", "This wallet is locked");
inline constexpr const char* kLockedDetails =
    QT_TRANSLATE_NOOP("SecurityTexts", "The whole wallet is encrypted. Give its password to see it again.");
inline constexpr const char* kLockedKeeping =
    QT_TRANSLATE_NOOP("SecurityTexts", "What you had open is kept as it was and comes back with the password.");
inline constexpr const char* kUnlockButton = QT_TRANSLATE_NOOP("SecurityTexts", "Unlock...");
inline constexpr const char* kUnlockName = QT_TRANSLATE_NOOP("SecurityTexts", "Unlock");
} // namespace SecurityTexts
