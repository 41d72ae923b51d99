// The dates the window writes itself follow the session's locale, with the
// year in full; without a locale they keep the program's own forms.
#include "zenthoLib/Ui/LocalDates.h"
#include "support/DefaultLocale.h"

#include <gtest/gtest.h>

TEST(LocalDates, EachLocaleWritesTheDateAndTheMomentItsOwnWayWithTheFullYear)
{
    const QDateTime moment(QDate(2024, 3, 7), QTime(21, 5));
    const struct {
        const char* locale;
        const char* date;
        const char* moment;
    } cases[] = {
        {"C", "2024-03-07", "07.03.2024 21:05"},     {"en_US", "3/7/2024", "3/7/2024 9:05 PM"},
        {"de_DE", "07.03.2024", "07.03.2024 21:05"}, {"fr_FR", "07/03/2024", "07/03/2024 21:05"},
        {"pt_BR", "07/03/2024", "07/03/2024 21:05"}, {"ru_RU", "07.03.2024", "07.03.2024 21:05"},
    };
    for (const auto& c : cases) {
        DefaultLocale session{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(localDateText(moment.date()), QString::fromUtf8(c.date)) << c.locale;
        EXPECT_EQ(localDateTimeText(moment), QString::fromUtf8(c.moment)) << c.locale;
    }
}
