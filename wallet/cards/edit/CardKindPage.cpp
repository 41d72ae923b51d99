/*
 * Builds the editing page for one card kind from its page table. Each PageControl becomes a widget
 * bound to a card field and placed in a two-column grid. The page edits either a given card or a
 * fresh card of the kind, which it creates and owns when none is given. fill loads the card's
 * values and records what each control shows. writeTo later writes back only the controls whose
 * shown value changed, or every value for a new card. confirm checks the name, writes the values
 * and records whether takeNewCard may hand the fresh card out.
 */
#include "CardKindPage.h"

#include "ControlId.h"
#include "EditableList.h"
#include "EditorTexts.h"
#include "InputLimit.h"
#include "SecretFieldRow.h"
#include "cards/CardCatalogue.h"
#include "cards/FieldCard.h"
#include "passwords/SecretFields.h"
#include "zenthoLib/Base/UserInterface.h"
#include "zenthoLib/Ui/ControlNames.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <climits>

namespace {

using T = PageControlType;

// These are the three combo-box types; fill and shownValue treat them alike.
bool isList(T type) { return type == T::EditableList || type == T::EditableListOwnFirst || type == T::DropDown; }

// The leading decimal number of `text` (blanks, an optional sign, digits); 0 when there is none.
int leadingNumber(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        negative = text[at++] == u'-';
    long long value = 0;
    // Digits are taken only while the value is at most INT_MAX, so the long long cannot overflow.
    // For example, "  42kg" gives 42, "-" gives 0, and "99999999999" stops early and is clamped to
    // INT_MAX.
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9' && value <= INT_MAX; ++at)
        value = value * 10 + (text[at].unicode() - u'0');
    value = negative ? -value : value;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

// The text of a plain text edit as the card keeps it: its lines joined by `lineEnd`, every other character as it stands
// (the edit's own plain text makes non-breaking spaces blanks and line separators line ends).
QString textOf(const QPlainTextEdit& edit, const QString& lineEnd)
{
    // Two lines "a" and "b" with lineEnd "\r\n" come out as "a\r\nb".
    return edit.document()->toRawText().replace(QChar::ParagraphSeparator, lineEnd);
}

std::unique_ptr<CFieldCard> newCardOf(int typeId)
{
    // A card that is not a CFieldCard gives an empty pointer.
    return std::unique_ptr<CFieldCard>(dynamic_cast<CFieldCard*>(createCard(typeId).release()));
}

// A field's name in words, for a control the page shows without a caption
// (the caption is what the person types beside it): "customValue1" is "Custom Value 1".
QString fieldInWords(const char* field)
{
    QString words;
    const QString name = QString::fromLatin1(field);
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A word starts at each capital letter and at the first digit of a run, and the first
        // letter is raised, so "stateSenate" becomes "State Senate" and "ffwd" becomes "Ffwd".
        const bool startsWord = name[i].isUpper() || (name[i].isDigit() && i > 0 && !name[i - 1].isDigit());
        if (startsWord)
            words += u' ';
        words += i == 0 ? name[i].toUpper() : name[i];
    }
    return words;
}

} // namespace

CCardKindPage::CCardKindPage(int typeId, CFieldCard* card, QWidget* parent)
    : CCardDialog(parent), typeId(typeId), table(*kindPage(typeId)), edited(card)
{
    // Without a card to edit, the page creates a fresh card of the type and owns it; fill then
    // treats it as new.
    if (!edited)
        fresh = newCardOf(typeId);
    build();
    fill(edited ? *edited : *fresh, edited == nullptr);
}

CCardKindPage::~CCardKindPage() = default;

QString CCardKindPage::caption() const { return uiText("CardEditor", table.caption); }

bool CCardKindPage::hasHiddenFields() const
{
    const CFieldCard& card = edited ? *edited : *fresh;
    // This reads the kind's new-card setting, not the hidden mode of the card being edited.
    return card.getKind().newHiddenMode == CCard::kHideHidden;
}

