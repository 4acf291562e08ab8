#pragma once
// The small evaluator of short formulas: decimal numbers, + - * / and
// parentheses, with "×", "÷", "X", "x" and braces as other forms. No
// functions, powers or constants, and no messages: a formula it cannot read
// to its end gives the value of its readable beginning, or 0. The text tidy's
// value change, the daylight-opening dialog and the parametric figures use
// it. It shares nothing with TGPcalc, the full formula evaluator.

#include <QString>

namespace kernel {

struct SimpleFormulaResult {
    double value = 0;
    // False where the formula gives no number a caller may use: a division
    // by zero, an operand missing at the end ("1+", "", "+"), or a number
    // with two separate points ("1.2.3"). `value` is then 0.
    bool valid = false;
};

SimpleFormulaResult SikiKeisan(const QString& text);

} // namespace kernel
