// The row of OK (id 1, the default) and Cancel (id 2) that ends the
// program's dialogs, right-aligned; the buttons accept and reject the dialog.
#pragma once

#include <QString>

class QDialog;
class QHBoxLayout;

// An empty `okText` is "OK" in the person's language.
QHBoxLayout* okCancelRow(QDialog& dialog, const QString& okText = QString());
