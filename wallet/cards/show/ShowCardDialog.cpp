/*
 * Draws a field card from its CardDisplayLayout as a fixed-size widget: card colour, picture,
 * border, the layout's items and the icon, with a read-only notes box below them or over the whole
 * card. paintLayout is one pass used for painting, for measuring and for building the reader rows;
 * with m_measuring set it paints nothing but still records the boxes, m_contentBottom and m_rows.
 * heightFor, rows() and printedHeight run such passes to size the widget or the printed card. Each
 * pass resets the switch, link and icon rectangles that the mouse, key and accessibility code read
 * afterwards.
 */
#include "ShowCardDialog.h"

#include "CardDisplayAccessible.h"
#include "CardSound.h"
#include "cards/CardMediaPath.h"
#include "cards/FieldCard.h"
#include "otp/CardOtp.h"
#include "zenthoLib/Ui/ColorRef.h"
#include "zenthoLib/Ui/FontSetup.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"
#include "zenthoLib/Ui/UrlOpener.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The notes box below the painted area: at least at its top, 5 pixels in
// from the left, 13 narrower than the display and 9 above its bottom; a
// free-form card's box fills the card.
constexpr int kNotesTop = 212;
constexpr int kNotesLeft = 5;
constexpr int kNotesNarrower = 13;
constexpr int kNotesHeight = 89;
constexpr int kNotesBottomGap = 9;
// The free-form box is 5 pixels in and 12 down, 262 wide and 236 high; fitWidth widens it by
// whatever the display gains over its base width.
constexpr QRect kFullNotesBox(5, 12, 262, 236);
// Between the lowest painted text and the notes box, and between rows.
constexpr int kNotesGap = 6;
constexpr int kRowGap = 3;
// The least room between a cell and the next one in its row.
constexpr int kCellGap = 2;
// The display's right and bottom edge that the card leaves free.
constexpr int kCardInset = 5;
constexpr int kMargin = 15;
constexpr int kHeadingMargin = 5;
// The icon's left edge is 42 pixels in from the card's right, so the 32-pixel icon ends 10 pixels
// short of it, 142 pixels below the card's top.
constexpr int kIconOffsetFromRight = 42;
constexpr int kIconTop = 142;
constexpr int kIconSize = 32;
// Rows share the room between the headings and the notes box.
constexpr int kRowsBottom = 205;
// Used instead of kRowsBottom when the layout has a hidden value, leaving room for its switch,
// which sits no higher than kSwitchTop; a shared row pitch never exceeds kLargestRowPitch.
constexpr int kRowsBottomAboveSwitch = 165;
constexpr int kSwitchTop = 172;
constexpr int kLargestRowPitch = 25;
// The resolution the layout's pixels are meant for.
constexpr double kScreenDpi = 96;

// Halves rounding down rather than toward zero as plain division would: 5 gives 2, -5 gives -3. A
// picture larger than the card has negative free room, and this centres it consistently.
int floorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

// Rounds up for positive values: 270 over 100 gives 3, so the tiles cover the whole side.
int ceilDiv(int value, int step) { return (value + step - 1) / step; }

} // namespace

// The hidden value starts shown or hidden as the card's hidden mode says.
CShowCardDialog::CShowCardDialog(CFieldCard& card, const CardDisplayLayout& layout, ICardSoundPlayer& sound, const CString& programDir,
                                 QWidget* parent)
    : QWidget(parent), m_card(card), m_layout(layout), m_sound(sound), m_programDir(programDir), m_notes(new QPlainTextEdit(this)),
      m_fonts(makeFonts(false)), m_showHidden(card.getHiddenMode() == CCard::kShowHidden)
{
    CCardDisplayAccessible::install();
    // The display starts at its base size; fitWidth later grows it to the width offered and the
    // height the content needs.
    setFixedSize(kBaseSize);
    // The display takes the keyboard itself; the notes view beside it shows the same notes.
    setFocusPolicy(Qt::StrongFocus);
    m_notes->setFocusPolicy(Qt::NoFocus);
    m_notes->setReadOnly(true);
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The notes box goes either over the card or in a band near the bottom, 13 pixels narrower
    // than the display; fitWidth moves it once the content's height is known.
    m_notes->setGeometry(layout.notesFillCard ? kFullNotesBox : QRect(kNotesLeft, kNotesTop, kBaseSize.width() - kNotesNarrower, kNotesHeight));
    m_notes->setObjectName("id1027");
    m_notes->setAccessibleName(tr("Notes"));
    refreshNotes();
    // Loading the picture now means the first paint, and any measure before it, already draw it.
    reloadPicture();
}

