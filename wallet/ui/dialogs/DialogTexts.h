// The messages, captions and labels of the program's own dialogs.
#pragma once

namespace DialogTexts {

// The password dialog.
inline constexpr const char* kPasswordCaption = "Enter password";
inline constexpr const char* kSameAsOld = "New password is same as old password!";
inline constexpr const char* kConfirmMismatch = "New password and confirm password don't match!";
// Offered by the password dialog and by the New command's file dialog.
inline constexpr const char* kStrongFormatChoice =
    "Strong format (recommended): the whole wallet encrypted\nUnchecked: the classic format the Windows program reads";

// The Options dialog.
inline constexpr const char* kOptionsCaption = "Options";
inline constexpr const char* kFieldEmpty = "Field cannot be empty";
inline constexpr const char* kFieldZero = "Field cannot be 0";
inline constexpr const char* kSecretServiceSwitch = "Keep the desktop's passwords (Secret Service)";

// The category dialog; 65016.
inline constexpr const char* kCreateCategoryCaption = "Create category";
inline constexpr const char* kEditCategoryCaption = "Edit category";
inline constexpr const char* kEmptyCategoryName = "Category name can not be empty string";

// The prompt when the last wallet is gone.
inline constexpr const char* kOpenFileCaption = "Open File";
// Kept as the original wrote it ("Does not Exist !"), like every message the person sees.
inline constexpr const char* kLastFileMissing = "Last Opened File Does not Exist !";

// The New command.
inline constexpr const char* kWalletFilter = "Keldra files (*.wal)|*.wal|";
// Kept as the original wrote it ("File Exist."), like every message the person sees.
inline constexpr const char* kOverwriteQuestion = "File Exist. Overwrite?";

} // namespace DialogTexts
