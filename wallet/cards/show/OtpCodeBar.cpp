/*
 * Shows a card's time-based one-time code as a small bar. showCard reads the card's code line once
 * and keeps either its parameters or the text of its problem. tick recomputes the grouped code and
 * the seconds left from the clock, and a one-second timer runs it only while parameters are held.
 * paintEvent draws the frame and caption, then either the problem or the code with a ring that
 * empties as the seconds run out.
 */
#include "OtpCodeBar.h"

#include "model/Card.h"
#include "otp/CardOtp.h"
#include "otp/OtpCode.h"

#include <QDateTime>
#include <QFontDatabase>
#include <QPainter>

namespace {

// Preferred size in pixels; the dial is a 30-pixel circle 10 pixels in from the right, centred in
// height.
constexpr int kHeight = 46;
constexpr int kWidth = 210;
constexpr int kDial = 30;
// The box takes the colours of the palette, light or dark; the dial keeps
// its blue, and its red for the last seconds, lighter on a dark box.
const QColor kDialColour(0x2F, 0x6F, 0xD0);
const QColor kRunningOut(0xC8, 0x3C, 0x2C);
// The countdown turns red for the last seconds of a code.
constexpr int kLastSeconds = 5;

// "287082" as "287 082", "94287082" as "9428 7082".
QString grouped(const std::string& code)
{
    const QString digits = QString::fromStdString(code);
    // The split falls at half the length, so an odd count puts the extra digit in the second
    // group: "12345" becomes "12 345".
    return digits.left(digits.size() / 2) + QLatin1Char(' ') + digits.mid(digits.size() / 2);
}

} // namespace

COtpCodeBar::COtpCodeBar(QWidget* parent) : QWidget(parent), m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
    setObjectName(QStringLiteral("oneTimeCode"));
    setAccessibleName(QStringLiteral("One-time code"));
    // Ticks once a second; showCard starts the timer only when the code line could be read.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &COtpCodeBar::tick);
    hide();
}

COtpCodeBar::~COtpCodeBar() = default;

void COtpCodeBar::setClock(std::function<std::int64_t()> clock)
{
    m_clock = std::move(clock);
    // Recomputes at once, so the code and seconds follow the new clock without waiting for the
    // timer.
    tick();
}

void COtpCodeBar::showCard(const CCard* card)
{
    // State from the previous card is dropped, so a card without a line shows neither its code nor
    // its problem.
    m_parameters.reset();
    m_problem.clear();
    const std::optional<OtpReading> reading = card ? readCardOtp(*card) : std::nullopt;
    // A line that cannot be read still counts, so the bar shows and displays the problem.
    m_hasLine = reading.has_value();
    if (reading && reading->parameters)
        m_parameters = reading->parameters;
    else if (reading)
        m_problem = QString::fromStdString(reading->error);
    // Runs before the timer starts, so the code appears at once; without parameters it leaves the
    // code empty and the seconds at 0.
    tick();
    if (m_parameters)
        m_timer.start();
    else
        m_timer.stop();
    setVisible(m_hasLine);
}

void COtpCodeBar::tick()
{
    m_code.clear();
    m_secondsLeft = 0;
    if (m_parameters) {
        const std::int64_t now = m_clock();
        if (const std::optional<std::string> code = totpCode(*m_parameters, now))
            m_code = grouped(*code);
        // The seconds are computed even when no code came back, which leaves the code empty.
        m_secondsLeft = totpSecondsLeft(*m_parameters, now);
    }
    // Example: "287 082, 12 seconds left"; a problem replaces the whole description.
    setAccessibleDescription(m_problem.isEmpty() ? QStringLiteral("%1, %2 seconds left").arg(m_code).arg(m_secondsLeft) : m_problem);
    update();
}

QSize COtpCodeBar::sizeHint() const { return {kWidth, kHeight}; }

void COtpCodeBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor background = palette().color(QPalette::Base);
    // Lightness runs from 0 to 255, so below 128 the palette counts as dark and the red and blue
    // are lightened.
    const bool dark = background.lightness() < 128;
    const QColor runningOut = dark ? kRunningOut.lighter(150) : kRunningOut;
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(background);
    painter.drawRoundedRect(frame, 6, 6);

    QFont caption = font();
    caption.setPixelSize(11);
    painter.setFont(caption);
    painter.setPen(palette().color(QPalette::Text));
    // The text area leaves 10 pixels on the left, 4 above and below, and the dial's width plus 16
    // on the right.
    const QRect text = rect().adjusted(10, 4, -(kDial + 16), -4);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("One-time code"));
    if (!m_problem.isEmpty()) {
        painter.setPen(runningOut);
        // The problem starts 14 pixels below the caption and extends over the dial's place, since
        // no dial is drawn after it.
        painter.drawText(text.adjusted(0, 14, kDial + 10, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_problem);
        return;
    }
    QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    digits.setPixelSize(20);
    digits.setBold(true);
    painter.setFont(digits);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignBottom, m_code);

    // The countdown: the part of the period that is left, and the seconds in its middle.
    const int period = m_parameters ? m_parameters->period : 30;
    const QRectF dial(width() - kDial - 10, (height() - kDial) / 2.0, kDial, kDial);
    const QColor colour = m_secondsLeft <= kLastSeconds ? runningOut : dark ? kDialColour.lighter(150) : kDialColour;
    painter.setPen(Qt::NoPen);
    // The full circle in a faint shade of the colour is the track the pie is drawn over.
    painter.setBrush(dark ? colour.darker(250) : colour.lighter(170));
    painter.drawEllipse(dial);
    painter.setBrush(colour);
    // Qt angles are in sixteenths of a degree: the pie starts at the top and turns
    // counter-clockwise in proportion to the seconds left. Example: 15 of 30 seconds gives 360 ×
    // 16 × 15 / 30 = 2880, half the circle.
    painter.drawPie(dial, 90 * 16, 360 * 16 * m_secondsLeft / period);
    painter.setBrush(background);
    // A disc in the background colour, 6 pixels in, turns the pie into a ring and clears a place
    // for the number.
    painter.drawEllipse(dial.adjusted(6, 6, -6, -6));
    caption.setBold(true);
    painter.setFont(caption);
    painter.setPen(colour);
    painter.drawText(dial, Qt::AlignCenter, QString::number(m_secondsLeft));
}