void CShowCardDialog::fitWidth(int width)
{
    // Never narrower than the base width, so a smaller offer keeps the base layout.
    const int fitted = std::max(width, kBaseSize.width());
    const int height = heightFor(fitted);
    setFixedSize(fitted, height);
    // A full-card box only widens; the other box keeps its height and sits 9 pixels above the new
    // bottom.
    if (m_layout.notesFillCard)
        m_notes->setGeometry(kFullNotesBox.adjusted(0, 0, fitted - kBaseSize.width(), 0));
    else
        m_notes->setGeometry(kNotesLeft, height - kNotesBottomGap - kNotesHeight, fitted - kNotesNarrower, kNotesHeight);
}

int CShowCardDialog::heightFor(int width)
{
    if (m_layout.notesFillCard)
        return kBaseSize.height();
    // Lays the card out in the same rectangle paintEvent uses, 5 pixels short of the right and
    // bottom, so lines break exactly as they will be drawn.
    const int bottom = measure(width - kCardInset, kBaseSize.height() - kCardInset);
    const int notesTop = std::max(kNotesTop, bottom + kNotesGap);
    // Example: content ending at 250 puts the notes at max(212, 256) = 256 and asks for 256 + 89 +
    // 9 = 354 pixels, or the base height if that is more.
    return std::max(kBaseSize.height(), notesTop + kNotesHeight + kNotesBottomGap);
}

int CShowCardDialog::measure(int width, int height)
{
    // Paints into a QPicture, so the pass touches neither the widget nor a printer; the rollback
    // restores m_measuring when the function ends. The pass still replaces m_rows and the switch,
    // link and icon rectangles with the measured ones.
    QPicture picture;
    QPainter painter(&picture);
    const QScopedValueRollback<bool> measuring(m_measuring, true);
    paintLayout(painter, QRect(0, 0, width, height));
    return m_contentBottom;
}

const std::vector<DisplayRow>& CShowCardDialog::rows()
{
    // Lays out on demand when nothing has been laid out since the last change, in the same
    // rectangle paintEvent uses.
    if (!m_laidOut)
        measure(width() - kCardInset, height() - kCardInset);
    return m_rows;
}

void CShowCardDialog::toggleHidden()
{
    m_showHidden = !m_showHidden;
    // The hidden value's row now holds a different value, so the rows must be built again before
    // they are read.
    m_laidOut = false;
    update();
    // A reader hears the value, or that it is hidden, and the switch's new caption.
    if (!QAccessible::isActive())
        return;
    // Rebuilds the rows now, then sends NameChanged with the row's index as child for each
    // hidden-value and switch row.
    const auto& lines = rows();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].role != DisplayRow::HiddenValue && lines[line].role != DisplayRow::Switch)
            continue;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(static_cast<int>(line));
        QAccessible::updateAccessibility(&event);
    }
}

void CShowCardDialog::setPrintMode(bool on)
{
    m_printMode = on;
    // Only the fonts change here; the next paint or measure uses them.
    m_fonts = makeFonts(on);
}

CShowCardDialog::Fonts CShowCardDialog::makeFonts(bool print)
{
    // Print lightens the title, value and emphasis weights by a step (700 to 400, 900 to 700); the
    // label and big-title weights stay as on screen.
    const int title = print ? 400 : 700;
    const int label = 400;
    const int value = print ? 700 : 900;
    const int bigTitle = 900;
    const int emphasis = print ? 700 : 900;
    // "Areal" as the original asks for it; it resolves to DejaVu Sans (FontSetup.h).
    return {windowsFont("Areal", 16, title), windowsFont("Areal", 14, label), windowsFont("Areal", 14, value),
            windowsFont("Areal", 20, bigTitle), windowsFont("Areal", 14, emphasis, true)};
}

void CShowCardDialog::refreshNotes()
{
    QPalette palette = m_notes->palette();
    // The notes box takes the card's own colours, read again on each refresh so that an edit shows
    // in it.
    palette.setColor(QPalette::Base, toQColor(m_card.getCardColor()));
    palette.setColor(QPalette::Text, toQColor(m_card.getTextColor()));
    m_notes->setPalette(palette);
    m_notes->setPlainText(toQString(shownNotes(m_card)));
}

void CShowCardDialog::reloadPicture()
{
    // The flag is cleared first so the check in paintLayout does not load again. The image is
    // emptied so that a missing path, or a file that fails to load, leaves no picture rather than
    // the old one.
    m_card.setPictureReload(false);
    m_picture = QImage();
    if (const auto path = cardMediaNativePath(m_card.getPicturePath(), m_programDir))
        m_picture.load(QString::fromStdString(*path));
}

void CShowCardDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The card fills the widget less a 5-pixel strip on the right and bottom.
    paintCard(painter, rect().adjusted(0, 0, -kCardInset, -kCardInset));
    if (!hasFocus())
        return;
    // The keyboard's place: the switch when there is one, else the card.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The frame lies 3 pixels around the switch, or 3 pixels inside the card's area.
    focus.rect = m_switchRect.isNull() ? rect().adjusted(3, 3, -kCardInset - 3, -kCardInset - 3) : m_switchRect.adjusted(-3, -3, 3, 3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void CShowCardDialog::paintCard(QPainter& painter, const QRect& cardRect)
{
    // On screen, or when the printer maps one layout pixel to one device unit, the layout is drawn
    // directly.
    const QSizeF scale = m_printMode ? printScale(painter) : QSizeF(1, 1);
    if (qFuzzyCompare(scale.width(), 1.0) && qFuzzyCompare(scale.height(), 1.0))
        return paintLayout(painter, cardRect);
    // The layout is made for the screen: on a printer it is drawn at the same size, fonts and all.
    painter.save();
    painter.translate(cardRect.topLeft());
    painter.scale(scale.width(), scale.height());
    // The rectangle is shrunk by the scale so that, once scaled, it fills cardRect: at a scale of
    // 2 a card 500 units wide is laid out 250 pixels wide.
    paintLayout(painter, QRect(0, 0, qRound(cardRect.width() / scale.width()), qRound(cardRect.height() / scale.height())));
    painter.restore();
}

int CShowCardDialog::printedHeight(QPainter& painter, const QRect& cardRect)
{
    if (!m_printMode)
        return cardRect.height();
    // Laid out on the printer itself, whose fonts decide where the lines break.
    {
        const QScopedValueRollback<bool> measuring(m_measuring, true);
        // Measures with the printer's fonts through paintCard, at the origin, so m_contentBottom
        // is in layout pixels.
        paintCard(painter, QRect(QPoint(0, 0), cardRect.size()));
    }
    const double scale = printScale(painter).height();
    // Content that ends within the rectangle's height in layout pixels keeps the given height;
    // otherwise the height grows to the content's bottom plus one row gap, scaled back. Example:
    // at scale 2 a 400-unit card holds 200 pixels, and content ending at 240 asks for ceil(244 ×
    // 2) = 488 units.
    if (m_contentBottom <= qRound(cardRect.height() / scale))
        return cardRect.height();
    return static_cast<int>(std::ceil((m_contentBottom + 1 + kRowGap) * scale));
}

QSizeF CShowCardDialog::printScale(const QPainter& painter) const
{
    // How many units of the painter's coordinates the device puts on an inch, on each axis.
    const QTransform mapping = painter.combinedTransform();
    // The length of each row of the transform's matrix is its scale along that axis, rotation
    // included; dividing the device's dots per inch by it gives painter units per inch.
    const double unitsPerInchX = painter.device()->logicalDpiX() / std::hypot(mapping.m11(), mapping.m12());
    const double unitsPerInchY = painter.device()->logicalDpiY() / std::hypot(mapping.m21(), mapping.m22());
    // Example: a 600-dpi printer with no transform and a zoom of 1 gives 6.25 units for each
    // layout pixel.
    return {unitsPerInchX / kScreenDpi * m_printZoom, unitsPerInchY / kScreenDpi * m_printZoom};
}

void CShowCardDialog::paintLayout(QPainter& painter, const QRect& cardRect)
{
    // Every pass starts from nothing: the boxes, rows and clickable rectangles all describe this
    // pass alone, and m_contentBottom starts at the card's top.
    m_painted.clear();
    m_rows.clear();
    m_paintedBoxes.clear();
    m_contentBottom = cardRect.top();
    m_switchRect = QRect();
    m_iconRect = QRect();
    m_linkRect = QRect();
    const QColor cardColor = toQColor(m_card.getCardColor());
    const QColor textColor = toQColor(m_card.getTextColor());
    if (m_card.getPictureReload())
        reloadPicture();

    painter.save();
    if (!m_measuring)
        painter.fillRect(painter.device() == this ? rect() : cardRect, cardColor);
    // The picture is drawn on screen only, never in print mode.
    if (!m_printMode && !m_picture.isNull())
        drawPicture(painter, cardRect);
    painter.setPen(textColor);
    painter.setBrush(Qt::NoBrush);
    if (m_card.getBorder() && !m_measuring) {
        const QRectF border = QRectF(cardRect).adjusted(0.5, 0.5, -0.5, -0.5);
        // Corner setting 0 draws rounded corners; any other value draws square ones.
        if (m_card.getCornerSetting() == 0)
            painter.drawRoundedRect(border, 4, 4);
        else
            painter.drawRect(border);
    }
    // The opening sound plays at most once per display, on the first real screen paint; measuring
    // and printing passes leave the flag alone.
    if (m_firstPaint && !m_printMode && !m_measuring) {
        m_firstPaint = false;
        if (m_card.getPlayOnOpen())
            if (const auto sound = cardMediaNativePath(m_card.getSoundPath(), m_programDir))
                m_sound.play(*sound);
    }
    drawContents(painter, cardRect);
    // The icon is placed after the contents so it can step below the text boxes they recorded.
    if (!m_printMode)
        placeIcon(painter, cardRect);
    painter.restore();
    m_laidOut = true;
}

void CShowCardDialog::placeIcon(QPainter& painter, const QRect& cardRect)
{
    if (!m_card.getShowIcon() || m_icon.isNull())
        return;
    // The icon's place, unless text is there: then below the text it would cover.
    QRect icon(cardRect.left() + cardRect.width() - kIconOffsetFromRight, cardRect.top() + kIconTop, kIconSize, kIconSize);
    // Each move puts the icon 3 pixels below a box it meets, and the scan repeats until it meets
    // none. A box it meets reaches at least the icon's top, so each move goes strictly down and
    // the loop ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& box : m_paintedBoxes)
            if (box.intersects(icon)) {
                icon.moveTop(box.bottom() + kRowGap);
                moved = true;
            }
    }
    if (!m_measuring)
        painter.drawPixmap(icon, m_icon);
    // Counting the icon in the content's bottom lets an icon pushed below the text make the card
    // taller.
    notePainted(icon);
    m_iconRect = icon;
}

