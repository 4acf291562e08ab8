/*
 * Evaluates a typed expression at two moments. Enter keeps the sign of the result, passes it
 * through CountEnter and commits it with Atai_Set, while a click or entering the box shows and
 * stores the absolute value without that commit. Between them, Change follows plain decimals as
 * they are typed.
 */
#include "ui/controls/custom_combo_calc.h"


#include <cmath>

TCustomCombocalc::TCustomCombocalc(QWidget* parent) : ui::SingleValueCalcBox(parent) {}

kernel::BoxCalcResult TCustomCombocalc::Evaluate(const QString& text) const
{
    return kernel::EvaluateBoxExpression(text, kernel::BoxSignRule::SignIgnored);
}

bool TCustomCombocalc::KeyPress(QChar& key)
{
    FilterKey(key, u"()*+-./");
    return CalcComboBase::KeyPress(key);
}

bool TCustomCombocalc::EnterCommit()
{
    const kernel::BoxCalcResult r = Calc_Siki(Text());
    if (!r.ok())
        return ShowCalcError(r);
    const double v = CountEnter(r.value);
    ShowSelected(kernel::BoxValueText(v));
    Atai_Set();
    return true;
}

bool TCustomCombocalc::DoEnter()
{
    CalcComboBase::DoEnter();
    edit()->selectAll();
    return Click();
}

bool TCustomCombocalc::Change()
{
    // A plain decimal is the value while it is typed; its sign counts for
    // nothing here, as in the box's arithmetic.
    const QString text = Text();
    double v = 0;
    if (!PlainDecimalValue(text, v))
        return false;
    // Anser is set before the character test, so text that reads as a decimal but fails the test
    // still updates the value; only the base Change is skipped.
    Anser = std::fabs(v);
    if (!IsPlainNumberText(text, u"*/-,.()+"))
        return false;
    return CalcComboBase::Change();
}

bool TCustomCombocalc::Click()
{
    if (LeavesEmpty())
        return true;
    const kernel::BoxCalcResult r = Calc_Siki(Text());
    if (!r.ok())
        return ShowCalcError(r);
    const double v = std::fabs(r.value);
    ShowSelected(kernel::BoxValueText(v));
    Anser = v;
    return CalcComboBase::Click();
}
