// Answers the import's and the export's dialogs from a script; nothing set is Cancel.
#pragma once

#include "importexport/ImportExportDialogs.h"

#include <QString>

#include <optional>
#include <vector>

// Records what each dialog was given, so tests can check whether and with what it was asked.
// chooseImportFormat keeps every candidate list it is offered, and summaries are kept in the order
// shown.
class ScriptedImportExportDialogs : public IImportExportDialogs {
public:
    QString importFile;
    std::optional<Interchange::Format> formatAnswer;
    std::optional<ExportChoice> exportAnswer;
    std::vector<std::vector<Interchange::Format>> formatsOffered;
    std::vector<QString> summaries;

    // Returned as set, so an empty path is what the import gets when no file is scripted.
    QString chooseImportFile() override { return importFile; }
    std::optional<Interchange::Format> chooseImportFormat(const QString&, const std::vector<Interchange::Format>& candidates, bool) override
    {
        formatsOffered.push_back(candidates);
        return formatAnswer;
    }
    std::optional<ExportChoice> chooseExportFile() override { return exportAnswer; }
    void showImportSummary(const QString& summary) override { summaries.push_back(summary); }
};