void CShowCardDialog::notePainted(const QRect& box)
{
    // drawText returns an empty rectangle for empty text or no width; such boxes neither block the
    // icon nor move the content's bottom.
    if (box.isEmpty())
        return;
    m_paintedBoxes.push_back(box);
    m_contentBottom = std::max(m_contentBottom, box.bottom());
}

// Negative field numbers, such as the card name, have no label.
QString CShowCardDialog::readerLabel(int field) const { return field >= 0 ? toQString(m_card.fieldLabel(field)) : QString(); }

QString CShowCardDialog::itemReaderLabel(const DisplayItem& item) const
{
    // A line joined from several fields has no one label.
    const bool joined = item.prefixField != kNoField || std::ranges::any_of(item.moreFields, [](int field) { return field != kNoField; });
    return joined ? QString() : readerLabel(item.field);
}

void CShowCardDialog::addRow(const QString& label, const QString& value, const QRect& rect, DisplayRow::Role role)
{
    // Trailing colons and blanks are dropped, so a label such as "Expiry :" is heard as "Expiry".
    QString shortLabel = label.trimmed();
    while (shortLabel.endsWith(u':'))
        shortLabel = shortLabel.chopped(1).trimmed();
    m_rows.push_back({shortLabel, value, rect, role});
}

void CShowCardDialog::drawPicture(QPainter& painter, const QRect& cardRect) const
{
    const int placement = m_card.getPicturePlacement();
    // Placements outside the handled range draw nothing.
    if (placement <= CCard::kNoPicture || placement > CCard::kTiledPicture)
        return;
    painter.save();
    painter.setClipRect(cardRect);
    const QSize size = m_picture.size();
    if (placement == CCard::kTiledPicture) {
        // Enough tiles to cover the card; the clip cuts off the last ones.
        const int columns = ceilDiv(cardRect.width(), size.width());
        const int rows = ceilDiv(cardRect.height(), size.height());
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                painter.drawImage(cardRect.topLeft() + QPoint(column * size.width(), row * size.height()), m_picture);
    } else {
        // The other placements form a grid three wide: placement 5 gives column 1 and row 1,
        // centred both ways.
        const int column = (placement - 1) % 3;
        const int row = (placement - 1) / 3;
        const int freeWidth = cardRect.width() - size.width();
        const int freeHeight = cardRect.height() - size.height();
        // Column 0 is left-aligned, 1 centred and 2 right-aligned. Example: a card 262 wide and a
        // picture 100 wide leave 162, so the centred picture sits at x = 81; a picture 300 wide
        // leaves -38 and sits at -19.
        const int x = column == 0 ? 0 : column == 1 ? floorHalf(freeWidth) : freeWidth;
        const int y = row == 0 ? 0 : row == 1 ? floorHalf(freeHeight) : freeHeight;
        painter.drawImage(cardRect.topLeft() + QPoint(x, y), m_picture);
    }
    painter.restore();
}

