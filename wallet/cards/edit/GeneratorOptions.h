// The small window beside a field's Generate button: what Generate makes,
// a password (its length, its classes of characters, whether look-alike
// characters are left out) or a passphrase (its number of words). A PIN's
// field offers its length only. Every change is the field's choice at once;
// Escape or a click elsewhere closes the window.
#pragma once

#include "GeneratorChoice.h"

#include <QFrame>

class QCheckBox;
class QRadioButton;
class QSpinBox;

class CGeneratorOptions : public QFrame {
    Q_OBJECT
public:
    // `pin`: digits only; `limit`: the most characters the field takes.
    CGeneratorOptions(const GeneratorChoice& choice, bool pin, int limit, QWidget* parent);

    GeneratorChoice choice() const;
    // Opens the window under `anchor`, the keyboard in its first control.
    void popUp(QWidget& anchor);

    QSpinBox& length() const { return *m_length; }
    QSpinBox& words() const { return *m_words; }
    QRadioButton& passphrase() const { return *m_passphrase; }
    QCheckBox& classBox(int index) const { return *m_classes[index]; }
    QCheckBox& lookalikes() const { return *m_lookalikes; }

signals:
    void changed(const GeneratorChoice& choice);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow();

    bool m_pin;
    QRadioButton* m_password;
    QRadioButton* m_passphrase;
    QSpinBox* m_length;
    QCheckBox* m_classes[4];
    QCheckBox* m_lookalikes;
    QSpinBox* m_words;
};
