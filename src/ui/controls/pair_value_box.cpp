/*
 * Splits the text into two halves, evaluates each as an expression and writes the pair back as
 * numbers. Enter and the arrow keys also commit the text to the history, while TakeTyped and Click
 * do not. The split halves travel in SAnser_B and SAnser_H, so Atai_Bunkatu has to run before they
 * are evaluated. A failed evaluation returns before the shown text, the pair or the history
 * changes.
 */
#include "ui/controls/pair_value_box.h"

#include "kernel/parse.h"
#include "kernel/strings.h"
#include "kernel/token_strings.h"

#include <cmath>

namespace {

QString PairText(double b, double h)
{
    return kernel::BoxValueText(b) + u',' + kernel::BoxValueText(h);
}

} // namespace

TComboBCalc::TComboBCalc(QWidget* parent) : ui::CalcComboBase(parent) {}

kernel::BoxCalcResult TComboBCalc::Calc_Siki(const QString& text)
{
    buf = text;
    const kernel::BoxCalcResult r = kernel::EvaluateBoxExpression(text, kernel::BoxSignRule::PlusIgnored);
    posi = r.posi;
    return r;
}

void TComboBCalc::Atai_Set() { CommitHistory(Text()); }

void TComboBCalc::SplitPair(QString s, QString& first, QString& second) const
{
    if (s.isEmpty())
        s = Fzerokyohi ? QStringLiteral("1,1") : QStringLiteral("0,0");
    // Replaced before the tokens are taken, so '100..50' splits like '100,50'. A lone '100' leaves
    // the second half empty, and it then copies the first.
    s.replace(QStringLiteral(".."), QStringLiteral(","));
    TakeToken(s, QStringLiteral(","), first);
    TakeToken(s, QStringLiteral(","), second);
    if (second.isEmpty())
        second = first;
    // Only a half whose trimmed text is exactly 0 is replaced: '0,5' becomes 1 and 5.
    if (Fzerokyohi) {
        if (Trim(first) == u"0")
            first = QStringLiteral("1");
        if (Trim(second) == u"0")
            second = QStringLiteral("1");
    }
}

void TComboBCalc::Atai_Bunkatu() { SplitPair(Text(), SAnser_B, SAnser_H); }

// Splits into local strings and calls the evaluator directly, so a mere test leaves the halves,
// buf and posi untouched.
bool TComboBCalc::TypedTextReadable() const
{
    QString first;
    QString second;
    SplitPair(Text(), first, second);
    const auto read = [](const QString& half) {
        return kernel::EvaluateBoxExpression(half, kernel::BoxSignRule::PlusIgnored).ok();
    };
    return read(first) && read(second);
}

bool TComboBCalc::EvaluateHalves(double& b, double& h)
{
    Atai_Bunkatu();
    const kernel::BoxCalcResult rb = Calc_Siki(SAnser_B);
    if (!rb.ok())
        return ShowCalcError(rb);
    const kernel::BoxCalcResult rh = Calc_Siki(SAnser_H);
    if (!rh.ok())
        return ShowCalcError(rh);
    // Written only once both halves have succeeded, so a caller never gets half a pair.
    b = rb.value;
    h = rh.value;
    return true;
}

bool TComboBCalc::TakeTyped()
{
    double b = 0, h = 0;
    if (!EvaluateHalves(b, h))
        return false;
    // Click reads the halves as plain numbers with 0 as the fallback, so the results must be in
    // the text first: '2*3,4' has to become 6 and 4.
    ShowSelected(PairText(b, h));
    return Click();
}

bool TComboBCalc::EnterPair()
{
    double vb = 0, vh = 0;
    if (!EvaluateHalves(vb, vh))
        return false;
    if (FWenter) {
        // Both halves are rescaled with the same count, which goes up only afterwards, so they
        // switch together.
        vb = EnterRescale(vb, EnterKai);
        vh = EnterRescale(vh, EnterKai);
        ++EnterKai;
    }
    kekadatab = vb;
    kekadatah = vh;
    ShowSelected(PairText(kekadatab, kekadatah));
    Atai_Set();
    Anser_B = kekadatab;
    Anser_H = kekadatah;
    return true;
}

bool TComboBCalc::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (ui::IsEnterKey(key)) {
        if (LeavesEmpty() || !EnterPair())
            return false;
    } else {
        // Any other key ends the run of Enters, and the next Enter starts again from count 0.
        EnterKai = 0;
    }
    return CalcComboBase::KeyDown(key, shift);
}

bool TComboBCalc::KeyPress(QChar& key)
{
    FilterKey(key, u"()*+,-./");
    return CalcComboBase::KeyPress(key);
}

bool TComboBCalc::ArrowPair(int key)
{
    Atai_Bunkatu();
    const kernel::BoxCalcResult r = Calc_Siki(SAnser_B);
    if (!r.ok())
        return ShowCalcError(r);
    // The typed sign is dropped so that the key alone gives the direction: '-5' with Down gives
    // 0,-5. With Fzerokyohi the other half is 1, so Right gives 5,1.
    const double v = std::fabs(r.value);
    const double z = Fzerokyohi ? 1 : 0;
    double b = 0;
    double h = 0;
    switch (key) {
    case Qt::Key_Right: b = v; h = z; break;
    case Qt::Key_Left: b = -v; h = z; break;
    case Qt::Key_Up: b = z; h = v; break;
    default: b = z; h = -v; break;
    }
    ShowSelected(PairText(b, h));
    Anser_B = b;
    Anser_H = h;
    if (Fzerokyohi)
        Click();
    Atai_Set();
    return true;
}

bool TComboBCalc::KeyUp(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        if (!ArrowPair(key))
            return false;
    }
    return CalcComboBase::KeyUp(key, shift);
}

bool TComboBCalc::DoEnter()
{
    CalcComboBase::DoEnter();
    edit()->setMaxLength(kMaxTextLength);
    return Click();
}

bool TComboBCalc::Click()
{
    if (LeavesEmpty())
        return true;
    Atai_Bunkatu();
    kekadatab = StrToFloatDef(SAnser_B, 0);
    kekadatah = StrToFloatDef(SAnser_H, 0);
    ShowSelected(PairText(kekadatab, kekadatah));
    Anser_B = kekadatab;
    Anser_H = kekadatah;
    return CalcComboBase::Click();
}

bool TComboBCalc::Select()
{
    MovePickedToTop(currentIndex());
    Anser_B = kekadatab;
    Anser_H = kekadatah;
    return CalcComboBase::Select();
}
