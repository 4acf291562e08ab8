#pragma once
// The calculation of the text panel: a typed text such as "1+2" or
// "10/3=" gets its value written behind the equals sign, or becomes the
// value alone.

#include <QString>

#include <cstdint>
#include <functional>

namespace kernel {

enum class CalcTextForm {
    FormulaAndResult, // "1+2" -> "1+2= 3"
    ResultOnly,       // "1+2" -> "3"
};

struct CalcTextResult {
    bool valid = false; // false: the expression cannot be evaluated, the text stays
    QString text;
};

// `decimals` is the number of decimals results keep (0: the general format;
// otherwise cut, not rounded, and at most three shown). Only an expression
// that cannot be evaluated fails: a result of 0 is a result. Evaluation
// notices go to `sink` as in TGPcalc.
CalcTextResult CalculatedText(const QString& boxText, int32_t decimals, CalcTextForm form,
                              const std::function<void(const QString&)>& sink = {});

} // namespace kernel
