// Tools > Health Report...: the sealed categories are opened first with the
// wallet's password (refused, they stay out of the report), then the report
// window runs its checks through the engine the tool's analyze uses; the
// card its window closes on is selected and shown.
#pragma once

#include "frame/ICommandTarget.h"

#include <functional>
#include <optional>
#include <string>

class CHealthReportDlg;
class IWalletFrame;
struct HealthReport;
struct HealthRequest;
struct UiServices;

class CHealthCommands : public ICommandTarget {
public:
    // Runs the window modally and gives its result code.
    using DialogRunner = std::function<int(CHealthReportDlg&)>;

    CHealthCommands(UiServices& services, IWalletFrame& frame);

    bool runCommand(int id) override;
    std::optional<bool> commandEnabled(int id) override;

    // Replaces the modal run of the window (a test works the window itself).
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

private:
    std::optional<HealthReport> runCheck(const HealthRequest& request, std::string& error);

    UiServices& m_services;
    IWalletFrame& m_frame;
    DialogRunner m_runDialog;
};
