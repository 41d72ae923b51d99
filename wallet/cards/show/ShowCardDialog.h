// The display of one card: a picture of a card painted in the card's colours,
// with its picture, border and icon, the kind's fields drawn on it and the
// notes in a read-only box below. The painting goes through `paintCard`, so
// the same code draws onto the window, an image or a printer.
//
// The display is never smaller than 275 x 310 pixels; given more width it
// lays the card out across it. A value too long for its line wraps onto the
// lines below, whole, and the card grows downwards to hold it; the icon
// moves below any text it would cover.
#pragma once

#include "CardDisplayLayout.h"
#include "platform/CString.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class CCard;
class CFieldCard;
class ICardSoundPlayer;
class QPlainTextEdit;

// One line of what the card shows, as a reader hears it.
struct DisplayRow {
    enum Role {
        Text,
        Link,
        // The kind's hidden value; its value is empty while it is hidden.
        HiddenValue,
        // The switch that shows and hides it.
        Switch,
    };
    QString label;
    QString value;
    QRect rect;
    Role role = Text;
};

class CShowCardDialog : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kBaseSize{275, 310};

    // Opens the card editor on the card; true when the user confirmed it.
    using EditHook = std::function<bool(CCard&)>;

    // `layout` says what the kind draws; the card, the player and the
    // layout outlive the display.
    CShowCardDialog(CFieldCard& card, const CardDisplayLayout& layout, ICardSoundPlayer& sound, const CString& programDir,
                    QWidget* parent = nullptr);

    void setIcon(const QPixmap& icon) { m_icon = icon; }
    void setEditHook(EditHook hook) { m_editHook = std::move(hook); }
    // Printing leaves out the picture, the icon and the switch, and always draws hidden values.
    void setPrintMode(bool on);
    bool showsHidden() const { return m_showHidden; }
    // Shows the hidden value, or hides it again, as a click on the switch does.
    void toggleHidden();
    // Where the last painting put the switch of the hidden value; empty when it drew none.
    QRect hiddenSwitchRect() const { return m_switchRect; }
    // Where the last painting put the icon; empty when it drew none.
    QRect iconRect() const { return m_iconRect; }
    CFieldCard& card() const { return m_card; }

    // Takes `width` (at least the base width) and the height the card needs at it.
    void fitWidth(int width);
    // The height of the display at `width`: the painted card, then the notes box.
    int heightFor(int width);

    // Paints the card into `cardRect` of the painter's coordinates. In print mode the card
    // comes out at the size it has on the screen, whatever the device's resolution and the
    // painter's mapping.
    void paintCard(QPainter& painter, const QRect& cardRect);
    // The texts the last painting drew, in order.
    const QStringList& paintedTexts() const { return m_painted; }
    // What the card shows, line by line, in the display's coordinates (laid out
    // first if it was never painted).
    const std::vector<DisplayRow>& rows();

signals:
    void cardChanged(CCard* card);

protected:
    struct Fonts {
        QFont title, label, value, bigTitle, emphasis;
    };

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Space shows or hides the hidden value, Return edits the card.
    void keyPressEvent(QKeyEvent* event) override;

    // Draws the kind's fields over the common background; the table's items by default.
    virtual void drawContents(QPainter& painter, const QRect& cardRect);

    // The drawing primitives of the kinds, each recording what it painted.
    // Draws the text centred in the card from `y`; gives the y below it.
    // `readerLabel` names the text for a screen reader.
    int drawCentred(QPainter& painter, const QRect& cardRect, int y, const QFont& font, const QString& text, const QString& readerLabel = {});
    // Draws a label and its value, nothing when the value is empty; a value
    // that does not fit beside its label goes below it. Gives the box the value takes.
    QRect drawRow(QPainter& painter, int y, int left, int right, const QString& label, const QString& value,
                  const std::optional<QColor>& valueColor = std::nullopt);
    QRect drawRow(QPainter& painter, int y, int left, int right, const QString& label, const QString& value, const QFont& labelFont,
                  const QFont& valueFont, const std::optional<QColor>& valueColor = std::nullopt);
    // The switch of the hidden `field` with its top-left corner `at`, and the
    // value beside it (or below it when it does not fit) while shown. The
    // room for the value is kept while it is hidden.
    void drawHidden(QPainter& painter, const QRect& cardRect, const QPoint& at, int field);
    // Draws `text` from the top of `box`: on one line when it fits, else
    // wrapped within the box's width. Gives the rectangle it took.
    QRect drawText(QPainter& painter, const QRect& box, const QFont& font, const QString& text, Qt::Alignment alignment = Qt::AlignLeft);
    // Counts `box` as painted: the card grows to hold it and the icon keeps off it.
    void notePainted(const QRect& box);
    // The label a reader hears before a value drawn without one: the label
    // the export gives `field`; empty for the card's name or no field.
    QString readerLabel(int field) const;
    // Records a line of what the card shows for readers (the label without its colon).
    void addRow(const QString& label, const QString& value, const QRect& rect, DisplayRow::Role role = DisplayRow::Text);
    // The lowest y painted so far.
    int paintedBottom() const { return m_contentBottom; }

    // The room between a row's label and its value.
    static constexpr int kValueGap = 5;

    const Fonts& fonts() const { return m_fonts; }
    bool printMode() const { return m_printMode; }

private:
    static Fonts makeFonts(bool print);
    // How much larger than on the screen one pixel of the layout is drawn with `painter`.
    static QSizeF printScale(const QPainter& painter);

    void paintLayout(QPainter& painter, const QRect& cardRect);
    // Lays the card out at `width` without showing it; gives the lowest y it paints.
    int measure(int width, int height);
    void placeIcon(QPainter& painter, const QRect& cardRect);

    void refreshNotes();
    void reloadPicture();
    void drawPicture(QPainter& painter, const QRect& cardRect) const;
    int rowSlots() const;
    // The right edge of a cell: the next cell of its row, else the card's edge.
    int cellRight(const DisplayItem& item, const QRect& cardRect) const;
    std::optional<QString> rowLabel(const DisplayItem& item) const;
    QString itemReaderLabel(const DisplayItem& item) const;
    QString itemText(const DisplayItem& item) const;
    QString fieldText(int field) const;
    void editCard();

    CFieldCard& m_card;
    const CardDisplayLayout& m_layout;
    ICardSoundPlayer& m_sound;
    CString m_programDir;
    QPlainTextEdit* m_notes;
    Fonts m_fonts;
    QImage m_picture;
    QPixmap m_icon;
    EditHook m_editHook;
    QRect m_switchRect;
    QRect m_iconRect;
    QRect m_linkRect;
    QString m_linkAddress;
    bool m_linkOpened = false;
    QStringList m_painted;
    std::vector<DisplayRow> m_rows;
    std::vector<QRect> m_paintedBoxes;
    int m_contentBottom = 0;
    bool m_laidOut = false;
    bool m_measuring = false;
    bool m_printMode = false;
    bool m_showHidden = false;
    bool m_firstPaint = true;
};
