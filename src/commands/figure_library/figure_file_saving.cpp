/*
 * Takes a base point for the marked figures and writes them to a figure file relative to it. The
 * first press sets the point, its release stores it in Msold2 and fills the copy data, and later
 * moves show the copy preview at the cursor. FB_Switch tells whether the base point is fixed.
 * ZukeiHozonziko does the saving, with either Msold2 or the current Dstart as base.
 */
#include "commands/figure_library/figure_file_saving.h"

#include "canvas/notifications.h"
#include "canvas/sbuttontype.h"
#include "canvas/tcadbox.h"
#include "commands/copy/copy_click_steps.h"
#include "commands/copy/copy_preview.h"
#include "commands/figure_library/saving_steps.h"
#include "model/figure_file/own_figure_file.h"
#include "model/tdrawinp.h"
#include "platform/message_box.h"

namespace {

// Left or right, alone or with Shift or Ctrl; any other state keeps the
// button of the last press.
void TakeBaseButton(TcadBox& box, ShiftState Shift)
{
    if (const _M_button b = DrawButton(Shift); b != _M_button::none)
        box.S_button = b;
}

// Text that is too long gets its own warning; every other failure is shown with the file name and
// the reason from the save.
void SayFigureFileNotSaved(const QString& Fname, FigureFileSaveResult result,
                           const QString& reason)
{
    if (result == FigureFileSaveResult::TextTooLong)
        platform::MessageDlg(QStringLiteral("文字が長すぎるため、保存できません！"),
                             platform::MsgKind::Warning, platform::MbYes);
    else
        platform::ShowSaveFailure(Fname, reason);
}

} // namespace

void ZukeiHozon_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TakeBaseButton(box, Shift);
    const Tpointdbl o = box.PlacementOffset();
    const bool fixed = box.FB_Switch != _Bswitch::_off;
    switch (box.S_button) {
    case _M_button::L: {
        const Tpointdbl p{X + o.x, Y + o.y};
        if (!fixed) {
            box.Dstart = box.Dold = box.Kold = p;
        } else {
            // The preview on the screen was drawn at Dold: it goes before
            // Dold names the press, or the next move could not take it away.
            EraseCopyPreview(box);
            box.Dold = box.Kold = p;
        }
        box.HitTen_Mark(box.Dold.x, box.Dold.y, 0);
        return;
    }
    case _M_button::R: {
        double x = X, y = Y;
        // With the button cleared, the release cannot fix a base point that was never read.
        if (!CopySnapPoint(box, x, y)) {
            box.S_button = _M_button::none;
            return;
        }
        const Tpointdbl p{x + o.x, y + o.y};
        // Once the base is fixed only Kold moves: Dold still names where the preview stands, and
        // the next move needs it to erase.
        if (!fixed)
            box.Dstart = box.Dold = box.Kold = p;
        else
            box.Kold = p;
        box.Msg(QStringLiteral(u"複写または移動位置を指示"));
        box.HitTen_Mark(x, y, 0);
        return;
    }
    default: return;
    }
}

void ZukeiHozon_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        EraseCopyPreview(box);
        box.S_button = _M_button::none;
        return;
    }
    if (!figure_library::NoButtonHeld(Shift))
        return;
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(QStringLiteral(u"基準点指示 [左ｸﾘｯｸ（任意点）：右ｸﾘｯｸ（点読取り）]"));
        return;
    }
    box.Msg(QStringLiteral(u"ﾌｧｲﾙ保存ﾎﾞﾀﾝまたはｸﾘｯﾌﾟﾎﾞｰﾄﾞﾎﾞﾀﾝをｸﾘｯｸ"));
    EraseCopyPreview(box);
    // The offset from the base point to the cursor: base (10, 10) and cursor (25, 4) give (15,
    // -6).
    box.su_x = X - box.Dstart.x;
    box.su_y = Y - box.Dstart.y;
    ShowCopyPreview(box, X, Y, box.SunPo.H_kakudo);
}

void ZukeiHozon_Up(TcadBox& box, ShiftState, double, double)
{
    // Only the first base point counts; later presses only move the marker.
    if (box.S_button == _M_button::none || box.FB_Switch != _Bswitch::_off)
        return;
    box.Msold2 = box.Kold;
    box.su_x = box.Kold.x;
    box.su_y = box.Kold.y;
    box.PostNotification(canvas_notice::SourceTaken);
    box.P_Switch = true;
    // The first press set Dstart and Kold to the same point, so the shift passed here is (0, 0).
    box.MyDraw1->Copy_add(box.Dstart.x - box.Kold.x, box.Dstart.y - box.Kold.y);
    // From here on the test at the top ends each release early, so Msold2 keeps the first base
    // point until the save.
    box.FB_Switch = _Bswitch::on1;
}

// With `han` the base is Dstart as it stands; without it, the point kept by ZukeiHozon_Up. True
// also comes back for an empty drawing, though no file is written.
bool ZukeiHozonziko(TcadBox& box, const QString& Fname, bool han)
{
    Tdrawinp& store = *box.MyDraw1;
    // Dropped before any return, so the copy data is gone even when the save fails.
    store.CopyData_cls();
    if (han) {
        box.Msold2 = box.Dstart;
        box.su_x = box.Dstart.x;
        box.su_y = box.Dstart.y;
    } else {
        box.su_x = box.Msold2.x;
        box.su_y = box.Msold2.y;
        figure_library::BackToRangeSelection(box);
    }
    const Tpointdbl base = box.Msold2;
    if (store.Fdata.empty())
        return true;

    TMzukeiFileObj file;
    // The mask keeps the index within 0-15: group 17 would use scale 1.
    const double scale = box.FGrupe_Scale[box.FWriteGrupe_No & 15];
    figure_library::ForEachMarkedEditable(store, [&](const Rdata& f) {
        file.DataInput(f, base.x, base.y, scale, store.FStrList, box.FMyMoziRetu, store.FKept.of(f));
    });
    QString reason;
    const FigureFileSaveResult saved = file.Zukei_Save(Fname, &reason);
    // Leaves before All_Esc and the repaint, which run only once the file is saved.
    if (saved != FigureFileSaveResult::Saved) {
        SayFigureFileNotSaved(Fname, saved, reason);
        return false;
    }

    box.All_Esc(false);
    box.FHaniAka_Cyu = false;
    figure_library::BackToRangeSelection(box);
    box.Paint_original(false);
    box.P_Switch = true;
    return true;
}