void CCardKindPage::build()
{
    // Column 0 holds captions, row titles and uncaptioned controls; column 1 holds a control, or a
    // horizontal line of the controls that share the row.
    auto* grid = new QGridLayout(body());
    int row = -1;
    // The line of controls to the right of a row's first control.
    QHBoxLayout* line = nullptr;
    // The title of the row being laid out, when the row opens with one.
    QString rowTitle;
    for (const PageControl& control : table.controls) {
        Bound entry{&control, nullptr, nullptr, QString()};
        QWidget* widget = makeControl(control, entry);
        const QString caption = uiText("CardEditor", control.caption);
        // rowTitle is reset at each new row; it lasts through the sameRow controls that follow a
        // RowTitle and becomes part of their spoken names.
        if (!control.sameRow)
            rowTitle = control.type == T::RowTitle ? spokenCaption(caption) : QString();
        // A RowTitle gets no widget, so it is not bound to any field.
        if (widget) {
            bound.push_back(entry);
            trackFocus(entry.widget);
            nameControl(*entry.widget, spokenName(control, rowTitle));
        }
        if (control.sameRow) {
            // A sameRow control joins the current row's line, which is created in column 1 if the
            // row has none yet.
            if (!line) {
                line = new QHBoxLayout;
                grid->addLayout(line, row, 1);
            }
            if (!caption.isEmpty())
                line->addWidget(captionOf(*entry.widget, caption));
            line->addWidget(widget, 1);
            continue;
        }
        ++row;
        // A new row starts with no line, so the next sameRow control opens its own.
        line = nullptr;
        if (control.type == T::RowTitle) {
            grid->addWidget(new QLabel(caption, body()), row, 0);
            continue;
        }
        // The font choice spans both columns.
        if (control.type == T::FontChoice) {
            grid->addWidget(widget, row, 0, 1, 2);
            continue;
        }
        // alone is true when this is the last control in the table or the next control starts a
        // new row.
        const bool alone = &control + 1 == table.controls.data() + table.controls.size() || !(&control + 1)->sameRow;
        if (caption.isEmpty()) {
            // An uncaptioned control takes both columns when alone; otherwise it takes only column
            // 0, so the controls that follow fill column 1.
            grid->addWidget(widget, row, 0, 1, alone ? 2 : 1);
        } else {
            QLabel* label = captionOf(*entry.widget, caption);
            // A multi-line caption is aligned to the top, beside the first line of its text.
            grid->addWidget(label, row, 0, control.type == T::MultiLine ? Qt::AlignTop : Qt::Alignment());
            if (alone) {
                grid->addWidget(widget, row, 1);
            } else {
                // The controls that follow on this row share its second column.
                line = new QHBoxLayout;
                line->addWidget(widget, 1);
                grid->addLayout(line, row, 1);
            }
        }
        // Multi-line rows take the extra height when the dialog grows, and column 1 takes the
        // extra width.
        if (control.type == T::MultiLine)
            grid->setRowStretch(row, 1);
    }
    grid->setColumnStretch(1, 1);
    finishPage();
}

QString CCardKindPage::spokenName(const PageControl& control, const QString& rowTitle) const
{
    QString name = spokenCaption(uiText("CardEditor", control.caption));
    // Without a caption, the spoken name is "Notes" or the field's name in words.
    if (name.isEmpty())
        name = control.field == kNotesField ? tr("Notes") : fieldInWords(cardKind(typeId)->fields[control.field].name);
    // "Power" is said twice on a page, once after "R. eye" and once after "L. eye".
    return rowTitle.isEmpty() ? name : rowTitle + u' ' + name;
}

QLabel* CCardKindPage::captionOf(QWidget& control, const QString& caption)
{
    auto* label = new QLabel(caption, body());
    // The buddy ties the label to its control, so the label's shortcut moves focus to the control.
    label->setBuddy(&control);
    return label;
}

std::optional<PasswordRules> CCardKindPage::secretRules(const PageControl& control) const
{
    // This is empty when the field has no generator rules, and makeControl then builds a plain
    // edit.
    return generatorRulesFor(*cardKind(typeId), control.field, control.limit);
}

QWidget* CCardKindPage::makeControl(const PageControl& control, Bound& entry)
{
    const int id = controlId(control);
    switch (control.type) {
    case T::RowTitle:
        return nullptr;
    case T::MultiLine: {
        auto* edit = named(new QPlainTextEdit(body()), id);
        // The notes take a few lines; a text without a caption (the free form's) is the page itself.
        const int lines = *control.caption ? 5 : 14;
        // An empty caption selects 14 lines. The height is the line spacing times the lines plus
        // 12 pixels, so 15-pixel lines at 5 lines give 87 pixels.
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * lines + 12);
        // Tab goes on to the next control, as in every other field of the page.
        edit->setTabChangesFocus(true);
        limitInput(*edit, control.limit);
        entry.widget = edit;
        return edit;
    }
    case T::FontChoice: {
        auto* group = new QGroupBox(uiText("CardEditor", control.caption), body());
        auto* buttons = new QHBoxLayout(group);
        // Only the Small button is kept in the entry; fill finds the Large button by its control
        // name.
        entry.smallFont = named(new QRadioButton(tr("Small"), group), kSmallFontControlId);
        buttons->addWidget(entry.smallFont);
        buttons->addWidget(named(new QRadioButton(tr("Large"), group), kLargeFontControlId));
        buttons->addStretch(1);
        entry.widget = group;
        return group;
    }
    case T::EditableList:
    case T::EditableListOwnFirst:
    case T::DropDown: {
        auto* list = named(new QComboBox(body()), id);
        // Editable lists take typed text up to the limit, and NoInsert keeps typed text out of the
        // entry list.
        if (control.type != T::DropDown) {
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            limitInput(*list->lineEdit(), control.limit);
        }
        entry.widget = list;
        return list;
    }
    case T::Edit:
    case T::Digits:
    case T::Number: {
        auto* edit = named(new QLineEdit(body()), id);
        // A Digits edit accepts only the characters 0 to 9, and may be left empty.
        if (control.type == T::Digits)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        limitInput(*edit, control.limit);
        entry.widget = edit;
        // A field with generator rules is wrapped in a CSecretFieldRow, keyed by the display name
        // and the field name, such as "Web Site/password". The bound widget stays the inner line
        // edit.
        if (const auto rules = secretRules(control)) {
            const CardKind& kind = *cardKind(typeId);
            const std::string fieldKey = std::string(kind.displayName) + "/" + kind.fields[control.field].name;
            return new CSecretFieldRow(*edit, control.field, *rules, fieldKey, body());
        }
        return edit;
    }
    }
    return nullptr;
}

