#pragma once
// Reading the numeric edits of a settings dialog when it is confirmed. A
// dialog reads every field first and stores nothing until all of them have
// been read, so a reader that fails tells the user which text it could not
// take, puts the focus on that edit with its text selected, and leaves its
// output as it was.

#include <QString>

#include <cstdint>

class QLineEdit;

namespace ui {

// The message of a text that is no number, and of a text that is no whole
// number in the field's range.
QString NotARealNumberMessage(const QString& text);
QString NotAnIntegerMessage(const QString& text);

// The edit's text as a real number (the program's real-number rule). A text
// that is none, or lies beyond what a single-precision field holds when
// `single` is set, is refused as described above.
bool ReadRealField(QLineEdit& edit, double& out, bool single = false);

// The edit's text as a whole number in [lo, hi] (the program's whole-number
// rule), refused as described above otherwise.
bool ReadIntegerField(QLineEdit& edit, int32_t lo, int32_t hi, int32_t& out);

// Puts the focus on the edit and selects its text: where the user is sent
// to correct a value.
void FocusForCorrection(QLineEdit& edit);

} // namespace ui
