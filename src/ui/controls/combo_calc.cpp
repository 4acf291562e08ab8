#include "ui/controls/combo_calc.h"

#include "kernel/format.h"
#include "kernel/parse.h"

#include <cmath>

TComboCalc::TComboCalc(QWidget* parent) : ui::SingleValueCalcBox(parent) {}

kernel::BoxCalcResult TComboCalc::Evaluate(const QString& text) const
{
    return kernel::EvaluateComboCalcText(text);
}

bool TComboCalc::KeyPress(QChar& key)
{
    FilterKey(key, Fseisu ? u"-" : u"()*+-./@");
    return CalcComboBase::KeyPress(key);
}

bool TComboCalc::EnterCommit()
{
    const kernel::BoxCalcResult r = Calc_Siki(Text());
    if (!r.ok())
        return ShowCalcError(r);
    const double v = CountEnter(r.value);
    const double w = FMainasu ? v : std::fabs(v);
    QString shown;
    if (Fseisu)
        shown = w >= 0.999 ? FormatFixed(w, 0) : FormatFixed(w, 2);
    else
        shown = kernel::BoxValueText(w);
    ShowSelected(shown);
    Anser = StrToFloatDef(Text(), 0);
    if (Fzerokyohi && Anser == 0) {
        Anser = 1;
        ShowSelected(QStringLiteral("1"));
    }
    Atai_Set();
    return true;
}

bool TComboCalc::DoEnter()
{
    CalcComboBase::DoEnter();
    edit()->setMaxLength(kMaxTextLength);
    return Click();
}

bool TComboCalc::Change()
{
    // A plain decimal is the value while it is typed, as Enter would show
    // it (without a sign unless the box takes negatives, 1 for a refused
    // 0); an expression waits until the box takes it.
    const QString text = Text();
    double v = 0;
    if (!PlainDecimalValue(text, v))
        return false;
    Anser = FMainasu ? v : std::fabs(v);
    if (Fzerokyohi && Anser == 0)
        Anser = 1;
    // The owners' change reactions are made for counts: they hear of plain
    // whole numbers only.
    if (!IsPlainNumberText(text, u"*/-,.()@+"))
        return false;
    return CalcComboBase::Change();
}

bool TComboCalc::Click()
{
    if (LeavesEmpty())
        return true;
    const kernel::BoxCalcResult r = Calc_Siki(Text());
    if (!r.ok())
        return ShowCalcError(r);
    const double w = FMainasu ? r.value : std::fabs(r.value);
    ShowSelected(kernel::BoxValueText(w));
    Anser = w;
    if (Fzerokyohi && w == 0) {
        Anser = 1;
        ShowSelected(QStringLiteral("1"));
    }
    return CalcComboBase::Click();
}