QString CShowCardDialog::fieldText(int field) const
{
    if (field == kNoField)
        return {};
    return toQString(field == kCardNameField ? m_card.getName() : m_card.fieldText(field));
}

QString CShowCardDialog::itemText(const DisplayItem& item) const
{
    // A fixed-text item is translated in the CardDisplay context; an item with a field uses the
    // field's text and ignores the fixed text.
    QString text = item.field == kNoField ? uiText("CardDisplay", item.text) : fieldText(item.field);
    for (const int more : item.moreFields) {
        const QString part = fieldText(more);
        if (!part.isEmpty())
            text = text.isEmpty() ? part : text + ' ' + part;
    }
    if (const QString prefix = fieldText(item.prefixField); !text.isEmpty() && !prefix.isEmpty())
        text = prefix + ' ' + text;
    // Capitals are applied after joining, so the prefix is upper-cased too.
    return item.capitals ? text.toUpper() : text;
}

// Counts the slots the shared pitch divides the room by. Each row, line, link and middle item
// takes one; each run of cells takes one whenever the column does not grow; all pairs of the
// layout together take one per two, rounded up. Headings, centred lines and the hidden value take
// none. Example: three rows and three pairs give 3 + 2 = 5.
int CShowCardDialog::rowSlots() const
{
    int rows = 0;
    int pairs = 0;
    int cellColumn = -1;
    for (const DisplayItem& item : m_layout.items) {
        if (item.kind == DisplayItemKind::Cell) {
            // A cell opens a new slot when it is the first of a run or its column is not right of
            // the previous cell's.
            rows += item.column <= cellColumn || cellColumn < 0;
            cellColumn = item.column;
            continue;
        }
        cellColumn = -1;
        rows += item.kind != DisplayItemKind::Heading && item.kind != DisplayItemKind::Centred && item.kind != DisplayItemKind::Pair &&
                item.kind != DisplayItemKind::Hidden;
        pairs += item.kind == DisplayItemKind::Pair;
    }
    return rows + (pairs + 1) / 2;
}

std::optional<QString> CShowCardDialog::rowLabel(const DisplayItem& item) const
{
    QString label = uiText("CardDisplay", item.text);
    // Without a label field, the translated fixed text is the label, even when it is empty.
    if (item.labelField == kNoField)
        return label;
    const QString caption = fieldText(item.labelField);
    // A row labelled by a field is left out without its label, except beside the middle.
    if (caption.isEmpty() && item.kind != DisplayItemKind::Middle)
        return std::nullopt;
    return caption + label;
}

int CShowCardDialog::cellRight(const DisplayItem& item, const QRect& cardRect) const
{
    // Items sit in one array, so the next item is the following element; it bounds this cell only
    // when it is a cell further right in the same row.
    const DisplayItem* next = &item + 1;
    const bool nextInRow = next != m_layout.items.data() + m_layout.items.size() && next->kind == DisplayItemKind::Cell && next->column > item.column;
    // Example: a cell at column 40 followed by one at 130 may run to 128 pixels from the card's
    // left.
    return nextInRow ? cardRect.left() + next->column - kCellGap : cardRect.right() - kHeadingMargin;
}

namespace {

// What a reader hears before the value of a cell: the captions above it in
// its column and the caption that opens its row ("Left Base Curve").
class CellCaptions {
public:
    void caption(int column, const QString& text, bool opensRow)
    {
        Column& entry = m_columns[column];
        // Captions in one column stack into one phrase until a value appears under them; the next
        // caption after a value starts the phrase afresh.
        entry.text = entry.valueSeen || entry.text.isEmpty() ? text.trimmed() : entry.text + ' ' + text.trimmed();
        entry.valueSeen = false;
        // Only a caption that opens its row becomes the row caption, which is heard before every
        // value in that row.
        if (opensRow)
            m_rowCaption = text.trimmed();
    }
    QString forValue(int column)
    {
        Column& entry = m_columns[column];
        // Marks the column, so the next caption above it replaces the phrase instead of extending
        // it.
        entry.valueSeen = true;
        return m_rowCaption.isEmpty() ? entry.text : m_rowCaption + ' ' + entry.text;
    }
    void newRow() { m_rowCaption.clear(); }

private:
    struct Column {
        QString text;
        bool valueSeen = false;
    };
    // Keyed by the cell's pixel column, so cells of different rows at the same column share their
    // captions.
    std::map<int, Column> m_columns;
    QString m_rowCaption;
};

} // namespace

