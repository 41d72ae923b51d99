// The findings of a health report as a tree: one row for each kind that has
// findings ("Weak passwords (2)"), and under it a row for each finding with
// the card's path and the reason.
#pragma once

#include "health/HealthReport.h"

#include <QAbstractItemModel>

#include <array>
#include <functional>
#include <vector>

class HealthReportModel : public QAbstractItemModel {
public:
    enum Column { CardColumn, ReasonColumn, ColumnCount };

    explicit HealthReportModel(QObject* parent = nullptr);

    void setReport(HealthReport report);
    void clear();
    // Drops the findings of the cards `gone` names (cards about to leave the
    // tree); false when there were none.
    bool dropFindings(const std::function<bool(const CCard&)>& gone);
    const HealthReport& report() const { return m_report; }
    // The finding of a row, or null for a kind's row.
    const HealthFinding* findingAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Group {
        HealthKind kind;
        std::vector<const HealthFinding*> findings;
    };

    HealthReport m_report;
    std::vector<Group> m_groups;
};

// A card's place for a person: the names from the top category down, " / " between them.
QString cardPlace(const CCard& card);
