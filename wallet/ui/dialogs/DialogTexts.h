// The messages, captions and labels of the program's own dialogs.
#pragma once

#include <QtGlobal>

namespace DialogTexts {

// The password dialog.
inline constexpr const char* kPasswordCaption = QT_TRANSLATE_NOOP("DialogTexts", "Enter password");
inline constexpr const char* kSameAsOld = QT_TRANSLATE_NOOP("Messages", "New password is same as old password!");
inline constexpr const char* kConfirmMismatch =
    QT_TRANSLATE_NOOP("Messages", "New password and confirm password don't match!");
// Offered by the password dialog and by the New command's file dialog.
inline constexpr const char* kStrongFormatChoice = QT_TRANSLATE_NOOP(
    "DialogTexts",
    "Strong format (recommended): the whole wallet encrypted\nUnchecked: the classic format the Windows program reads");

// The Options dialog.
inline constexpr const char* kOptionsCaption = QT_TRANSLATE_NOOP("DialogTexts", "Options");
inline constexpr const char* kFieldEmpty = QT_TRANSLATE_NOOP("Messages", "Field cannot be empty");
inline constexpr const char* kFieldZero = QT_TRANSLATE_NOOP("Messages", "Field cannot be 0");
inline constexpr const char* kSecretServiceSwitch =
    QT_TRANSLATE_NOOP("DialogTexts", "Keep the desktop's passwords (Secret Service)");

// The category dialog; 65016.
inline constexpr const char* kCreateCategoryCaption = QT_TRANSLATE_NOOP("DialogTexts", "Create category");
inline constexpr const char* kEditCategoryCaption = QT_TRANSLATE_NOOP("DialogTexts", "Edit category");
inline constexpr const char* kEmptyCategoryName =
    QT_TRANSLATE_NOOP("Messages", "Category name can not be empty string");

// The prompt when the last wallet is gone.
inline constexpr const char* kOpenFileCaption = QT_TRANSLATE_NOOP("DialogTexts", "Open File");
// Kept as the original wrote it ("Does not Exist !"), like every message the person sees.
inline constexpr const char* kLastFileMissing = QT_TRANSLATE_NOOP("DialogTexts", "Last Opened File Does not Exist !");

// The New command.
inline constexpr const char* kWalletFilter = QT_TRANSLATE_NOOP("DialogTexts", "Keldra files (*.wal)|*.wal|");
// Kept as the original wrote it ("File Exist."), like every message the person sees.
inline constexpr const char* kOverwriteQuestion = QT_TRANSLATE_NOOP("Messages", "File Exist. Overwrite?");

} // namespace DialogTexts