void CShowCardDialog::drawContents(QPainter& painter, const QRect& cardRect)
{
    const auto& items = m_layout.items;
    // A hidden value needs room for its switch, so the rows then end higher.
    const bool hasHidden = std::ranges::any_of(items, [](const DisplayItem& item) { return item.kind == DisplayItemKind::Hidden; });
    const int left = cardRect.left() + kMargin;
    const int right = cardRect.right() - kMargin;
    const int middle = cardRect.left() + cardRect.width() / 2;
    // Content starts 8 pixels below the card's top.
    int y = cardRect.top() + 8;
    int rowPitch = 0;
    // The next row starts a pitch below this one, or below what this one painted when that took more.
    const auto nextRow = [&](int bottom) { y = std::max(y + rowPitch, bottom + kRowGap); };
    // Pairs keep their column by their place in the run of pairs; a line of two empty pairs takes no room.
    int pairIndex = 0;
    bool pairLineDrawn = false;
    int cellColumn = -1;
    CellCaptions captions;
    for (const DisplayItem& item : items) {
        if (item.kind != DisplayItemKind::Pair) {
            // Leaving a run of pairs ends a half-filled line and resets the column, so the next
            // run starts on the left.
            if (pairLineDrawn)
                nextRow(paintedBottom());
            pairLineDrawn = false;
            pairIndex = 0;
        }
        // A cell row ends when a non-cell item comes, or when a cell's column is not right of the
        // last drawn cell's.
        if (cellColumn >= 0 && (item.kind != DisplayItemKind::Cell || item.column <= cellColumn)) {
            nextRow(paintedBottom());
            cellColumn = -1;
            captions.newRow();
        }
        if (item.kind == DisplayItemKind::Heading || item.kind == DisplayItemKind::Centred) {
            y = drawCentred(painter, cardRect, y, item.kind == DisplayItemKind::Heading ? m_fonts.bigTitle : m_fonts.title, itemText(item),
                            itemReaderLabel(item));
            continue;
        }
        if (item.kind == DisplayItemKind::Hidden) {
            // The hidden value goes no higher than kSwitchTop and below what has been drawn, and
            // does not move y.
            drawHidden(painter, cardRect, QPoint(left, std::max(cardRect.top() + kSwitchTop, y)), item.field);
            continue;
        }
        // The pitch is fixed at the first row-taking item, after the headings. Example: headings
        // ending at y = 60 give y = 66; with no switch the room up to 205 is 139, which over 7
        // slots is 19, below the cap of 25.
        if (rowPitch == 0) {
            y += 6;
            const int bottom = cardRect.top() + (hasHidden ? kRowsBottomAboveSwitch : kRowsBottom);
            rowPitch = m_layout.rowPitch ? m_layout.rowPitch : std::min(kLargestRowPitch, (bottom - y) / rowSlots());
        }
        const std::optional<QString> label = rowLabel(item);
        const QString value = itemText(item);
        if (item.kind == DisplayItemKind::Pair) {
            // Pairs alternate left and right by their place in the run; an empty left pair still
            // takes the left place, so its right partner stays in the right column.
            const bool rightColumn = pairIndex++ % 2 == 1;
            if (label && !value.isEmpty()) {
                drawRow(painter, y, rightColumn ? middle + 5 : left, rightColumn ? right : middle - 5, *label, value);
                pairLineDrawn = true;
            }
            // The line advances after a right pair when either pair of the line was drawn; two
            // empty pairs take no room.
            if (rightColumn && pairLineDrawn)
                nextRow(paintedBottom());
            pairLineDrawn = pairLineDrawn && !rightColumn;
            continue;
        }
        if (item.kind == DisplayItemKind::Cell && item.field == kNoField)
            captions.caption(item.column, value, cellColumn < 0);
        // Items whose label field is empty, or whose value is empty, are skipped without moving y.
        if (!label || value.isEmpty())
            continue;
        switch (item.kind) {
        case DisplayItemKind::Cell: {
            // Only a drawn cell starts or continues a cell row.
            cellColumn = item.column;
            const bool isCaption = item.field == kNoField;
            const int cellLeft = cardRect.left() + item.column;
            const QRect box = drawText(painter, QRect(cellLeft, y, cellRight(item, cardRect) - cellLeft, 0), isCaption ? m_fonts.label : m_fonts.value, value);
            // Caption cells are not rows of their own; they only name the values below them.
            if (!isCaption)
                addRow(captions.forValue(item.column), value, box);
            continue;
        }
        case DisplayItemKind::Middle: {
            // The label ends at the middle and the value starts there, unless the label is too
            // wide, in which case the row starts at the left margin.
            const int labelWidth = QFontMetrics(m_fonts.label, painter.device()).horizontalAdvance(*label) + kValueGap;
            drawRow(painter, y, std::max(left, middle - labelWidth), right, *label, value);
            break;
        }
        case DisplayItemKind::TitleLine:
        case DisplayItemKind::Line: {
            const QFont& font = item.kind == DisplayItemKind::TitleLine ? m_fonts.title : m_fonts.value;
            addRow(itemReaderLabel(item), value, drawText(painter, QRect(left, y, right - left, 0), font, value));
            break;
        }
        case DisplayItemKind::Link:
            m_linkRect = drawRow(painter, y, left, right, *label, value, toQColor(m_linkOpened ? kVisitedLinkColor : kLinkColor));
            // Only one link is clickable: a later link item replaces the rectangle and address of
            // an earlier one.
            m_linkAddress = QString::fromLatin1(item.linkScheme) + value;
            // drawRow has just added a row for this item, since its value is not empty.
            m_rows.back().role = DisplayRow::Link;
            break;
        default:
            drawRow(painter, y, left, right, *label, value);
            break;
        }
        // The next item starts a pitch below this one, or further down when the text wrapped.
        nextRow(paintedBottom());
    }
}

