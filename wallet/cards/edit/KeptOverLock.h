// A dialog the wallet's lock hides behind the locked page, as it stands, and
// shows again once the password is given, instead of closing it as with
// Cancel: one that holds nothing the lock takes away (the card editor works
// on a copy of its card) and whose caller finds its card or category again
// once the dialog is done. The lock looks at the dialogs over the wallet
// from the bottom up and keeps them while they are marked so; the others
// close first.
#pragma once

#include <QVariant>
#include <QWidget>

inline constexpr const char* kKeptOverLock = "keptOverLock";

inline void keepOverLock(QWidget& dialog) { dialog.setProperty(kKeptOverLock, true); }

inline bool keptOverLock(const QWidget& dialog) { return dialog.property(kKeptOverLock).toBool(); }
