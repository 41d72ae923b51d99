// The texts a window cuts: its visible labels and buttons narrower than
// their text needs (a translation longer than the room the layout gives it).
// Labels that wrap take their lines, and buttons that show an icon alone
// name it for screen readers only: both are left out. The texts come as one
// line each, for a test's message.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <string>

inline std::string clippedTexts(QWidget& window)
{
    QStringList clipped;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window))
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap())
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            const auto* tool = qobject_cast<QToolButton*>(button);
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
                text = button->text();
        }
        if (!text.isEmpty() && child->width() < child->minimumSizeHint().width())
            clipped << text;
    }
    return clipped.join(u'\n').toStdString();
}