int CShowCardDialog::drawCentred(QPainter& painter, const QRect& cardRect, int y, const QFont& font, const QString& text,
                                 const QString& readerLabel)
{
    // An empty heading takes no room and adds no reader row.
    if (text.isEmpty())
        return y;
    const QRect box(cardRect.left() + kHeadingMargin, y, cardRect.width() - 2 * kHeadingMargin, 0);
    const QRect used = drawText(painter, box, font, text, Qt::AlignHCenter);
    addRow(readerLabel, text, used);
    // The next item starts 4 pixels below the last line drawn.
    return used.bottom() + 1 + 4;
}

QRect CShowCardDialog::drawText(QPainter& painter, const QRect& box, const QFont& font, const QString& text, Qt::Alignment alignment)
{
    // A zero-width box or empty text draws nothing and returns an empty box.
    if (box.width() <= 0 || text.isEmpty())
        return {};
    // A text too long for its line goes on over the lines below, whole:
    // broken between words where it can be, anywhere where it cannot.
    QTextLayout layout(text, font, painter.device());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal widest = 0;
    // Each line takes the whole box width and is placed under the one before; the widest line's
    // natural width and the total height give the box actually used.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    const int usedWidth = std::min(box.width(), static_cast<int>(std::ceil(widest)));
    // The layout itself centres each line inside the box width; x only places the returned box
    // over where centred text lands.
    const int x = alignment & Qt::AlignHCenter ? box.left() + (box.width() - usedWidth) / 2 : box.left();
    const QRect used(x, box.top(), usedWidth, static_cast<int>(std::ceil(height)));
    if (!m_measuring) {
        layout.draw(&painter, box.topLeft());
        m_painted << text;
    }
    // Recorded while measuring too, so measured and painted boxes are the same.
    notePainted(used);
    return used;
}

QRect CShowCardDialog::drawRow(QPainter& painter, int y, int left, int right, const QString& label, const QString& value,
                               const std::optional<QColor>& valueColor)
{
    return drawRow(painter, y, left, right, label, value, m_fonts.label, m_fonts.value, valueColor);
}

