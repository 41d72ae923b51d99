/*
 * A line edit for a floating-point number: typed characters are limited to digits, '.', '+' and,
 * when allowed, '-', and Validate parses the whole text, stores it and checks the bounds. Leaving
 * the field validates it and takes the focus back when the text is invalid.
 */
#include "FloatEdit.h"

#include "UiText.h"
#include "UiTrace.h"
#include "zenthoLib/Base/FloatConvert.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>

CFloatEdit::CFloatEdit(QWidget* parent) : QLineEdit(parent) {}

void CFloatEdit::SetBounds(double min, double max)
{
    m_min = min;
    m_max = max;
}

void CFloatEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Only printable text is filtered; editing and navigation keys carry none and pass through.
    const bool typed = !text.isEmpty() && text.at(0).isPrint();
    if (typed) {
        const QChar ch = text.at(0);
        const bool allowed = ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('+') || (ch == QLatin1Char('-') && m_acceptNegative);
        if (!allowed)
            return;
    }
    QLineEdit::keyPressEvent(event);
}

bool CFloatEdit::Validate()
{
    float value = 0;
    // Any parse result other than CE_END_OF_TEXT fails without a message.
    if (_ttof(text().toLatin1().constData(), value) != CE_END_OF_TEXT)
        return false;
    m_value = value;
    if (!m_checkBounds)
        return true;
    if (m_value > m_max) {
        tell(QT_TRANSLATE_NOOP("CFloatEdit", "The number must be smaller than %f"), m_max);
        return false;
    }
    if (m_value < m_min) {
        tell(QT_TRANSLATE_NOOP("CFloatEdit", "The number must be greater than %f"), m_min);
        return false;
    }
    return true;
}

void CFloatEdit::tell(const char* format, double bound)
{
    if (m_silent)
        return;
    QString message = uiText("CFloatEdit", format);
    // The %f in the translated text becomes "%" plus m_precision plus "f" before asprintf formats
    // the bound into it.
    message.replace(QLatin1String("%f"), QStringLiteral("%") + m_precision + QStringLiteral("f"));
    message = QString::asprintf(message.toLatin1().constData(), bound);
    if (m_messageSink)
        m_messageSink(message);
    else
        QMessageBox::warning(this, QString(), message);
}

void CFloatEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_validateOnKillFocus)
        return;
    const QWidget* next = QApplication::focusWidget();
    // Moving focus to the control named id2 skips validation.
    if (next && next->objectName() == QLatin1String("id2"))
        return;
    if (!Validate()) {
        // The original's trace line, doubled blank and all.
        traceFailure("Kill focus  not valid : %s", text().toLatin1().constData());
        // Focus is pulled back so an invalid number cannot be left behind.
        setFocus();
    }
}
