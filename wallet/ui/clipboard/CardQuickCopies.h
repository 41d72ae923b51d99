// The values of a card that a shortcut reaches without a menu: its secret
// (password, PIN or combination), its user name or the number that names
// the account, and the address it opens.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class CCard;

struct QuickCopy {
    // The field's label, for the status text ("Password").
    QString label;
    QString value;
};

std::optional<QuickCopy> cardSecret(const CCard& card);
std::optional<QuickCopy> cardUserName(const CCard& card);
// The web or mail address of the card; none when it has none or its text is
// no address (an access info that holds a telephone number).
std::optional<QUrl> cardAddress(const CCard& card);