// Every bound control is set from the card, and each one's shown value is recorded as the baseline
// that writeTo compares against.
void CCardKindPage::fill(const CFieldCard& from, bool isNew)
{
    // Notes written on Windows end their lines with CR LF; changed notes keep the card's way.
    notesLineEnd =
        from.getNotes().view().find("\r\n") != std::string_view::npos ? QStringLiteral("\r\n") : QStringLiteral("\n");
    for (Bound& entry : bound) {
        const PageControl& control = *entry.control;
        if (control.field == kNameField) {
            // A new card shows the table's default name; an existing card shows its own name.
            setWholeText(lineEdit(entry), isNew ? uiText("CardEditor", table.defaultName) : toQString(from.getName()));
        } else if (control.field == kNotesField) {
            setWholeText(*static_cast<QPlainTextEdit*>(entry.widget), toQString(from.getNotes()));
        } else if (control.type == T::FontChoice) {
            // A number other than 0 checks Small; 0 checks Large.
            auto* large = entry.widget->findChild<QRadioButton*>(controlName(kLargeFontControlId));
            (from.number(control.field) != 0 ? entry.smallFont : large)->setChecked(true);
        } else if (isList(control.type)) {
            fillList(*static_cast<QComboBox*>(entry.widget), control, from, isNew);
        } else if (control.type == T::Number) {
            // A new card's number edit starts empty, not at "0".
            setWholeText(lineEdit(entry), isNew ? QString() : QString::number(from.number(control.field)));
        } else {
            setWholeText(lineEdit(entry), toQString(from.text(control.field)));
        }
        // What the control shows now, read back as a change would be.
        entry.shown = shownValue(entry);
    }
}

void CCardKindPage::fillList(QComboBox& list, const PageControl& control, const CFieldCard& from, bool isNew) const
{
    const CardKind& kind = from.getKind();
    if (control.type != T::DropDown) {
        const CString& text = from.text(control.field);
        // A new card starts at index 0; an existing card passes its stored enumeration index to
        // editableListChoice.
        const int index = isNew ? 0 : from.number(kind.enumeration.indexField);
        const ListChoice choice = editableListChoice(kind.enumeration, text, index, control.type == T::EditableListOwnFirst);
        for (const CString& entry : choice.entries)
            list.addItem(toQString(entry));
        keepEntriesWhole(list);
        list.setCurrentIndex(choice.selected);
        // For an existing card, the stored text is put back after the selection, so a text that is
        // not in the list still shows exactly as it is stored.
        if (!isNew)
            setWholeText(*list.lineEdit(), toQString(text));
        return;
    }
    if (from.fieldType(control.field) == FieldType::ListIndex) {
        for (const char* entry : kind.listTexts)
            list.addItem(QString::fromLatin1(entry));
        const int index = from.number(control.field);
        // An index out of range, -1 included, leaves nothing selected.
        list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
        return;
    }
    // Other drop-downs list the control's own entries, or the enumeration list when the control
    // has none.
    const std::span<const char* const> entries = control.entries.empty() ? kind.enumeration.list : control.entries;
    for (const char* entry : entries)
        list.addItem(QString::fromLatin1(entry));
    if (isNew) {
        list.setCurrentIndex(0);
        return;
    }
    // A text read from a file that is not one of the entries is kept as the first.
    const QString text = toQString(from.text(control.field));
    // With entries ["A", "B"], a stored "Foo" is inserted as entry 0 and then selected.
    if (list.findText(text) < 0)
        list.insertItem(0, text);
    list.setCurrentIndex(list.findText(text));
}

