// Marks a text the person sees as one the windows translate, without making
// the engine depend on Qt: QT_TRANSLATE_NOOP(context, text) is the text itself
// here (QT_TRANSLATE_N_NOOP the same for a text with a count, %n), and Qt's
// lupdate, which knows the macros by their names, collects it into
// translations/keldra_<language>.ts under `context`. The window then looks the
// English text up in that context at its boundary (uiText()). The definitions
// are the ones Qt's own header has, so both may be seen together.
//
// A text made of pieces is one format with %1, %2, ... (so that a language
// may reorder them) filled in by fillFormat(); an engine text that the window
// shows translated takes a TextLookup, which the window answers with its
// translation and everything else leaves out (English).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#define QT_TRANSLATE_NOOP(scope, x) x
#define QT_TRANSLATE_N_NOOP(scope, x) x

// A marked text in the person's language, by its context and English text.
using TextLookup = std::function<std::string(const char* context, const char* english)>;

// `text` through `lookup`, or as it is without one.
std::string lookUpText(const TextLookup& lookup, const char* context, const char* text);

// `format` with %1 to %9 replaced by `values` and %n by `count`, in one pass,
// so that a value that holds "%2" stays as it is.
std::string fillFormat(std::string_view format, const std::vector<std::string>& values, int count = -1);
