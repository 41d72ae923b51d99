// Texts between the system's strings (UTF-8) and Qt's: the one conversion at the screen.
#pragma once

#include "platform/CString.h"

#include <QString>

QString toQString(const CString& text);
CString fromQString(const QString& text);
