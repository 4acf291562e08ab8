#include "commands/figure_library/saving_steps.h"

#include "canvas/tcadbox.h"
#include "platform/message_box.h"

namespace figure_library {

void SayNotSaved(const QString& Fname, const QString& reason)
{
    QString text = QStringLiteral("%1 に保存できませんでした。").arg(Fname);
    if (!reason.isEmpty())
        text += u'\n' + reason;
    platform::MessageDlg(text, platform::MsgKind::Error, platform::MbOK);
}

void BackToRangeSelection(TcadBox& box)
{
    box.FButonType = dtTateguHani;
    box.S_Switch = false;
    box.S_button = _M_button::none;
    box.T_button = _M_button::none;
}

} // namespace figure_library