QLineEdit& CCardKindPage::lineEdit(const Bound& entry) { return *static_cast<QLineEdit*>(entry.widget); }

// The value is given as text so that fill and writeTo can compare it: "1" or "0" for the font, the
// current index for a list-index field, and the current text for other lists.
QString CCardKindPage::shownValue(const Bound& entry) const
{
    const PageControl& control = *entry.control;
    if (control.field == kNotesField)
        return textOf(*static_cast<QPlainTextEdit*>(entry.widget), notesLineEnd);
    if (control.type == T::FontChoice)
        return entry.smallFont->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (isList(control.type)) {
        auto* list = static_cast<QComboBox*>(entry.widget);
        const bool index =
            cardKind(typeId)->fields[static_cast<std::size_t>(control.field)].type == FieldType::ListIndex;
        return index ? QString::number(list->currentIndex()) : list->currentText();
    }
    return lineEdit(entry).text();
}

void CCardKindPage::writeTo(CFieldCard& card, bool everyValue) const
{
    const int enumerated = card.getKind().enumeration.textField;
    // For a new card, every value is written and the index is always recomputed; otherwise the
    // index is recomputed only when the enumeration's text field changed.
    bool enumerationChanged = everyValue;
    // The name goes through setName, which also makes now the card's modified time.
    CString name = card.getName();
    for (const Bound& entry : bound) {
        const PageControl& control = *entry.control;
        const QString value = shownValue(entry);
        // A value the person left alone stays exactly as the card holds it.
        if (!everyValue && value == entry.shown)
            continue;
        // A written control bound to the enumeration text field marks the index for recomputing.
        enumerationChanged = enumerationChanged || control.field == enumerated;
        if (control.field == kNameField) {
            name = fromQString(value);
        } else if (control.field == kNotesField) {
            card.getNotes() = fromQString(value);
        } else if (control.type == T::FontChoice) {
            card.setNumber(control.field, entry.smallFont->isChecked() ? 1 : 0);
        } else if (card.fieldType(control.field) == FieldType::ListIndex) {
            // A list with nothing selected (-1) leaves the stored index as it was.
            if (const int index = static_cast<QComboBox*>(entry.widget)->currentIndex(); index >= 0)
                card.setNumber(control.field, index);
        } else if (control.type == T::Number) {
            // "12 kg" stores 12 and an empty edit stores 0.
            card.setNumber(control.field, leadingNumber(value));
        } else {
            // What typing put in keeps to the field's limit, which no kind's length rule is below.
            card.setText(control.field, fromQString(value));
        }
    }
    // The name is set once, after the loop, even when it did not change.
    card.setName(name);
    // Texts are not passed through applyLengthRule here.
    if (enumerationChanged)
        card.applyEditRules();
}

const CCardKindPage::Bound* CCardKindPage::boundTo(int field) const
{
    // The first bound control for the field is returned; the result is null when no control on the
    // page edits that field.
    const auto found = std::ranges::find(bound, field, [](const Bound& entry) { return entry.control->field; });
    return found == bound.end() ? nullptr : &*found;
}

QString CCardKindPage::nameText() const
{
    const Bound* name = boundTo(kNameField);
    return name ? lineEdit(*name).text() : QString();
}

QPlainTextEdit* CCardKindPage::notesEdit() const
{
    const Bound* notes = boundTo(kNotesField);
    return notes ? static_cast<QPlainTextEdit*>(notes->widget) : nullptr;
}

QString CCardKindPage::notesText() const
{
    const QPlainTextEdit* notes = notesEdit();
    // This always joins with LF, whatever notesLineEnd the card uses, unlike shownValue.
    return notes ? textOf(*notes, QStringLiteral("\n")) : QString();
}

void CCardKindPage::setNotesText(const QString& text)
{
    if (QPlainTextEdit* notes = notesEdit())
        setWholeText(*notes, text);
}

bool CCardKindPage::confirm(IUserInterface& ui)
{
    CString name = fromQString(nameText());
    // A name that is empty after trimming is refused with a message, and the page stays
    // unconfirmed.
    if (name.Trim().IsEmpty()) {
        ui.messageBox(EditorTexts::kEmptyCardName, MessageButtons::Ok);
        setConfirmed(false);
        return false;
    }
    // A fresh card is written whole; an edited card gets only the values that changed.
    writeTo(edited ? *edited : *fresh, edited == nullptr);
    // Only a confirmed fresh card can be taken.
    freshConfirmed = edited == nullptr;
    setConfirmed(true);
    return true;
}

std::unique_ptr<CCard> CCardKindPage::takeNewCard()
{
    // The fresh card is handed out once; after that, fresh is empty and this returns null until a
    // fresh card is confirmed again.
    if (!freshConfirmed)
        return nullptr;
    freshConfirmed = false;
    return std::move(fresh);
}
