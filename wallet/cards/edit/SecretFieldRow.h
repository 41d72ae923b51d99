// A field that holds a password or a PIN, as the editor shows it: its edit
// box, hidden behind dots until the eye beside it shows it, a "Generate"
// button that fills it with a random secret the field takes (a PIN of
// digits as long as its limit allows, a password of every class of
// character) and the secret's strength in bits, kept up to date while the
// user types. A password's box has room for 40 characters. Whatever fills
// the box for the person goes in whole (setWholeText of InputLimit.h).
#pragma once

#include "passwords/PasswordGenerator.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// A generate button has the id kGenerateControlBase + the field's number, its
// strength kStrengthControlBase + the field's number, its eye kRevealControlBase + the field's number.
inline constexpr int kGenerateControlBase = 1300;
inline constexpr int kStrengthControlBase = 1350;
inline constexpr int kRevealControlBase = 1400;

class CSecretFieldRow : public QWidget {
    Q_OBJECT
public:
    // The row owns nothing of `edit` but its place: the edit goes first in it.
    CSecretFieldRow(QLineEdit& edit, int field, const PasswordRules& rules, QWidget* parent);

    // "Strength: N bits" of the edit's text; empty while the field is.
    static QString strengthText(const QString& secret);
    // The characters a password's box shows without scrolling.
    static constexpr int kShownPasswordLength = 40;

private:
    void generate();
    void showStrength();
    void reveal(bool shown);

    QLineEdit& m_edit;
    PasswordRules m_rules;
    // "PIN" or "password", as the eye and the Generate button name it.
    QString m_secretName;
    QToolButton* m_eye;
    QLabel* m_strength;
};
