/*
 * Formats dates and times from the default QLocale's short formats widened to four-digit years,
 * with fixed formats under the C locale.
 */
#include "LocalDates.h"

#include <QLocale>

namespace {

// A short format that writes the year with two digits is given all four.
QString withFullYear(QString format)
{
    // Only a format without yyyy is widened: dd/MM/yy becomes dd/MM/yyyy, while d.M.yyyy is left
    // as is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

bool hasNoLocale(const QLocale& locale) { return locale.language() == QLocale::C; }

} // namespace

QString localDateText(const QDate& date)
{
    const QLocale locale;
    // The C locale reports language C, which selects the fixed ISO form.
    if (hasNoLocale(locale))
        return date.toString(Qt::ISODate);
    return locale.toString(date, withFullYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString localDateTimeText(const QDateTime& moment)
{
    const QLocale locale;
    if (hasNoLocale(locale))
        return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    return locale.toString(moment, withFullYear(locale.dateTimeFormat(QLocale::ShortFormat)));
}
