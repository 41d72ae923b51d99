// Marks a text the person sees as one the windows translate, without making
// the engine depend on Qt: QT_TRANSLATE_NOOP(context, text) is the text itself
// here (QT_TRANSLATE_N_NOOP the same for a text with a count, %n), and Qt's
// lupdate, which knows the macros by their names, collects it into
// translations/keldra_<language>.ts under `context`. The window then looks the
// English text up in that context at its boundary (uiText()). The definitions
// are the ones Qt's own header has, so both may be seen together.
#pragma once

#define QT_TRANSLATE_NOOP(scope, x) x
#define QT_TRANSLATE_N_NOOP(scope, x) x
