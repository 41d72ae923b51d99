// The texts the category tree, the card list and the card view show.
#pragma once

#include <QtGlobal>

namespace ViewTexts {
// Resource string 65026.
inline constexpr const char* kDecryptError = QT_TRANSLATE_NOOP("Messages", "Error while decrypting cards!");
inline constexpr const char* kUpdateCardError = QT_TRANSLATE_NOOP("Messages", "Can't update item in storage!");
// The item that gives a closed encrypted category its expand button.
inline constexpr const char* kPlaceholder = "Dummy";
inline constexpr const char* kUpRow = QT_TRANSLATE_NOOP("ViewTexts", "Up");
inline constexpr const char* kNameColumn = QT_TRANSLATE_NOOP("ViewTexts", "Name");
inline constexpr const char* kTypeColumn = QT_TRANSLATE_NOOP("ViewTexts", "Type");
inline constexpr const char* kModifiedColumn = QT_TRANSLATE_NOOP("ViewTexts", "Modified");
} // namespace ViewTexts
