// A field that holds a password or a PIN, as the editor shows it: its edit
// box, hidden behind dots until the eye beside it shows it, a "Generate"
// button that fills it with a random secret the field takes (at first a PIN
// of digits as long as its limit allows, a password of every class of
// character), the button beside it that opens the generator's options (the
// choice is remembered for the kind of field) and the secret's strength in
// bits, kept up to date while the user types. A password's box has room for
// 40 characters. Whatever fills the box for the person goes in whole
// (setWholeText of InputLimit.h).
#pragma once

#include "GeneratorChoice.h"

#include <QWidget>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// A generate button has the id kGenerateControlBase + the field's number, its
// strength kStrengthControlBase + the field's number, its eye kRevealControlBase + the field's number,
// its options button kGeneratorOptionsControlBase + the field's number.
inline constexpr int kGenerateControlBase = 1300;
inline constexpr int kStrengthControlBase = 1350;
inline constexpr int kRevealControlBase = 1400;
inline constexpr int kGeneratorOptionsControlBase = 1450;

class CSecretFieldRow : public QWidget {
    Q_OBJECT
public:
    // The row owns nothing of `edit` but its place: the edit goes first in it.
    // `rules` are the field's first choice; `fieldKey` names the kind of
    // field its remembered choice is kept under ("Web Site/password").
    CSecretFieldRow(QLineEdit& edit, int field, const PasswordRules& rules, const std::string& fieldKey,
                    QWidget* parent);

    const GeneratorChoice& choice() const { return m_choice; }
    // Opens the generator's options under their button.
    void showOptions();

    // "Strength: N bits" of the edit's text; empty while the field is.
    static QString strengthText(const QString& secret);
    // The characters a password's box shows without scrolling.
    static constexpr int kShownPasswordLength = 40;

private:
    void generate();
    void showStrength();
    void reveal(bool shown);
    void choose(const GeneratorChoice& choice);

    QLineEdit& m_edit;
    std::string m_fieldKey;
    bool m_pin;
    GeneratorChoice m_choice;
    QPushButton* m_generate;
    QToolButton* m_optionsButton;
    // "PIN" or "password", as the eye and the Generate button name it.
    QString m_secretName;
    QToolButton* m_eye;
    QLabel* m_strength;
};
