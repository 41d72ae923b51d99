// The texts of moving in from other managers and out to them in the windows.
#pragma once

#include <QtGlobal>

namespace ImportExportTexts {
inline constexpr const char* kImportTitle = QT_TRANSLATE_NOOP("ImportExportTexts", "Import");
inline constexpr const char* kExportTitle = QT_TRANSLATE_NOOP("ImportExportTexts", "Export");
inline constexpr const char* kImportFilter =
    QT_TRANSLATE_NOOP("ImportExportTexts", "Exports of other password managers (*.xml *.csv *.json);;All files (*)");
// With the file's name and the question which format it is.
inline constexpr const char* kUnknownFormat =
    QT_TRANSLATE_NOOP("ImportExportTexts", "Keldra cannot tell which format this file is in:\n\"%1\"\n%2");
inline constexpr const char* kUncertainFormat =
    QT_TRANSLATE_NOOP("ImportExportTexts", "This file could be in more than one format:\n\"%1\"\n%2");
inline constexpr const char* kWhichFormat = QT_TRANSLATE_NOOP("ImportExportTexts", "Which one is it?");
inline constexpr const char* kNotEncryptedQuestion = QT_TRANSLATE_NOOP(
    "Messages", "The exported file is not encrypted: anyone who can read it can read every password in it. Continue?");
inline constexpr const char* kCannotCreateFile = QT_TRANSLATE_NOOP("Messages", "Cannot create file!");
} // namespace ImportExportTexts
