/*
 * Presents a card display to screen readers through a factory that install registers once with
 * QAccessible. The pane's children are the numbered lines first, one per current display row,
 * followed by the widget's own children shifted past them. A line interface is made on its first
 * request in child, registered with QAccessible, cached by index in m_lines and deleted with the
 * pane. Each line keeps only its index and a guarded pointer to the display, and it reads its row
 * afresh on every call, so it turns invalid when the display goes away or has fewer rows.
 */
#include "CardDisplayAccessible.h"

#include "ShowCardDialog.h"
#include "cards/FieldCard.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QPointer>

namespace {

// One line of the display, found again by its number each time it is asked:
// the display lays its lines out anew whenever it paints.
class CDisplayLineAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CDisplayLineAccessible(CCardDisplayAccessible& parent, int index) : m_parent(parent), m_display(parent.display()), m_index(index) {}

    // A cached line outlives row changes: index 5 is invalid while the display has 4 rows, and it
    // is valid again once the display has 6.
    bool isValid() const override { return m_display && m_index < static_cast<int>(m_display->rows().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent.window(); }
    QAccessibleInterface* parent() const override { return &m_parent; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const DisplayRow& row = line();
        // The hidden-value text stands in only when the row is a hidden value, the display is not
        // showing hidden values and the row carries no value text.
        const QString value = row.role == DisplayRow::HiddenValue && !m_display->showsHidden() && row.value.isEmpty()
                                  ? QString::fromLatin1(CCardDisplayAccessible::kHiddenValue)
                                  : row.value;
        switch (t) {
        case QAccessible::Name:
            if (row.label.isEmpty())
                return value;
            // A switch reads as its caption alone; other rows read as the label, a colon and the
            // value, so a label Lock with the value L1 gives "Lock: L1".
            return row.role == DisplayRow::Switch ? row.label : row.label + QStringLiteral(": ") + value;
        case QAccessible::Value:
            return value;
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = line().rect;
        // The row rectangle is in display coordinates, while QAccessible wants screen coordinates.
        return QRect(m_display->mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::Role role() const override
    {
        if (!isValid())
            return QAccessible::NoRole;
        switch (line().role) {
        case DisplayRow::Switch:
            return QAccessible::Button;
        case DisplayRow::Link:
            return QAccessible::Link;
        default:
            return QAccessible::StaticText;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        if (line().role == DisplayRow::Switch) {
            state.readOnly = false;
            state.focusable = true;
            // This matches focusChild, which names the first switch row whenever the display has
            // focus.
            state.focused = m_display->hasFocus();
            state.checkable = true;
            state.checked = m_display->showsHidden();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The role is checked on each call, so a line gains or loses its press action as the rows
        // are laid out anew.
        if (type == QAccessible::ActionInterface && isValid() && line().role == DisplayRow::Switch)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            m_display->toggleHidden();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    // Callers check isValid first, because the index is not checked here.
    const DisplayRow& line() const { return m_display->rows()[static_cast<std::size_t>(m_index)]; }

    CCardDisplayAccessible& m_parent;
    QPointer<CShowCardDialog> m_display;
    int m_index;
};

// QAccessible asks each installed factory in turn, and returning null lets it go on for any object
// that is not a card display.
QAccessibleInterface* displayInterface(const QString&, QObject* object)
{
    auto* display = qobject_cast<CShowCardDialog*>(object);
    return display ? new CCardDisplayAccessible(display) : nullptr;
}

} // namespace

CCardDisplayAccessible::CCardDisplayAccessible(CShowCardDialog* display) : QAccessibleWidget(display, QAccessible::Pane) {}

CCardDisplayAccessible::~CCardDisplayAccessible()
{
    for (const auto& [index, id] : m_lines)
        QAccessible::deleteAccessibleInterface(id);
}

void CCardDisplayAccessible::install()
{
    // The static's initializer runs only once, so repeated calls never register the factory twice;
    // the comma makes the expression yield true.
    static const bool installed = (QAccessible::installFactory(&displayInterface), true);
    Q_UNUSED(installed);
}

CShowCardDialog* CCardDisplayAccessible::display() const { return static_cast<CShowCardDialog*>(widget()); }

int CCardDisplayAccessible::lineCount() const { return static_cast<int>(display()->rows().size()); }

QString CCardDisplayAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return toQString(display()->card().getName());
    if (t == QAccessible::Description)
        return uiText("CardKind", display()->card().getKind().displayName);
    return QAccessibleWidget::text(t);
}

int CCardDisplayAccessible::childCount() const { return lineCount() + QAccessibleWidget::childCount(); }

QAccessibleInterface* CCardDisplayAccessible::child(int index) const
{
    if (index < 0)
        return nullptr;
    // With 4 lines, index 5 is the widget's own child 1.
    if (index >= lineCount())
        return QAccessibleWidget::child(index - lineCount());
    // The same index always gives back the same registered interface, so a screen reader sees one
    // stable object per line.
    auto found = m_lines.find(index);
    if (found == m_lines.end())
        found = m_lines.emplace(index, QAccessible::registerAccessibleInterface(
                                           new CDisplayLineAccessible(const_cast<CCardDisplayAccessible&>(*this), index)))
                    .first;
    return QAccessible::accessibleInterface(found->second);
}

int CCardDisplayAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The cached lines are searched first; one whose index is past the current rows reports -1,
    // because it is no longer a child.
    for (const auto& [index, id] : m_lines)
        if (QAccessible::accessibleInterface(id) == child)
            return index < lineCount() ? index : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // A widget child's own index is moved past the lines, so with 4 lines widget child 0 becomes
    // child 4.
    return widgetIndex < 0 ? -1 : lineCount() + widgetIndex;
}

QAccessibleInterface* CCardDisplayAccessible::focusChild() const
{
    if (!display()->hasFocus())
        return nullptr;
    const auto& lines = display()->rows();
    // Focus goes to the first switch row; without one, no child is focused even while the display
    // has focus.
    const auto toggle = std::ranges::find(lines, DisplayRow::Switch, &DisplayRow::role);
    return toggle == lines.end() ? nullptr : child(static_cast<int>(toggle - lines.begin()));
}
