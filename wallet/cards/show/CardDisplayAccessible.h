// What a screen reader finds in a card display: the display is a pane named
// after the card, and each line it shows is a child of its own, before the
// notes box. A line reads as its label with its value; a hidden value reads
// as "hidden" until the switch shows it, and the switch is a button that
// shows or hides it.
#pragma once

#include <QAccessibleWidget>

#include <map>

class CShowCardDialog;

class CCardDisplayAccessible : public QAccessibleWidget {
public:
    // What a hidden value reads as while it is hidden.
    static constexpr const char* kHiddenValue = "hidden";

    explicit CCardDisplayAccessible(CShowCardDialog* display);
    ~CCardDisplayAccessible() override;

    // Makes QAccessible give this interface for every card display.
    static void install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    CShowCardDialog* display() const;

private:
    int lineCount() const;

    // The interfaces of the lines by their number, kept for as long as the display.
    mutable std::map<int, QAccessible::Id> m_lines;
};
