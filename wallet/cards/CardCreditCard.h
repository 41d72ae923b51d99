// A credit card: the card, its maker and its PIN.
#pragma once

#include "FieldCard.h"

class CCardCreditCard : public CFieldCard {
public:
    // The fields in stored order, by the names the tool shows them under.
    static constexpr CardField kFields[] = {
        {"cardNumber"},
        {"cardProvider"},
        {"cardType"},
        {"expires"},
        {"nameOnCard"},
        {"lostCardNumber"},
        {"pin"},
        {"cardTypeIndex", FieldType::Integer},
    };
    // The card types as a card stores them; "Dinner's Club" is kept as the
    // original wrote it, since wallet files hold it.
    static constexpr const char* kCardTypes[] = {"", "American Express", "Dinner's Club", "Discover", "MasterCard", "Switch", "VISA"};

    static consteval int field(std::string_view name) { return fieldIndex(kFields, name); }
    static const CardKind kKind;

    CCardCreditCard();
    CCardCreditCard(const CString& name, const CString& notes, const CString& cardNumber, const CString& cardProvider,
                    const CString& cardType, const CString& expires, const CString& nameOnCard, const CString& lostCardNumber,
                    const CString& pin);
    CCardCreditCard* clone() override { return new CCardCreditCard(*this); }

    const CString& getCardNumber() const { return text(field("cardNumber")); }
    const CString& getCardProvider() const { return text(field("cardProvider")); }
    const CString& getCardType() const { return text(field("cardType")); }
    const CString& getExpires() const { return text(field("expires")); }
    const CString& getNameOnCard() const { return text(field("nameOnCard")); }
    const CString& getLostCardNumber() const { return text(field("lostCardNumber")); }
    const CString& getPin() const { return text(field("pin")); }
};
