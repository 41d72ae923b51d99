/*
 * Builds a secret field's row around an existing line edit: the edit, the eye, Generate, the
 * options arrow and a strength label, each given a control id from its base plus the field's
 * number. The field counts as a PIN when its rules allow digits and nothing else; that choice sets
 * the secret's name and whether the edit is widened. The generator choice starts from the one
 * remembered under fieldKey. The options popup may replace it and remember it again. The strength
 * is worked out anew on each change of the text.
 */
#include "zenthoLib/Base/TraceLog.h"

#include "SecretFieldRow.h"

#include "ControlId.h"
#include "GeneratorOptions.h"
#include "InputLimit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int kEyeSize = 16;

// An open eye, or one struck through while the secret is hidden.
QPixmap eyePicture(const QColor& ink, bool struck)
{
    QPixmap picture(kEyeSize, kEyeSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.4));
    QPainterPath lids;
    // The upper lid and the lower lid are two quadratic curves from (1,8) to (15,8), bending
    // toward (8,1) and toward (8,15).
    lids.moveTo(1, 8);
    lids.quadTo(8, 1, 15, 8);
    lids.quadTo(8, 15, 1, 8);
    painter.drawPath(lids);
    // The brush is set only after the lids are drawn, so the eye's outline stays unfilled while
    // the pupil is filled.
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(8, 8), 2.2, 2.2);
    if (struck)
        painter.drawLine(QPointF(2, 14), QPointF(14, 2));
    return picture;
}

} // namespace

CSecretFieldRow::CSecretFieldRow(QLineEdit& edit, int field, const PasswordRules& rules, const std::string& fieldKey,
                                 QWidget* parent)
    : QWidget(parent), m_edit(edit), m_fieldKey(fieldKey),
      m_pin(rules.digits && !rules.lower && !rules.upper && !rules.symbols)
{
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    edit.setParent(this);
    edit.setEchoMode(QLineEdit::Password);
    if (!m_pin) {
        // Room for a long password, shown or as dots, without scrolling.
        const QFontMetrics metrics = edit.fontMetrics();
        // Takes the wider of 40 X's and 40 of the style's password characters, so the text fits
        // whether it is shown or hidden. Two frame widths and 8 pixels of margin are added.
        const int widest = std::max(metrics.horizontalAdvance(QString(kShownPasswordLength, u'X')),
                                    metrics.horizontalAdvance(QString(kShownPasswordLength, QChar(edit.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &edit)))));
        edit.setMinimumWidth(widest + 2 * edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    }
    line->addWidget(&edit, 1);
    // Set before reveal and choose, which both put m_secretName into their captions.
    m_secretName = m_pin ? QStringLiteral("PIN") : QStringLiteral("password");
    m_eye = named(new QToolButton(this), kRevealControlBase + field);
    m_eye->setCheckable(true);
    m_eye->setFocusPolicy(Qt::StrongFocus);
    QIcon eye;
    const QColor ink = palette().color(QPalette::ButtonText);
    // Unchecked (Off) means the secret is hidden and shows the struck eye; checked (On) shows the
    // open eye.
    eye.addPixmap(eyePicture(ink, true), QIcon::Normal, QIcon::Off);
    eye.addPixmap(eyePicture(ink, false), QIcon::Normal, QIcon::On);
    m_eye->setIcon(eye);
    connect(m_eye, &QToolButton::toggled, this, &CSecretFieldRow::reveal);
    reveal(false);
    line->addWidget(m_eye);
    m_generate = named(new QPushButton(QStringLiteral("Generate"), this), kGenerateControlBase + field);
    // Keeps Generate from becoming a dialog's default button and taking Enter.
    m_generate->setAutoDefault(false);
    line->addWidget(m_generate);
    m_optionsButton = named(new QToolButton(this), kGeneratorOptionsControlBase + field);
    m_optionsButton->setArrowType(Qt::DownArrow);
    m_optionsButton->setFocusPolicy(Qt::StrongFocus);
    const QString optionsName = QStringLiteral("Generator options for the %1").arg(m_secretName);
    m_optionsButton->setToolTip(optionsName);
    m_optionsButton->setAccessibleName(optionsName);
    connect(m_optionsButton, &QToolButton::clicked, this, &CSecretFieldRow::showOptions);
    line->addWidget(m_optionsButton);
    // The field's own rules are the fallback when nothing has been remembered under fieldKey.
    GeneratorChoice first;
    first.rules = rules;
    choose(rememberedChoice(m_fieldKey, first, typingLimit(edit)));
    m_strength = named(new QLabel(this), kStrengthControlBase + field);
    // Room for the longest text, so that the row does not move while the user types.
    m_strength->setMinimumWidth(m_strength->fontMetrics().horizontalAdvance(QStringLiteral("Strength: 9999 bits")));
    line->addWidget(m_strength);
    connect(m_generate, &QPushButton::clicked, this, &CSecretFieldRow::generate);
    connect(&edit, &QLineEdit::textChanged, this, &CSecretFieldRow::showStrength);
    // Shows the strength of any text the edit already holds.
    showStrength();
}

QString CSecretFieldRow::strengthText(const QString& secret)
{
    if (secret.isEmpty())
        return QString();
    const double bits = typedPasswordBits(secret.toStdString());
    // The bits are rounded down: 52.7 bits reads "Strength: 52 bits".
    return QStringLiteral("Strength: %1 bits").arg(static_cast<int>(std::floor(bits)));
}

void CSecretFieldRow::generate()
{
    // When no secret can be made, the reason goes to the strength label; the next edit of the text
    // replaces it.
    if (const auto secret = generateSecret(m_choice, typingLimit(m_edit)))
        setWholeText(m_edit, QString::fromStdString(*secret));
    else
        m_strength->setText(QStringLiteral("No passphrase of %1 words fits in %2 characters")
                                .arg(m_choice.words)
                                .arg(typingLimit(m_edit)));
}

void CSecretFieldRow::choose(const GeneratorChoice& choice)
{
    m_choice = choice;
    // A choice of 5 words gives "…passphrase of 5 words". A choice of no words names the length of
    // a password or PIN in characters.
    m_generate->setToolTip(choice.words > 0
                               ? QStringLiteral("Fill the field with a random passphrase of %1 words").arg(choice.words)
                               : QStringLiteral("Fill the field with a random %1 of %2 characters")
                                     .arg(m_secretName)
                                     .arg(choice.rules.length));
}

void CSecretFieldRow::showOptions()
{
    auto* options = new CGeneratorOptions(m_choice, m_pin, typingLimit(m_edit), this);
    // The popup deletes itself on close. Its changed signal is ignored when the choice is the
    // same. Otherwise the choice is applied and remembered under fieldKey for later rows of that
    // kind of field.
    options->setAttribute(Qt::WA_DeleteOnClose);
    connect(options, &CGeneratorOptions::changed, this, [this](const GeneratorChoice& choice) {
        if (choice == m_choice)
            return;
        choose(choice);
        rememberChoice(m_fieldKey, choice);
    });
    options->popUp(*m_optionsButton);
}

void CSecretFieldRow::reveal(bool shown)
{
    // Sets the echo mode and names the eye by what pressing it will do next.
    m_edit.setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    const QString caption = (shown ? QStringLiteral("Hide the %1") : QStringLiteral("Show the %1")).arg(m_secretName);
    m_eye->setToolTip(caption);
    m_eye->setAccessibleName(caption);
}

void CSecretFieldRow::showStrength() { m_strength->setText(strengthText(m_edit.text())); }
