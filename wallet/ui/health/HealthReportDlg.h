// Tools > Health Report...: how far ahead dates count as expiring, an
// offline breach list, the online lookup (off unless turned on, and said
// so), and the findings grouped by kind. A double click on a finding, or Go
// to Card, closes the window on that card. A card deleted meanwhile (by the
// keyring, or with its category) leaves the findings; the window closes by
// itself when the wallet locks or its tree is loaded anew (a merge of
// another copy), since its findings name cards that then go.
#pragma once

#include "health/BreachCheckSettings.h"
#include "health/HealthReport.h"
#include "model/DocumentEvents.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CWalletDoc;
class HealthReportModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeView;

// What the person asked the check to do.
struct HealthRequest {
    int days = 60;
    // An offline list; empty for none.
    std::string breachList;
    BreachCheckSettings online;
};

class CHealthReportDlg : public QDialog, public IDocumentObserver {
    Q_OBJECT
public:
    // Runs a check; nothing, with the reason, when it cannot.
    using Checker = std::function<std::optional<HealthReport>(const HealthRequest&, std::string& error)>;

    CHealthReportDlg(CWalletDoc& document, const BreachCheckSettings& online, Checker checker, QWidget* parent = nullptr);
    ~CHealthReportDlg() override;

    // Runs the check with the options as they stand; the window runs it once as it opens.
    void check();
    HealthRequest request() const;
    // The node id of the card of the finding the window was closed on, or 0.
    std::uint32_t chosenCard() const { return m_chosen; }

    HealthReportModel& model() const { return *m_model; }
    QTreeView& list() const { return *m_list; }
    QLabel& summary() const { return *m_summary; }
    QSpinBox& days() const { return *m_days; }
    QLineEdit& breachList() const { return *m_breachList; }
    QCheckBox& online() const { return *m_online; }
    QLineEdit& address() const { return *m_address; }

    void onEvent(const DocumentEvent& event) override;
    void onLocking() override;
    void onContentsDeleting() override;

private:
    void goToFinding(const QModelIndex& index);
    // The summary, the findings opened and the first one current.
    void showFindings();
    // Closes the window as with Cancel, holding no card.
    void closeOnGoneTree();
    void chooseBreachList();
    QString summaryText(const HealthReport& report, const HealthRequest& asked) const;

    CWalletDoc& m_document;
    Checker m_checker;
    // The request of the findings shown.
    HealthRequest m_asked;
    HealthReportModel* m_model;
    QSpinBox* m_days;
    QLineEdit* m_breachList;
    QCheckBox* m_online;
    QLineEdit* m_address;
    QTreeView* m_list;
    QLabel* m_summary;
    QPushButton* m_goTo;
    std::uint32_t m_chosen = 0;
};
