// The editor's fields keep their character limits, but what a limit cuts
// from a keystroke or a paste is never lost in silence: the field says why
// in a note beside it, which a screen reader reads as the field's description.
#pragma once

class QLineEdit;
class QPlainTextEdit;

// Says so whenever `edit` refuses or cuts what the person typed or pasted:
// its maximum length or, below it, its validator (digits only).
void noticeCutInput(QLineEdit& edit);

// Keeps `edit` at `limit` characters while the person types or pastes, and says so when it cuts.
void limitWithNotice(QPlainTextEdit& edit, int limit);
