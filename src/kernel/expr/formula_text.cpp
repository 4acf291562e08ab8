#include "kernel/expr/formula_text.h"

#include "kernel/expr/formula_calc.h"
#include "kernel/format.h"
#include "kernel/geometry/points.h"
#include "kernel/text/jtext_utils.h"

namespace kernel {

CalcTextResult CalculatedText(const QString& boxText, int32_t decimals, CalcTextForm form,
                              const std::function<void(const QString&)>& sink)
{
    CalcTextResult out;
    out.text = boxText;
    if (boxText.isEmpty())
        return out;

    // The prefix keeps the text up to its first "=", else its first
    // full-width "＝", else gets an "=" of its own.
    QString prefix;
    qsizetype eq = boxText.indexOf(u'=');
    if (eq < 0)
        eq = boxText.indexOf(QChar(0xFF1D));
    prefix = eq >= 0 ? boxText.left(eq + 1) : boxText + u'=';

    QString expression = ToHalfWidth(boxText);
    const qsizetype cut = expression.indexOf(u'=');
    if (cut >= 0)
        expression.truncate(cut);
    for (QChar& c : expression)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);

    const FormulaResult r = TGPcalc(sink).Evaluate(expression);
    // ")(" is a value only to the old callers that read 0 as "nothing".
    if (!r.valid())
        return out;

    QString number;
    if (decimals == 0) {
        number = Format("%g", r.value);
    } else {
        number = Format("%3.3f", TruncDigits(decimals, r.value));
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(u'.'))
            number.chop(1);
    }
    out.valid = true;
    out.text = form == CalcTextForm::FormulaAndResult ? prefix + u' ' + number : number;
    return out;
}

} // namespace kernel
