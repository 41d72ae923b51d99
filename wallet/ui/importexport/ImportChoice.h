// The first half of every import in the windows: the file the person
// chooses, its format (asked for when the content does not tell it for
// certain) and every entry read and checked, before any wallet changes.
#pragma once

#include "interchange/ImportFile.h"

#include <QString>

#include <optional>

class IImportExportDialogs;
class IUserInterface;

struct ImportChoice {
    Interchange::ImportFile file;
    Interchange::Format format;
};

// None when the person cancels, or after telling why the file cannot be read.
std::optional<ImportChoice> chooseImport(IImportExportDialogs& dialogs, IUserInterface& ui);
