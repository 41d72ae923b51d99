#include "CardCreditCardShow.h"

#include "cards/CardCreditCard.h"
#include "zenthoLib/Ui/FontSetup.h"
#include "zenthoLib/Ui/QtText.h"
#include "zenthoLib/Ui/UiText.h"

#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

using Card = CCardCreditCard;

// What the kind draws by code of its own; the table only gives the PIN switch.
constexpr CardDisplayLayout kLayout = {CardType::CreditCard, {}, kPinCaptions};

struct MakerPicture {
    const char* resource;
    QPoint place;
};

// One picture per maker, in the order of the card-type list after its empty entry.
constexpr MakerPicture kMakerPictures[] = {
    {":/cards/american-express.png", {130, 10}},
    {":/cards/dinners-club.png", {132, 15}},
    {":/cards/discover.png", {105, 8}},
    {":/cards/mastercard.png", {120, 8}},
    {":/cards/switch.png", {140, 12}},
    {":/cards/visa.png", {120, 8}},
};
static_assert(std::size(kMakerPictures) + 1 == std::size(Card::kCardTypes));

constexpr int kLeft = 15;
// The tops of the lines, each the least: a line goes lower when the one above it took more room.
constexpr int kProviderTop = 10;
constexpr int kNumberTop = 73;
constexpr int kExpiresTop = 100;
constexpr int kNameTop = 125;
constexpr int kLostCardTop = 160;
// The PIN and its switch have the line below the number to call if the card is lost.
constexpr int kPinTop = 189;
// How far the provider and the name and number lines stop short of the card's right edge.
constexpr int kProviderRightGap = 55;
constexpr int kTextRightGap = 40;
constexpr int kPictureGap = 5;
constexpr int kLineGap = 2;
constexpr const char* kLostCardLabel = QT_TRANSLATE_NOOP("CardDisplay", "Call this number if card is lost:");

} // namespace

CCardCreditCardShow::CCardCreditCardShow(CCardCreditCard& card, ICardSoundPlayer& sound, const CString& programDir, QWidget* parent)
    : CShowCardDialog(card, kLayout, sound, programDir, parent), m_creditCard(card), m_lostCardFont(windowsFont("Areal", 12, 400))
{
    loadMakerPicture(toQString(card.getCardType()));
}

void CCardCreditCardShow::loadMakerPicture(const QString& cardType)
{
    m_makerType = cardType;
    m_makerPicture = QImage();
    // The type is compared exactly: a maker typed in other letters draws no picture.
    const auto* const makers = std::begin(Card::kCardTypes) + 1;
    const auto found = std::find_if(makers, std::end(Card::kCardTypes), [&](const char* maker) { return cardType == QLatin1String(maker); });
    if (found == std::end(Card::kCardTypes))
        return;
    const MakerPicture& picture = kMakerPictures[found - makers];
    m_makerPicture.load(picture.resource);
    m_makerPlace = picture.place;
}

void CCardCreditCardShow::drawContents(QPainter& painter, const QRect& cardRect)
{
    const QString cardType = toQString(m_creditCard.getCardType());
    if (cardType != m_makerType)
        loadMakerPicture(cardType);
    const QPoint origin = cardRect.topLeft();
    const int left = origin.x() + kLeft;
    const int textRight = cardRect.right() + 1 - kTextRightGap;
    const bool drawsPicture = !printMode() && !m_makerPicture.isNull();
    // The provider stops short of the maker picture so that neither hides the other.
    int providerRight = cardRect.right() + 1 - kProviderRightGap;
    if (drawsPicture) {
        const QRect picture(origin + m_makerPlace, m_makerPicture.size());
        painter.drawImage(picture.topLeft(), m_makerPicture);
        providerRight = std::min(providerRight, picture.left() - kPictureGap);
    }
    const auto lineTop = [&](int top) { return std::max(origin.y() + top, paintedBottom() + kLineGap); };

    const QString provider = toQString(m_creditCard.getCardProvider());
    addRow(readerLabel(Card::field("cardProvider")), provider, drawText(painter, QRect(left, origin.y() + kProviderTop, providerRight - left, 0), fonts().title, provider));
    if (drawsPicture)
        notePainted(QRect(origin + m_makerPlace, m_makerPicture.size()));
    drawCentred(painter, cardRect, lineTop(kNumberTop), fonts().bigTitle, toQString(m_creditCard.getCardNumber()),
                readerLabel(Card::field("cardNumber")));
    drawRow(painter, lineTop(kExpiresTop), left, cardRect.right() - kLeft,
            uiText("CardDisplay", QT_TRANSLATE_NOOP("CardDisplay", "Expires : ")),
            toQString(m_creditCard.getExpires()));
    const QString name = toQString(m_creditCard.getNameOnCard());
    addRow(readerLabel(Card::field("nameOnCard")), name, drawText(painter, QRect(left, lineTop(kNameTop), textRight - left, 0), fonts().title, name));
    drawRow(painter, lineTop(kLostCardTop), left, textRight, uiText("CardDisplay", kLostCardLabel),
            toQString(m_creditCard.getLostCardNumber()), m_lostCardFont, m_lostCardFont);
    drawHidden(painter, cardRect, QPoint(left, lineTop(kPinTop)), Card::field("pin"));
}
