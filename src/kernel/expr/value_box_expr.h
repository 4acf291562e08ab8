#pragma once
// The small arithmetic of the value boxes: numbers, "+ - * /" and
// parentheses, read left to right with "*" and "/" binding tighter, and the
// two shorthands of the single-value box (an arc tangent in degrees and a
// degree-minute-second value). The evaluation never throws: a text that ends
// where an operand is expected, a division by zero or a result beyond the
// double range comes back as an error beside the value, and the box decides
// what the user is told.

#include <QString>
#include <QStringView>

namespace kernel {

enum class BoxCalcError {
    None,
    MissingOperand, // the text ends where a number or "(" is expected
    DivisionByZero, // also 0/0
    Overflow,       // a number or a result beyond the double range
    TooDeep,        // parentheses nested deeper than the evaluator follows
};

struct BoxCalcResult {
    double value = 0;
    BoxCalcError error = BoxCalcError::None;
    int posi = 1; // 1-based read position where the reading stopped

    bool ok() const { return error == BoxCalcError::None; }
};

// What may stand in front of a number and is skipped: only "+" (the
// single-value and pair boxes: a "-" there is the subtraction from an empty
// number, so '-5' is 0 - 5), or "+" and "-" both (the plain calculating box:
// '-5' is 5, '3*-2' is 6).
enum class BoxSignRule { PlusIgnored, SignIgnored };

// The expression grammar alone. Blanks are not allowed; reading stops at the
// first character that fits nowhere and the rest is ignored ('12abc' is 12).
// A missing ")" at the end does no harm. An empty text is 0. A whole text
// that is one number in exponent notation ("1E-7", "-2.5E20": what an owner
// formatting with the general format puts in; no "E" can be typed) is that
// number, its sign taken by the rule.
BoxCalcResult EvaluateBoxExpression(QStringView text, BoxSignRule rule);

// The single-value box's reading: empty is 0; "//x" is the arc tangent of the
// expression x in degrees; D"@@"M or D"@@"M"@"S (the marker at position 2 or
// later) is D + M/60 + S/3600 with each part a plain number (0 when it is
// not one); anything else is an expression with "+" ignored before numbers.
BoxCalcResult EvaluateComboCalcText(QStringView text);

// The longest text a value box takes once the user has entered it.
inline constexpr int kBoxTextMaxLength = 250;

// The text a box shows for a value, which the evaluators read back as the
// value shown: the general format's 15 significant digits (FloatToStr), in
// fixed notation also where the general format writes an exponent that the
// grammar would stop at ("0.0000001", not "1E-7"). Only a magnitude whose
// fixed text would not fit in a box keeps the exponent form.
QString BoxValueText(double v);

// The text the user is shown for an error.
QString BoxCalcErrorMessage(BoxCalcError error);

} // namespace kernel
