/*
 * Collects the marked figures in one TParamefileobj and writes them out in a single call, to the
 * file or to the clipboard. The two targets differ only in that call and in the message on
 * failure; the way back to range selection is shared and comes after it. The shorter overload does
 * the same work with the system clipboard.
 */
#include "commands/parametric/parametric_figure_saving.h"

#include "canvas/tcadbox.h"
#include "commands/figure_library/saving_steps.h"
#include "commands/parametric/figure_command_writer.h"
#include "model/tdrawinp.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"

bool HenkeiZukeiHozon(TcadBox& box, const QString& Fname, bool fileorclip, uint8_t _sencolSyori,
                      uint8_t _sentypSyori, uint8_t _mozinoSyori, uint8_t _marumeSyori,
                      uint8_t _suchiSyori, uint8_t _leiyaSyori, uint8_t _siteicol_no,
                      uint8_t _siteityp_no, uint8_t _siteimozi_no, uint8_t _mozikiten_no,
                      platform::Clipboard& clipboard)
{
    Tdrawinp& store = *box.MyDraw1;
    // The copy data is emptied before any test, so it is gone even when the drawing is empty or
    // the write fails.
    store.CopyData_cls();
    // Figures of every group are written at the write group's scale.
    TParamefileobj writer(box.Msold2.x, box.Msold2.y, box.FGrupe_Scale[box.FWriteGrupe_No & 15],
                          box.FMyMoziRetu, _sencolSyori, _sentypSyori, _mozinoSyori, _marumeSyori,
                          _suchiSyori, _leiyaSyori, _siteicol_no, _siteityp_no, _siteimozi_no,
                          _mozikiten_no);
    // An empty drawing counts as success, yet it returns ahead of the cancel and the redraw, so
    // the running command stays as it was.
    if (store.Fdata.empty())
        return true;
    figure_library::ForEachMarkedEditable(
        store, [&](const Rdata& f) { writer.DataInput(f, store.FStrList); });

    if (fileorclip) {
        QString reason;
        if (!writer.filesave(Fname, &reason)) {
            platform::ShowSaveFailure(Fname, reason);
            return false;
        }
    } else if (!writer.Clipcopy(clipboard)) {
        platform::MessageDlg(QStringLiteral("クリップボードにコピーできませんでした。"),
                             platform::MsgKind::Error, platform::MbOK);
        return false;
    }

    // Reached only after a successful write, so that after a failure the user can try again from
    // the same step.
    box.All_Esc(false);
    figure_library::BackToRangeSelection(box);
    box.Paint_original(false);
    return true;
}

bool HenkeiZukeiHozon(TcadBox& box, const QString& Fname, bool fileorclip, uint8_t _sencolSyori,
                      uint8_t _sentypSyori, uint8_t _mozinoSyori, uint8_t _marumeSyori,
                      uint8_t _suchiSyori, uint8_t _leiyaSyori, uint8_t _siteicol_no,
                      uint8_t _siteityp_no, uint8_t _siteimozi_no, uint8_t _mozikiten_no)
{
    return HenkeiZukeiHozon(box, Fname, fileorclip, _sencolSyori, _sentypSyori, _mozinoSyori,
                            _marumeSyori, _suchiSyori, _leiyaSyori, _siteicol_no, _siteityp_no,
                            _siteimozi_no, _mozikiten_no, platform::Clipboard::System());
}