QRect CShowCardDialog::drawRow(QPainter& painter, int y, int left, int right, const QString& label, const QString& value,
                               const QFont& labelFont, const QFont& valueFont, const std::optional<QColor>& valueColor)
{
    // An empty value draws neither label nor value and adds no reader row.
    if (value.isEmpty())
        return {};
    QRect labelBox;
    QPoint valueAt(left, y);
    if (!label.isEmpty()) {
        labelBox = drawText(painter, QRect(left, y, right - left, 0), labelFont, label);
        const QFontMetrics labelMetrics(labelFont, painter.device());
        // Example: a label 60 pixels wide at left 15 puts the value at 15 + 60 + kValueGap,
        // provided the label stayed on one line and the value ends before right; otherwise the
        // value starts at the left, under the label.
        const int valueLeft = left + labelMetrics.horizontalAdvance(label) + kValueGap;
        // Beside the label when it fits there, else on the lines below it.
        const bool besideFits = labelBox.height() <= labelMetrics.height() + 1 &&
                                valueLeft + QFontMetrics(valueFont, painter.device()).horizontalAdvance(value) <= right;
        valueAt = besideFits ? QPoint(valueLeft, y) : QPoint(left, labelBox.bottom() + 1);
    }
    const QPen cardPen = painter.pen();
    if (valueColor)
        painter.setPen(*valueColor);
    const QRect valueBox = drawText(painter, QRect(valueAt, QSize(right - valueAt.x(), 0)), valueFont, value);
    // The card's pen is restored so a link colour does not carry into later text.
    painter.setPen(cardPen);
    addRow(label, value, labelBox.united(valueBox));
    // Only the value's box is returned, so a link is clicked on its value, not its label.
    return valueBox;
}

void CShowCardDialog::drawHidden(QPainter& painter, const QRect& cardRect, const QPoint& at, int field)
{
    const QString value = fieldText(field);
    // An empty hidden value draws no switch either.
    if (value.isEmpty())
        return;
    const int right = cardRect.right() - kMargin;
    QPoint valueAt(at.x(), at.y() + 2);
    // Printing draws no switch and always shows the value.
    if (!m_printMode) {
        const QString caption = uiText("CardDisplay", m_showHidden ? m_layout.captions.hide : m_layout.captions.show);
        const QFontMetrics metrics(m_fonts.label, painter.device());
        // The switch is the caption's width plus 12 and its line height plus 6.
        m_switchRect = QRect(at.x(), at.y(), metrics.horizontalAdvance(caption) + 12, metrics.height() + 6);
        if (!m_measuring) {
            qDrawShadePanel(&painter, m_switchRect, palette(), false, 1);
            painter.setFont(m_fonts.label);
            painter.drawText(m_switchRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
            m_painted << caption;
        }
        notePainted(m_switchRect);
        addRow(caption, QString(), m_switchRect, DisplayRow::Switch);
        valueAt.setX(m_switchRect.right() + 10);
        // A value that does not fit beside the switch goes on the lines below it.
        if (valueAt.x() + QFontMetrics(m_fonts.title, painter.device()).horizontalAdvance(value) > right)
            valueAt = QPoint(at.x(), m_switchRect.bottom() + kRowGap);
    }
    // The room of a hidden value is kept, so that showing it never changes the card's size.
    const bool shown = m_printMode || m_showHidden;
    QRect box;
    {
        // A hidden value is still laid out, as a measure, so its box and the card's height match
        // the shown state but nothing is painted.
        const QScopedValueRollback<bool> measuring(m_measuring, m_measuring || !shown);
        box = drawText(painter, QRect(valueAt, QSize(right - valueAt.x(), 0)), m_fonts.title, value);
    }
    // While the value is hidden, the reader row has the label and an empty value.
    addRow(toQString(m_card.fieldLabel(field)), shown ? value : QString(), box, DisplayRow::HiddenValue);
}

void CShowCardDialog::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to the base class.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    // The switch is checked before the link, and a click on neither opens the editor.
    if (m_switchRect.contains(at)) {
        toggleHidden();
        return;
    }
    if (m_linkRect.contains(at)) {
        // A mailto address is used as it is; any other value goes through QUrl::fromUserInput,
        // which guesses a scheme for a value written without one.
        openUrl(m_linkAddress.startsWith("mailto:") ? QUrl(m_linkAddress) : QUrl::fromUserInput(m_linkAddress));
        // From the next paint on, the link is drawn in the visited colour.
        m_linkOpened = true;
        update();
        return;
    }
    editCard();
}

void CShowCardDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Without a switch, Space goes to the base class.
        if (m_switchRect.isNull())
            return QWidget::keyPressEvent(event);
        toggleHidden();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editCard();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CShowCardDialog::editCard()
{
    // Nothing changes unless a hook is set and reports an edit.
    if (!m_editHook || !m_editHook(m_card))
        return;
    // The edit may have changed the hidden mode, so the switch follows it.
    m_showHidden = m_card.getHiddenMode() == CCard::kShowHidden;
    refreshNotes();
    // The values changed: the card may need more room, or less.
    fitWidth(width());
    update();
    // Sent after the display has been refreshed and resized, so listeners see the new card state.
    emit cardChanged(&m_card);
}
