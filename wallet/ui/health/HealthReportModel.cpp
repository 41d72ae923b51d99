/*
 * Presents a HealthReport as a two-level tree: a row for each run of findings of one kind, and
 * under it a row for each finding, with the card's place and the reason. setReport moves the
 * report in and builds groups of pointers into its findings. dropFindings rebuilds through
 * setReport, and clear empties it. Each index's internal id tells which group a finding row is in,
 * so parent and findingAt need no search.
 */
#include "health/HealthReportModel.h"

#include "health/HealthTexts.h"
#include "model/Card.h"
#include "model/Category.h"
#include "zenthoLib/Ui/LocalDates.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

namespace {

// The kinds as the report's rows name them, in the order of HealthKind.
constexpr const char* kKindTitles[kHealthKindCount] = {
    QT_TRANSLATE_NOOP("HealthReportModel", "Weak passwords"),
    QT_TRANSLATE_NOOP("HealthReportModel", "Reused passwords"),
    QT_TRANSLATE_NOOP("HealthReportModel", "Breached passwords"),
    QT_TRANSLATE_NOOP("HealthReportModel", "Expired"),
    QT_TRANSLATE_NOOP("HealthReportModel", "Expiring soon"),
    QT_TRANSLATE_NOOP("HealthReportModel", "Dates that cannot be read"),
};

// A text of the report in the person's language, its values filled in.
QString translated(const ReasonText& text, const std::vector<std::string>& values)
{
    // The format is translated with the count for plural forms, then fillFormat puts the values
    // in.
    return QString::fromStdString(fillFormat(uiText("HealthReport", text.format, text.count).toStdString(), values));
}

// A part of a reason as the person reads it: a date as their locale writes it.
QString shownPart(const ReasonText& part)
{
    // A date part carries its date in ISO form as its first value and is shown as the locale
    // writes dates.
    if (part.date)
        return localDateText(QDate::fromString(QString::fromStdString(part.values.at(0)), Qt::ISODate));
    return translated(part, part.values);
}

QString reasonOf(const HealthFinding& finding)
{
    std::vector<std::string> parts;
    // Each part is rendered first, so dates are in local form before they fill the reason's
    // placeholders.
    for (const ReasonText& part : finding.parts)
        parts.push_back(shownPart(part).toStdString());
    return translated(finding.why, parts);
}

// Rows of findings carry their group's number plus one; a group's row carries 0.
constexpr quintptr kGroupRow = 0;

} // namespace

QString cardPlace(const CCard& card)
{
    QString place = toQString(card.getName());
    // Prefixes each ancestor's name but stops before the top category, the one with no parent: a
    // card Mail in Work under the top reads "Work / Mail".
    for (const CCategory* category = card.getParent(); category && category->getParent(); category = category->getParent())
        place = toQString(category->getName()) + QStringLiteral(" / ") + place;
    return place;
}

HealthReportModel::HealthReportModel(QObject* parent) : QAbstractItemModel(parent) {}

void HealthReportModel::setReport(HealthReport report)
{
    beginResetModel();
    // The report moves in before the groups are built, so their pointers aim at the model's own
    // findings and stay valid until the next reset.
    m_report = std::move(report);
    m_groups.clear();
    for (const HealthFinding& finding : m_report.findings) {
        // A new group starts whenever the kind changes, so findings of kinds A, A, B, A make three
        // groups, not two.
        if (m_groups.empty() || m_groups.back().kind != finding.kind)
            m_groups.push_back({finding.kind, {}});
        m_groups.back().findings.push_back(&finding);
    }
    endResetModel();
}

void HealthReportModel::clear() { setReport(HealthReport()); }

bool HealthReportModel::dropFindings(const std::function<bool(const CCard&)>& gone)
{
    // Works on a copy and returns before any reset when nothing matches, so the view keeps its
    // state.
    HealthReport kept = m_report;
    if (std::erase_if(kept.findings, [&](const HealthFinding& finding) { return gone(*finding.card); }) == 0)
        return false;
    setReport(std::move(kept));
    return true;
}

const HealthFinding* HealthReportModel::findingAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.internalId() == kGroupRow)
        return nullptr;
    // A finding row's internal id is its group's row plus one, so the findings of group 2 carry id
    // 3.
    return m_groups[index.internalId() - 1].findings[static_cast<std::size_t>(index.row())];
}

QModelIndex HealthReportModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    // Top-level rows get kGroupRow; child rows store their parent's row plus one, which parent()
    // turns back into the group's index.
    return createIndex(row, column, parent.isValid() ? static_cast<quintptr>(parent.row()) + 1 : kGroupRow);
}

QModelIndex HealthReportModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() == kGroupRow)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kGroupRow);
}

int HealthReportModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_groups.size());
    // Finding rows, and columns other than the first, have no children, which keeps the tree two
    // levels deep.
    if (parent.internalId() != kGroupRow || parent.column() != 0)
        return 0;
    return static_cast<int>(m_groups[static_cast<std::size_t>(parent.row())].findings.size());
}

int HealthReportModel::columnCount(const QModelIndex&) const { return ColumnCount; }

QVariant HealthReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A finding row shows the card's place in the card column and the reason in the other; the
    // tooltip gets the same text.
    if (const HealthFinding* finding = findingAt(index))
        return index.column() == CardColumn ? cardPlace(*finding->card) : reasonOf(*finding);
    // A group row has text only in the card column: its kind's title and count, such as "Weak
    // passwords (3)".
    if (index.column() != CardColumn)
        return {};
    const Group& group = m_groups[static_cast<std::size_t>(index.row())];
    return QStringLiteral("%1 (%2)")
        .arg(uiText("HealthReportModel", kKindTitles[static_cast<int>(group.kind)]))
        .arg(group.findings.size());
}

QVariant HealthReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Any section other than the card column is titled as the reason column.
    return uiText("HealthTexts", section == CardColumn ? HealthTexts::kCardColumn : HealthTexts::kReasonColumn);
}
