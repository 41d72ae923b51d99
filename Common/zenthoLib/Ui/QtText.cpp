/*
 * Converts text between CString and QString, reading CString's bytes as UTF-8.
 */
#include "QtText.h"

QString toQString(const CString& text)
{
    return QString::fromUtf8(text.view().data(), static_cast<qsizetype>(text.view().size()));
}

CString fromQString(const QString& text) { return CString(text.toStdString()); }
