#include "ui/dialogs/dialog_number_fields.h"

#include "kernel/format.h"
#include "kernel/parse.h"
#include "platform/message_box.h"
#include "ui/controls/combo_calc.h"
#include "ui/controls/pair_value_box.h"
#include "ui/controls/value_edit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

#include <cfloat>
#include <cmath>

namespace ui {

namespace {

bool Refuse(QLineEdit& edit, const QString& message)
{
    platform::MessageDlg(message, platform::MsgKind::Error, platform::MbOK);
    FocusForCorrection(edit);
    return false;
}

} // namespace

QString NotARealNumberMessage(const QString& text)
{
    return QStringLiteral("'%1' は数値ではありません。").arg(text);
}

QString NotAnIntegerMessage(const QString& text)
{
    return QStringLiteral("'%1' は正しい整数ではありません。").arg(text);
}

QString OutOfRangeMessage(const QString& text)
{
    return QStringLiteral("'%1' は範囲外の値です。").arg(text);
}

void FocusForCorrection(QLineEdit& edit)
{
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
}

bool ReadRealField(QLineEdit& edit, double& out, bool single)
{
    const QString text = edit.text();
    double v = 0;
    if (!TryStrToFloat(text, v) || (single && std::fabs(v) > FLT_MAX))
        return Refuse(edit, NotARealNumberMessage(text));
    out = v;
    return true;
}

bool ReadIntegerField(QLineEdit& edit, int32_t lo, int32_t hi, int32_t& out)
{
    const QString text = edit.text();
    int32_t v = 0;
    if (!TryStrToInt(text, v) || v < lo || v > hi)
        return Refuse(edit, NotAnIntegerMessage(text));
    out = v;
    return true;
}

bool ReadBoxText(const QString& text, double& out,
                 kernel::BoxCalcResult (*evaluate)(QStringView))
{
    if (TryStrToFloat(text, out))
        return true;
    const kernel::BoxCalcResult r = evaluate(text);
    if (!r.ok()) {
        platform::MessageDlg(kernel::BoxCalcErrorMessage(r.error), platform::MsgKind::Error,
                             platform::MbOK);
        return false;
    }
    // The arithmetic reads a word as 0, having read nothing: that is no
    // number the user gave. An empty box is 0, as the box's Enter has it.
    if (r.posi <= 1 && !text.isEmpty()) {
        platform::MessageDlg(NotARealNumberMessage(text), platform::MsgKind::Error, platform::MbOK);
        return false;
    }
    out = r.value;
    return true;
}

void FocusBoxForCorrection(QComboBox& box)
{
    // A box on a tab page not shown, or on a page that scrolls, is brought
    // into view to be corrected: a hidden box cannot take the focus.
    for (QWidget* p = box.parentWidget(); p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p))
            for (QWidget* page = &box; page && page != tabs; page = page->parentWidget())
                if (const int i = tabs->indexOf(page); i >= 0) {
                    tabs->setCurrentIndex(i);
                    break;
                }
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(&box);
    }
    box.setFocus(Qt::PopupFocusReason);
    if (QLineEdit* edit = box.lineEdit())
        edit->selectAll();
}

bool RefuseEmptied(CalcComboBase& box)
{
    if (!box.Emptied())
        return false;
    platform::MessageDlg(NotARealNumberMessage(QString()), platform::MsgKind::Error, platform::MbOK);
    FocusBoxForCorrection(box);
    return true;
}

void LeaveEmptiedBoxesToDialog(QWidget& dialog)
{
    for (CalcComboBase* b : dialog.findChildren<CalcComboBase*>())
        b->SetEmptyLeftToOwner(true);
}

bool TakeTypedValues(QWidget& dialog)
{
    if (!TakeTypedTexts(dialog))
        return false;
    // Only a box that leaves its emptied text to the dialog is still
    // emptied here: the others have taken theirs.
    for (CalcComboBase* b : dialog.findChildren<CalcComboBase*>())
        if (b->isEnabled() && RefuseEmptied(*b))
            return false;
    return true;
}

bool ReadValueBoxField(TComboCalc& box, double& out)
{
    double v = 0;
    if (RefuseEmptied(box))
        return false;
    if (!ReadBoxText(box.Text(), v, kernel::EvaluateComboCalcText)) {
        FocusBoxForCorrection(box);
        return false;
    }
    out = box.FMainasu ? v : std::fabs(v);
    return true;
}

kernel::BoxCalcResult EvaluatePairHalf(QStringView text)
{
    return kernel::EvaluateBoxExpression(text, kernel::BoxSignRule::PlusIgnored);
}

bool ReadPairBoxField(TComboBCalc& box, double& x, double& y)
{
    double b = 0, h = 0;
    if (RefuseEmptied(box))
        return false;
    box.Atai_Bunkatu();
    if (ReadBoxText(box.SAnser_B, b, EvaluatePairHalf) && ReadBoxText(box.SAnser_H, h, EvaluatePairHalf)) {
        x = b;
        y = h;
        return true;
    }
    FocusBoxForCorrection(box);
    return false;
}

bool TakeShownValues(const std::vector<CalcComboBase*>& boxes)
{
    struct Read {
        CalcComboBase* box;
        double x = 0, y = 0;
    };
    std::vector<Read> read;
    for (CalcComboBase* b : boxes) {
        if (!b->isEnabled())
            continue;
        Read r{b};
        if (auto* single = qobject_cast<TComboCalc*>(b)) {
            if (!ReadValueBoxField(*single, r.x))
                return false;
        } else if (auto* pair = qobject_cast<TComboBCalc*>(b)) {
            if (!ReadPairBoxField(*pair, r.x, r.y))
                return false;
        }
        read.push_back(r);
    }
    for (const Read& r : read) {
        // The pair box's click reads its text plainly: it is given the
        // pair read, as its Enter shows it. The single box's click
        // evaluates its text as it was read.
        if (qobject_cast<TComboBCalc*>(r.box))
            r.box->setEditText(Format("%g,%g", r.x, r.y));
        r.box->Click();
    }
    return true;
}

TSaEdit* MakeNumericEdit(QWidget* parent, const NumericEditShape& shape)
{
    auto* e = new TSaEdit(parent);
    e->setNumberOnly(true);
    e->setDotEnabled(shape.dot);
    e->setLimitEnabled(true);
    e->setLimitInteger(shape.integers);
    e->setLimitDecimal(shape.decimals);
    e->setAlignment(TSaEdit::TAlignment::taRightJustify);
    if (shape.maxChars > 0) {
        // Only typing is limited: a value the dialog shows is never cut.
        const int most = shape.maxChars;
        QObject::connect(e, &TSaEdit::keyPress, e, [e, most](QChar& key) {
            if (key.unicode() < 0x20)
                return;
            const qsizetype kept = e->text().size() - e->selectedText().size();
            if (kept >= most)
                key = QChar();
        });
    }
    return e;
}

} // namespace ui
