#pragma once
// Reading the numeric edits of a settings dialog when it is confirmed. A
// dialog reads every field first and stores nothing until all of them have
// been read, so a reader that fails tells the user which text it could not
// take, puts the focus on that edit with its text selected, and leaves its
// output as it was.

#include "kernel/expr/value_box_expr.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;
class TComboBCalc;
class TComboCalc;
class TSaEdit;

namespace ui {

class CalcComboBase;

// The message of a text that is no number, and of a text that is no whole
// number in the field's range.
QString NotARealNumberMessage(const QString& text);
QString NotAnIntegerMessage(const QString& text);
// The message of a number a field cannot hold.
QString OutOfRangeMessage(const QString& text);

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

// A value box's text as the box reads it: a plain number (exponent
// included) as it stands, otherwise the box's arithmetic `evaluate`. A text
// the arithmetic refuses gets the box's message, a word (a text in which
// it reads no number at all) the message of a text that is no number
// (false). An empty text is 0, as the box's Enter takes it.
bool ReadBoxText(const QString& text, double& out,
                 kernel::BoxCalcResult (*evaluate)(QStringView));
// The arithmetic of one half of a pair box's text.
kernel::BoxCalcResult EvaluatePairHalf(QStringView text);
// The focus back to a box as after a message box closed over it: the box is
// not entered again, which would read its text once more (and complain
// again, or rewrite what the user has to correct). The tab page or the
// scrolled part that holds the box is shown first.
void FocusBoxForCorrection(QComboBox& box);
// A box the user emptied (one that leaves an empty text to its owner,
// CalcComboBase::SetEmptyLeftToOwner) is no value: refused with the message
// of a text that is no number, the focus back on it (true).
bool RefuseEmptied(CalcComboBase& box);
// The value boxes within `dialog` are read as numbers when it is confirmed:
// each leaves an emptied text to the dialog (above), so that neither Enter,
// nor leaving the box, nor the taking at OK turns it into 0 or 1.
void LeaveEmptiedBoxesToDialog(QWidget& dialog);
// The confirmation of such a dialog: the boxes take what was typed
// (TakeTypedTexts), and the first that was left emptied is refused as above
// (false): the dialog then reads nothing and stores nothing.
bool TakeTypedValues(QWidget& dialog);
// What a calculating value box shows, read as above; negative only when the
// box takes negatives. A text that cannot be read, or an emptied box, puts
// the focus back.
bool ReadValueBoxField(TComboCalc& box, double& out);
// What a pair box shows, read as its Enter reads it: its own split ("100"
// for 100,100, "100..50", empty for 0,0), each half as above. A text that
// cannot be read puts the focus back.
bool ReadPairBoxField(TComboBCalc& box, double& x, double& y);

// The value boxes of a dialog taken as they are shown when it is confirmed,
// also what was typed and not entered: every box is read first, and the
// first that cannot be read is refused as above, so that nothing is taken
// (false). Then each box takes its value as a click in it does: it shows
// and holds the value, and its click tells its owner, who stores it. A
// disabled box is left as it is: the user cannot correct it.
bool TakeShownValues(const std::vector<CalcComboBase*>& boxes);

// A numeric edit of a settings dialog: a point allowed or not, the digits
// before and after it, and the most characters typing may give (0: no
// limit; a value the dialog shows is never cut).
struct NumericEditShape {
    bool dot;
    int integers;
    int decimals;
    int maxChars;
};
TSaEdit* MakeNumericEdit(QWidget* parent, const NumericEditShape& shape);

} // namespace ui
