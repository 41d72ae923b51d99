// The texts the person sees, in the session's language: a text kept in a
// table (marked there with QT_TRANSLATE_NOOP) or handed up by the engine is
// looked up here by its context and its English text. Without a translation
// the English text comes back unchanged.
#pragma once

#include "platform/CString.h"

#include <QString>

#include <string>

QString uiText(const char* context, const char* english);
QString uiText(const char* context, const CString& english);
// The same as UTF-8, for the engine's texts that ask the window (a TextLookup).
std::string uiTextUtf8(const char* context, const char* english);
// A text that counts something: `%n` in it becomes `count`, in the
// language's plural form for that count.
QString uiText(const char* context, const char* english, int count);
// A message made of a format (context "Messages") and the values for its
// %1, %2, %3, in the person's language, in the form the user interface takes.
CString uiMessage(const char* format, const CString& first);
CString uiMessage(const char* format, const CString& first, const CString& second);
