/*
 * Implements the about box as a fixed dialog whose picture and version are painted directly, while
 * the link and the notice are child labels built on first show. The labels ignore the mouse, so
 * presses reach the dialog, which tests them against the link rectangle; keys on the focused link
 * label arrive through the dialog's event filter. Both paths mark the link visited, recolour it
 * and open it. The dialog draws the link's focus frame itself and repaints that rectangle whenever
 * the label gains or loses focus.
 */
#include "AppAboutDlg.h"

#include "ColorRef.h"
#include "DibDrawing.h"
#include "FontSetup.h"
#include "UrlOpener.h"
#include "UiTrace.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Rectangles given by their edges, as the box was laid out.
QRect edges(int left, int top, int right, int bottom)
{
    // QRect's two-point form takes inclusive corners, so one is taken off right and bottom:
    // edges(3, 175, 235, 200) is 232 wide and 25 high.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

const QRect kLinkRect = edges(3, 175, 235, 200);
const QRect kNoticeRect = edges(5, 196, 235, 240);
const QRect kVersionRect = edges(182, 117, 230, 137);

} // namespace

CAppAboutDlg::CAppAboutDlg(const QImage& background, const QString& linkText, const QString& versionText, QWidget* parent)
    : QDialog(parent), m_background(background), m_linkText(linkText), m_versionText(versionText)
{
    setFixedSize(kWidth, kHeight);
    setWindowTitle(tr("About Keldra"));
}

void CAppAboutDlg::showEvent(QShowEvent* event)
{
    // Building here rather than in the constructor lets a derived box's InitFonts override take
    // effect, and happens only on the first show.
    if (!m_linkLabel)
        initDialog();
    QDialog::showEvent(event);
}

QString CAppAboutDlg::noticeText() { return tr("Your cards and passwords,\nkept in one sealed wallet."); }

void CAppAboutDlg::InitFonts()
{
    linkFont = windowsFont("Areal", 16, 400, false, true);
    textFont = windowsFont("Areal", 13, 300);
}

void CAppAboutDlg::initDialog()
{
    InitFonts();

    m_linkLabel = new QLabel(m_linkText, this);
    m_linkLabel->setObjectName(QStringLiteral("id%1").arg(kLinkLabelId));
    m_linkLabel->setFont(linkFont);
    m_linkLabel->setAlignment(Qt::AlignCenter);
    m_linkRect = kLinkRect;
    m_linkLabel->setGeometry(m_linkRect);
    m_linkLabel->show();

    m_textLabel = new QLabel(noticeText(), this);
    m_textLabel->setObjectName(QStringLiteral("id%1").arg(kTextLabelId));
    m_textLabel->setFont(textFont);
    m_textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_textLabel->setGeometry(kNoticeRect);
    m_textLabel->show();

    // Mouse-transparent so presses over the labels reach mousePressEvent, which tests the link
    // rectangle.
    for (QLabel* label : {m_linkLabel, m_textLabel}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAutoFillBackground(false);
    }
    // The link is reached with Tab and opened with Return or Space, as a
    // click opens it; the box draws its focus frame.
    m_linkLabel->setFocusPolicy(Qt::TabFocus);
    m_linkLabel->setAccessibleName(m_linkText);
    m_linkLabel->setAccessibleDescription(tr("Opens in the browser"));
    m_linkLabel->installEventFilter(this);
    // Starts in the unvisited colour, as m_visited is still false.
    colourLink();
    QPalette textPalette = m_textLabel->palette();
    textPalette.setColor(QPalette::WindowText, Qt::black);
    m_textLabel->setPalette(textPalette);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("id1"));
    ok->setGeometry(90, 227, 60, 20);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->show();
    // Return closes the box as it opens; Tab goes on to the link.
    setTabOrder(ok, m_linkLabel);
    // With focus starting on OK, no focus frame is drawn until Tab reaches the link.
    ok->setFocus();
}

void CAppAboutDlg::colourLink()
{
    QPalette palette = m_linkLabel->palette();
    palette.setColor(QPalette::WindowText, toQColor(m_visited ? kVisitedLinkColor : kLinkColor));
    m_linkLabel->setPalette(palette);
}

void CAppAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A null picture leaves the background unpainted; the version and focus frame are still drawn.
    if (!m_background.isNull())
        DrawAsDib(painter, m_background, QRect(QPoint(0, 0), m_background.size()));
    painter.setFont(textFont);
    painter.setPen(Qt::black);
    painter.drawText(kVersionRect, Qt::AlignRight | Qt::AlignVCenter, m_versionText);
    if (m_linkLabel && m_linkLabel->hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        // The frame sits one pixel inside the link rectangle.
        frame.rect = m_linkRect.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void CAppAboutDlg::mousePressEvent(QMouseEvent* event)
{
    m_visited = true;
    colourLink();
    // The link opens only for a left press inside its rectangle.
    if (event->button() == Qt::LeftButton && m_linkRect.contains(event->position().toPoint()))
        openLink();
    QDialog::mousePressEvent(event);
}

bool CAppAboutDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_linkLabel) {
        // The dialog paints the frame, so only the link rectangle needs repainting when focus
        // changes.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update(m_linkRect);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                m_visited = true;
                colourLink();
                openLink();
                // Returning true consumes the key, so neither the label nor the dialog sees it and
                // Return does not also press the default OK button.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CAppAboutDlg::openLink()
{
    // fromUserInput turns text such as a bare host name into a URL; a failure is only traced, with
    // no message shown.
    if (!openUrl(QUrl::fromUserInput(m_linkText)))
        traceFailure("ShellExecute %s fails!!", m_linkText.toLocal8Bit().constData());
}
