/*
 * Builds a QTextDocument that lists a category's cards and those of every category below it, for
 * printing. The title is the print job name. The walk is depth first: each category that has cards
 * gets a bold heading with its full path, then each card's name, kind and a borderless two-column
 * table of labels and values. holdsCards answers, by the same walk, whether such a list would hold
 * anything.
 */
#include "print/CardListDocument.h"

#include "cards/CardCatalogue.h"
#include "clipboard/CardFieldCopies.h"
#include "model/Card.h"
#include "model/Category.h"
#include "print/CardPrinter.h"
#include "print/PrintTexts.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Point sizes: body text, document title, category heading and card name.
constexpr int kTextPoints = 10;
constexpr int kTitlePoints = 16;
constexpr int kCategoryPoints = 13;
constexpr int kCardPoints = 11;
// The share of the page's width the labels take.
constexpr int kLabelPercent = 28;
// Labels, card kinds and the sealed notice share this grey.
constexpr QColor kQuietColor(90, 90, 90);

// Weight and italic are always set, so a run never takes them from the text before it.
QTextCharFormat textFormat(int points, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

// Starts a new paragraph with the given space above it.
void startBlock(QTextCursor& cursor, int spaceAbove)
{
    QTextBlockFormat block;
    block.setTopMargin(spaceAbove);
    cursor.insertBlock(block);
}

// The category's names from the wallet's down to its own.
QString categoryPath(const CCategory& category)
{
    // Walks up through the parents, putting each name in front. For example, "Cards" under "Bank"
    // under "Wallet" gives "Wallet / Bank / Cards".
    QString path = toQString(category.getName());
    for (const CCategory* above = category.getParent(); above; above = above->getParent())
        path = toQString(above->getName()) + QStringLiteral(" / ") + path;
    return path;
}

// A card's labelled values as its menu of copies names them, then its notes.
struct ListedValue {
    QString label;
    QString value;
};

std::vector<ListedValue> listedValues(const CCard& card)
{
    std::vector<ListedValue> values;
    for (const FieldCopy& copy : cardFieldCopies(card))
        values.push_back({copy.label, copy.value});
    // Windows line ends become single line breaks, so no stray carriage returns reach the
    // document.
    if (QString notes = toQString(card.getNotes()); !notes.isEmpty())
        values.push_back(
            {uiText("PrintTexts", PrintTexts::kNotesLabel), notes.replace(QLatin1String("\r\n"), QLatin1String("\n"))});
    return values;
}

void listCard(QTextCursor& cursor, const CCard& card)
{
    // The card name and then its grey kind share one paragraph, three spaces apart.
    startBlock(cursor, 10);
    cursor.insertText(toQString(card.getName()), textFormat(kCardPoints, true));
    QTextCharFormat kind = textFormat(kTextPoints);
    kind.setForeground(kQuietColor);
    cursor.insertText(QStringLiteral("   ") + uiText("CardKind", cardTypeRow(card.getTypeId()).displayName), kind);

    const std::vector<ListedValue> values = listedValues(card);
    // A card with no values gets no table, only its name line.
    if (values.empty())
        return;
    QTextTableFormat table;
    table.setBorder(0);
    table.setCellPadding(2);
    table.setCellSpacing(0);
    table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setColumnWidthConstraints(
        {QTextLength(QTextLength::PercentageLength, kLabelPercent), QTextLength(QTextLength::PercentageLength, 100 - kLabelPercent)});
    // There is one row per value; the label column takes 28 percent and the value column 72
    // percent.
    QTextTable* rows = cursor.insertTable(static_cast<int>(values.size()), 2, table);
    QTextCharFormat label = textFormat(kTextPoints);
    label.setForeground(kQuietColor);
    for (int row = 0; row < static_cast<int>(values.size()); ++row) {
        rows->cellAt(row, 0).firstCursorPosition().insertText(values[static_cast<std::size_t>(row)].label, label);
        rows->cellAt(row, 1).firstCursorPosition().insertText(values[static_cast<std::size_t>(row)].value, textFormat(kTextPoints));
    }
    // insertTable leaves the cursor in the first cell. Moving it to the end puts the next card or
    // heading after the table, not inside it.
    cursor.movePosition(QTextCursor::End);
}

void listCategory(QTextCursor& cursor, const CCategory& category)
{
    // A category with neither open nor sealed cards gets no heading. Its subcategories are still
    // listed below, each under its own full path.
    if (!category.getCards().empty() || category.hasSealedCards()) {
        startBlock(cursor, 18);
        cursor.insertText(categoryPath(category), textFormat(kCategoryPoints, true));
        if (category.hasSealedCards()) {
            // A sealed category shows an italic notice in place of its sealed cards, then lists
            // any open cards it has.
            startBlock(cursor, 6);
            cursor.insertText(uiText("PrintTexts", PrintTexts::kSealedNotListed), textFormat(kTextPoints, false, true));
        }
        for (const auto& card : category.getCards())
            listCard(cursor, *card);
    }
    for (const auto& subcategory : category.getSubcategories())
        listCategory(cursor, *subcategory);
}

} // namespace

std::unique_ptr<QTextDocument> cardListDocument(const CCategory& category)
{
    auto document = std::make_unique<QTextDocument>();
    QTextOption option = document->defaultTextOption();
    // Passwords, numbers and addresses have no blanks to wrap at: they break anywhere rather than run off the page.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    QFont font = document->defaultFont();
    font.setPointSize(kTextPoints);
    document->setDefaultFont(font);

    QTextCursor cursor(document.get());
    // The title goes into the document's first, empty block, so it needs no startBlock.
    cursor.insertText(toQString(printJobName(category)), textFormat(kTitlePoints, true));
    listCategory(cursor, category);
    return document;
}

// Matches listCategory's rule for a heading, searching downward and stopping at the first category
// that has cards.
bool holdsCards(const CCategory& category)
{
    if (!category.getCards().empty() || category.hasSealedCards())
        return true;
    for (const auto& subcategory : category.getSubcategories())
        if (holdsCards(*subcategory))
            return true;
    return false;
}
