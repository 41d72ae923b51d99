/*
 * A popup frame that edits one GeneratorChoice through its controls and reports it on every
 * change. The constructor sets the controls from the given choice and connects each control to
 * follow. follow enables the controls of the chosen kind, keeps one class checked, raises the
 * length's minimum to the number of classes, and emits changed with a choice built afresh by
 * choice(). A PIN field hides all but the length, and its choice is digits of that length. popUp
 * places and shows the frame, and Escape, Return or Enter closes it.
 */
#include "GeneratorOptions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Same order as m_classes, so classBox(i) and choice() tie box i to the same rule.
struct ClassBox {
    const char* caption;
    bool PasswordRules::*chosen;
};
constexpr ClassBox kClassBoxes[] = {{"&Digits (0-9)", &PasswordRules::digits},
                                    {"Lo&wer-case letters (a-z)", &PasswordRules::lower},
                                    {"&Upper-case letters (A-Z)", &PasswordRules::upper},
                                    {"&Symbols (!#%...)", &PasswordRules::symbols}};

} // namespace

// Qt::Popup makes the frame a top-level window of its own that closes on a click outside it.
CGeneratorOptions::CGeneratorOptions(const GeneratorChoice& choice, bool pin, int limit, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_pin(pin)
{
    setObjectName(QStringLiteral("generatorOptions"));
    setAccessibleName(pin ? QStringLiteral("PIN generator options") : QStringLiteral("Password generator options"));
    setFrameShape(QFrame::StyledPanel);
    m_password = new QRadioButton(QStringLiteral("&Password"), this);
    m_passphrase = new QRadioButton(QStringLiteral("Pass&phrase"), this);
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("generatorLength"));
    // The range is set before the value, so a stored length beyond this field is clamped: limit 4
    // and a length of 20 show 4.
    m_length->setRange(1, limit > 0 ? std::min(limit, kMaxPasswordLength) : kMaxPasswordLength);
    m_length->setValue(choice.rules.length);
    auto* lengthLabel = new QLabel(QStringLiteral("&Length:"), this);
    lengthLabel->setBuddy(m_length);
    for (std::size_t i = 0; i < std::size(kClassBoxes); ++i) {
        m_classes[i] = new QCheckBox(QString::fromLatin1(kClassBoxes[i].caption), this);
        // No class chosen means all four, as the generator takes it.
        const bool any = choice.rules.digits || choice.rules.lower || choice.rules.upper || choice.rules.symbols;
        // With no class chosen, all four boxes are checked.
        m_classes[i]->setChecked(!any || choice.rules.*kClassBoxes[i].chosen);
    }
    m_lookalikes = new QCheckBox(QStringLiteral("Leave out &look-alikes (0 O o I l 1 |)"), this);
    m_lookalikes->setChecked(choice.rules.noLookalikes);
    m_words = new QSpinBox(this);
    m_words->setObjectName(QStringLiteral("generatorWords"));
    m_words->setRange(1, kMaxPassphraseWords);
    // A password choice still gives the words box a value, 5, so switching to a passphrase starts
    // there.
    m_words->setValue(choice.words > 0 ? choice.words : kDefaultPassphraseWords);
    auto* wordsLabel = new QLabel(QStringLiteral("&Words:"), this);
    wordsLabel->setBuddy(m_words);
    (choice.words > 0 && !pin ? m_passphrase : m_password)->setChecked(true);

    auto* form = new QFormLayout;
    form->addRow(lengthLabel, m_length);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_password);
    layout->addLayout(form);
    for (QCheckBox* box : m_classes)
        layout->addWidget(box);
    layout->addWidget(m_lookalikes);
    auto* wordsForm = new QFormLayout;
    wordsForm->addRow(wordsLabel, m_words);
    layout->addWidget(m_passphrase);
    layout->addLayout(wordsForm);
    // A PIN is digits of a length: the rest does not apply.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_password, m_passphrase, m_lookalikes, m_words, wordsLabel})
        control->setVisible(!pin);
    for (QCheckBox* box : m_classes)
        box->setVisible(!pin);

    for (QRadioButton* kind : {m_password, m_passphrase})
        connect(kind, &QRadioButton::toggled, this, &CGeneratorOptions::follow);
    for (QSpinBox* spin : {m_length, m_words})
        connect(spin, &QSpinBox::valueChanged, this, &CGeneratorOptions::follow);
    for (QCheckBox* box : m_classes)
        connect(box, &QCheckBox::toggled, this, &CGeneratorOptions::follow);
    connect(m_lookalikes, &QCheckBox::toggled, this, &CGeneratorOptions::follow);
    // Sets the enabled states and the minimum for the starting choice. Its changed signal reaches
    // no one yet, as nothing can connect before the constructor returns.
    follow();
}

GeneratorChoice CGeneratorOptions::choice() const
{
    GeneratorChoice choice;
    choice.rules.length = m_length->value();
    // A PIN gets digits and the length only; its words stay 0, so generateSecret makes a password.
    if (m_pin) {
        choice.rules.digits = true;
        return choice;
    }
    for (std::size_t i = 0; i < std::size(kClassBoxes); ++i)
        choice.rules.*kClassBoxes[i].chosen = m_classes[i]->isChecked();
    choice.rules.noLookalikes = m_lookalikes->isChecked();
    // The words count only while the passphrase is chosen; otherwise 0 keeps it a password.
    choice.words = m_passphrase->isChecked() ? m_words->value() : 0;
    return choice;
}

void CGeneratorOptions::follow()
{
    const bool phrase = m_passphrase->isChecked();
    m_length->setEnabled(!phrase);
    for (QCheckBox* box : m_classes)
        box->setEnabled(!phrase);
    m_lookalikes->setEnabled(!phrase);
    m_words->setEnabled(phrase);
    // The last class chosen cannot be cleared: a password needs one.
    int chosen = 0;
    for (QCheckBox* box : m_classes)
        chosen += box->isChecked() ? 1 : 0;
    // The one checked box is disabled so it cannot be cleared. Checking a second box runs follow
    // again, and the loop above enables them all. In phrase mode all of them are disabled anyway.
    for (QCheckBox* box : m_classes)
        if (box->isChecked() && chosen == 1)
            box->setEnabled(false);
    // A password holds one character of each class chosen at least.
    if (!m_pin)
        m_length->setMinimum(chosen);
    emit changed(choice());
}

void CGeneratorOptions::popUp(QWidget& anchor)
{
    // The frame is sized before it is placed. The point is the anchor's bottom-left corner in
    // screen coordinates, since a popup is a top-level window.
    adjustSize();
    move(anchor.mapToGlobal(QPoint(0, anchor.height())));
    show();
    (m_pin                     ? static_cast<QWidget*>(m_length)
     : m_password->isChecked() ? m_password
                               : m_passphrase)
        ->setFocus(Qt::PopupFocusReason);
}

void CGeneratorOptions::keyPressEvent(QKeyEvent* event)
{
    // Every change was already emitted, so Return or Enter closes with the choice kept, as Escape
    // does. Other keys go on to QFrame.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}
