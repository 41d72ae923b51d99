// The card editor's messages and fixed captions.
#pragma once

#include <QtGlobal>

namespace EditorTexts {

// 65015.
inline constexpr const char* kEmptyCardName = QT_TRANSLATE_NOOP("Messages", "Card name can not be empty string");

// QT_TRANSLATE_NOOP only marks each text for the translation tools, and the text is translated
// where it is used. These texts sit in the context "EditorTexts", while the empty-name message
// above sits in "Messages".
inline constexpr const char* kCreateCaption = QT_TRANSLATE_NOOP("EditorTexts", "Create New Card");
// With the card's name.
inline constexpr const char* kEditCaption = QT_TRANSLATE_NOOP("EditorTexts", "Edit %1");
inline constexpr const char* kSelectCardCaption = QT_TRANSLATE_NOOP("EditorTexts", "Select Card");

// Written as pairs of a caption and its patterns, with bars between them and two bars at the end.
inline constexpr const char* kPictureFilter =
    QT_TRANSLATE_NOOP("EditorTexts", "Graphic files|*.bmp;*.jpg;*.gif|All files(*.*)|*.*||");
inline constexpr const char* kSoundFilter = QT_TRANSLATE_NOOP("EditorTexts", "Wave files (*.wav)|*.wav|");

} // namespace EditorTexts
