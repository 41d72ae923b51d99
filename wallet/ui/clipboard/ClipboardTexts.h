// The texts of moving and copying nodes and of copying a card's field.
#pragma once

#include <QtGlobal>

namespace ClipboardTexts {
// Resource string 65027; "operation fail!" kept as the original wrote it.
inline constexpr const char* kOperationFailed = QT_TRANSLATE_NOOP("Messages", "Clipboard operation fail!");
// The drag format of a node; valid inside this program only.
inline constexpr const char* kNodeFormat = "KeldraNode";
// What tells clipboard managers and history tools not to keep a copied value.
inline constexpr const char* kPasswordHintFormat = "x-kde-passwordManagerHint";
inline constexpr const char* kSecretHint = "secret";
// With the field's label.
inline constexpr const char* kCopyField = QT_TRANSLATE_NOOP("ClipboardTexts", "Copy %1");
// The status bar while a copied value waits for its clearing, and after it.
inline constexpr const char* kCopiedCountdown =
    QT_TRANSLATE_NOOP("ClipboardTexts", "%1 copied to the clipboard, cleared in %2 s");
inline constexpr const char* kCleared = QT_TRANSLATE_NOOP("ClipboardTexts", "Clipboard cleared");
} // namespace ClipboardTexts
