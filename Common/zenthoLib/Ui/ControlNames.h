// The names a screen reader speaks for a window's controls: a control is
// named by its caption as the person reads it on the screen.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// `caption` without its mnemonic marks ("&", "&&" stays one "&") and without
// the colon that ends a label ("Card Name:", "Date Of Expiry :").
QString spokenCaption(const QString& caption);

// `label` captions `control`: it becomes the label's buddy (the label's
// mnemonic moves the focus there, and screen readers find the label beside
// it) and takes the label's spoken caption as its accessible name.
void nameAfterLabel(QLabel& label, QWidget& control);

// Names `control` by `caption` where no label stands beside it.
void nameControl(QWidget& control, const QString& caption);
