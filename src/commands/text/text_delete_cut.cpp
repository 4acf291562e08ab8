/*
 * Runs a mouse command that deletes or cuts the text at the pressed point. The press records
 * button and point; the release acts on that recorded point, ignoring its own, and clears the
 * button, so that a release without a new press does nothing. Both edits find the text, copy its
 * record, open one operation in the store, change it and then renew the draw list.
 */
#include "commands/text/text_delete_cut.h"

#include "canvas/tcadbox.h"
#include "canvas/text/text_draw.h"
#include "canvas/text_appenders.h"
#include "commands/text/character_position.h"
#include "commands/text/text_click_common.h"
#include "commands/text/text_pick_band.h"

#include <optional>

void MoziDel_Down(TcadBox& b, ShiftState Shift, double X, double Y)
{
    TakeLeftOrRightButton(b.S_button, Shift);
    b.FMhan1 = 0;
    if (b.S_button == _M_button::L || b.S_button == _M_button::R)
        b.Dstart = b.Dold = {X, Y};
}

void MoziDel_Move(TcadBox& b, ShiftState Shift, double X, double Y)
{
    TextClickMove(
        b, Shift, dtMoziDel, X, Y,
        QStringLiteral("文字切断削除 [左クリック（文字切断位置指定）：右クリック（削除文字指定）]"));
}

void MoziDel_Up(TcadBox& b, ShiftState, double, double)
{
    if (b.S_button == _M_button::none) {
        b.FMhan1 = 0;
        return;
    }
    if (b.FB_Switch != _Bswitch::_off)
        return;
    b.FMhan1 = 0;
    if (b.S_button == _M_button::R) {
        const bool deleted = Mozi_Sakuzyo(b, b.Dstart.x, b.Dstart.y);
        b.FB_Switch = _Bswitch::_off;
        b.FKomand_ichi = 49;
        b.S_button = _M_button::none;
        // FMhan1 was cleared above, so after a right click 1 means that no text was hit.
        if (!deleted)
            b.FMhan1 = 1;
    } else if (b.S_button == _M_button::L) {
        Mozi_SetuDan(b, b.Dstart.x, b.Dstart.y);
        b.FB_Switch = _Bswitch::_off;
        b.S_button = _M_button::none;
    }
}

bool Mozi_Sakuzyo(TcadBox& b, double X, double Y)
{
    Tdrawinp& store = *b.MyDraw1;
    const int32_t index = TextUnderPoint(b, X, Y, TextBand::Style, false);
    if (index < 0)
        return false;
    // A copy, not a reference: data_del frees this place and may move another figure into it,
    // while the repaint below still needs the old ends and style.
    const Rdata r = store.Fdata[static_cast<size_t>(index)];
    store.BeginOperation();
    store.data_del(index);
    b.MoziHani_Saisakuga(r.mx1, r.my1, r.mx2, r.my2, TextBandHeight(b, r, TextBand::Style), r.y_t,
                         canvas::TextSlantOf(b, r));
    RecullAfterTextEdit(b);
    return true;
}

void Mozi_SetuDan(TcadBox& b, double X, double Y)
{
    Tdrawinp& store = *b.MyDraw1;
    const int32_t index = TextUnderPoint(b, X, Y, TextBand::Character, true);
    if (index < 0)
        return;
    const Rdata r = store.Fdata[static_cast<size_t>(index)];
    const QString str = r.s >= 0 && r.s < store.FStrList.size() ? store.FStrList[r.s] : QString();
    const TMoziSetuDanobj cut(r, str, b.FMyMoziRetu, X, Y, 0, 0, r.y_t, 0);
    // An empty first part means there is nothing to split off. Leaving before BeginOperation keeps
    // such a click from touching the drawing.
    if (cut.HenStr1().isEmpty())
        return;
    const double h = TextBandHeight(b, r, TextBand::Character);
    store.BeginOperation();
    store.data_del(index);
    // The first part keeps the old start, the second begins at the cut: "ABCDE" cut after B
    // becomes "AB" and "CDE". The deletion and both additions belong to one operation, so one undo
    // brings the whole text back.
    MoziData_Add4(b, r, cut.HenStr1(), std::nullopt);
    MoziData_Add4(b, r, cut.HenStr2(), Tpointdbl{cut.Set2_x(), cut.Set2_y()});
    RecullAfterTextEdit(b);
    b.Gamen_Msg(QStringLiteral(" 文字切断"), false);
    if (b.FStrWakuView)
        b.MoziHani_Saisakuga(r.mx1, r.my1, r.mx2, r.my2, h, r.y_t, canvas::TextSlantOf(b, r));
    else
        b.HitTen_Mark(cut.Set2_x(), cut.Set2_y(), 0);
}
