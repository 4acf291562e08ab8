/*
 * Shows the open range as an XOR rectangle, which a second identical drawing removes. Dstart and
 * Dold hold the corners as last drawn, and a clear P_Switch means the band is on screen. Each
 * pointer move erases with the old corner, stores the new one and draws again.
 */
#include "canvas/selection/range_band.h"

#include "canvas/tcadbox.h"

#include <QString>

void XorRangeRectangle(TcadBox& box, Tpointdbl a, Tpointdbl b)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(box.FSentakucol);
    box.BoxSenTod4a(a.x, a.y, b.x, b.y, box.SunPo.Zikukaku);
    pen.Mode = platform::pmCopy;
}

void RangeBand(TcadBox& box)
{
    if (box.S_Switch && !box.P_Switch)
        XorRangeRectangle(box, box.Dstart, box.Dold);
}

void EraseRangeBand(TcadBox& box)
{
    if (!box.P_Switch)
        XorRangeRectangle(box, box.Dstart, box.Dold);
    box.P_Switch = true;
}

void Hani_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        if (box.S_Switch) {
            EraseRangeBand(box);
            box.S_Switch = false;
        }
        box.S_button = _M_button::none;
        return;
    }
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u"範囲指示 [始点左->終点左ｸﾘｯｸ(範囲選択)/始点左->終点右ｸﾘｯｸ(範囲ｷｬﾝｾﾙ)/個別選択 右ｸﾘｯｸで選択・解除]"));
        return;
    }
    box.Msg(QStringLiteral(u"範囲開始　[左->左ｸﾘｯｸ（範囲選択)/左->右ｸﾘｯｸ(範囲ｷｬﾝｾﾙ）]"));
    EraseRangeBand(box);
    box.P_Switch = false;
    // Dold may change only after the erase: XORing a different rectangle would leave the old band
    // on screen.
    box.Dold = {X, Y};
    XorRangeRectangle(box, box.Dstart, box.Dold);
}
