// Dates and times as the session's locale writes them (LC_TIME, through
// QLocale's default), with the year in full. Without a locale (LANG=C) a date
// is written yyyy-mm-dd and a moment as the Windows program showed it,
// "07.03.2024 09:05". Only the display changes: what is stored stays as it is.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

QString localDateText(const QDate& date);
QString localDateTimeText(const QDateTime& moment);
