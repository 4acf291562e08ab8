#include "ui/dialogs/dialog_number_fields.h"

#include "kernel/parse.h"
#include "platform/message_box.h"

#include <QLineEdit>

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

} // namespace ui
