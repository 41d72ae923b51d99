/*
 * Looks up the texts the person sees through QCoreApplication::translate, by context and English
 * source text, with a plural form and a UTF-8 form. uiMessage translates a format in the
 * "Messages" context and fills its %1 and %2 with CString values, converting them to QString and
 * back.
 */
#include "UiText.h"

#include "QtText.h"

#include <QCoreApplication>

QString uiText(const char* context, const char* english) { return QCoreApplication::translate(context, english); }

QString uiText(const char* context, const CString& english) { return uiText(context, english.GetString()); }

std::string uiTextUtf8(const char* context, const char* english) { return uiText(context, english).toStdString(); }

QString uiText(const char* context, const char* english, int count)
{
    return QCoreApplication::translate(context, english, nullptr, count);
}

CString uiMessage(const char* format, const CString& first)
{
    return fromQString(uiText("Messages", format).arg(toQString(first)));
}

CString uiMessage(const char* format, const CString& first, const CString& second)
{
    return fromQString(uiText("Messages", format).arg(toQString(first), toQString(second)));
}
