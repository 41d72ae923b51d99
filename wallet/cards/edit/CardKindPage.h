// The page of a card's kind, built from the kind's page table: it fills its
// controls from a card (or with a new card's defaults), checks the name and
// hands the values to the card on confirmation.
#pragma once

#include "CardDialog.h"
#include "KindPageTable.h"
#include "passwords/PasswordGenerator.h"

#include <memory>
#include <optional>
#include <vector>

class CCard;
class CFieldCard;
class IUserInterface;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class CCardKindPage : public CCardDialog {
    Q_OBJECT
public:
    // Edits `card`, or, without one, a new card of `typeId`.
    CCardKindPage(int typeId, CFieldCard* card, QWidget* parent = nullptr);
    ~CCardKindPage() override;

    QString caption() const;
    // Bank account, calling card, combination lock, credit card, password and web site.
    bool hasHiddenFields() const;

    // Refuses a blank name with the user's message; otherwise a new card
    // takes every value, an edited one each value the person changed (the
    // others stay exactly as they are).
    bool confirm(IUserInterface& ui);
    // The card made by the last confirmation in create mode (null otherwise).
    std::unique_ptr<CCard> takeNewCard();

    // The notes as the box holds them, lines ending in line feeds; the box takes `text` whole.
    QString notesText() const;
    void setNotesText(const QString& text);

private:
    struct Bound {
        const PageControl* control;
        QWidget* widget;
        // The "Small" button of the font choice.
        QRadioButton* smallFont = nullptr;
        // The value the control showed once filled, as shownValue reads it.
        QString shown;
    };

    void build();
    QWidget* makeControl(const PageControl& control, Bound& bound);
    // What a screen reader calls `control`: its caption, else its field in
    // words; after the title of the row it stands in.
    QString spokenName(const PageControl& control, const QString& rowTitle) const;
    // A label of `caption` for `control`: screen readers find it beside the control.
    QLabel* captionOf(QWidget& control, const QString& caption);
    // What the Generate button beside the control makes, when its field holds a password or a PIN.
    std::optional<PasswordRules> secretRules(const PageControl& control) const;
    void fill(const CFieldCard& from, bool isNew);
    void fillList(QComboBox& list, const PageControl& control, const CFieldCard& from, bool isNew) const;
    // The control's value as one text: an edit's or a list's text, a list index or the font choice as a number.
    QString shownValue(const Bound& entry) const;
    // Every value into the card, or only those changed since the page was filled.
    void writeTo(CFieldCard& card, bool everyValue) const;
    // The control of `field` (kNameField and kNotesField too); null when the page has none.
    const Bound* boundTo(int field) const;
    QString nameText() const;
    QPlainTextEdit* notesEdit() const;
    static QLineEdit& lineEdit(const Bound& entry);

    int typeId;
    const KindPage& table;
    CFieldCard* edited;
    // In create mode: a card with the new-card settings that takes the values on confirmation.
    std::unique_ptr<CFieldCard> fresh;
    bool freshConfirmed = false;
    std::vector<Bound> bound;
    // How the card's notes end their lines: "\r\n" or "\n".
    QString notesLineEnd;
};
