#include "commands/line_edit/cut_at_intersections.h"

#include "canvas/selection/selection.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/trim/cut_out_object.h"
#include "kernel/geometry/segments.h"

#include <QStringLiteral>

#include <vector>

namespace {

// Half side of the cursor square: 2.5 millimetres of the screen, never more
// than 2.5 drawing units.
double KotenSquareHalf(const TcadBox& box)
{
    return box.Fbairitu < 1 ? 2.5 : 2.5 / box.Fbairitu;
}

void KotenSquarePen(TcadBox& box)
{
    box.FCanvas.Pen.Mode = platform::pmXor;
    box.FCanvas.Pen.Style = platform::psSolid;
    box.FCanvas.Pen.Width = 1;
    box.FCanvas.Pen.Color = box.FSentakucol ^ box.Color;
}

void KotenSquare(TcadBox& box, double cx, double cy)
{
    const double b = KotenSquareHalf(box);
    box.BoxSenTos3(cx - b, cy - b, cx + b, cy + b, 0);
}

// Takes the square off the screen when it is there.
void EraseKotenSquare(TcadBox& box)
{
    Senkotensetu_Band(box);
    box.P_Switch = true;
}

// The full redraw of the cut, with the overlays of the running commands
// after it (which also records that the square is gone).
void RedrawAfterKotenCut(TcadBox& box)
{
    box.Ring_Draw();
    box.Ring_Switch = true;
    if (box.services.redraw().Drawit(box, false, false))
        box.P_Switch = true;
    else
        box.RedrawOverlays(true);
}

} // namespace

void Senkotensetu_Band(TcadBox& box)
{
    if (box.P_Switch)
        return;
    KotenSquarePen(box);
    KotenSquare(box, box.Dstart.x, box.Dstart.y);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void Senkotensetu_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    line_edit::DecodeButton(box, Shift);
    if (box.FB_Switch == _Bswitch::_off &&
        (box.S_button == _M_button::L || box.S_button == _M_button::R)) {
        box.Dstart = {X, Y};
        box.Dold = {X, Y};
    }
}

void Senkotensetu_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtSenkotensetu, X, Y)) {
        // The drag belongs to the menu: the square goes, and the release
        // cuts nothing.
        EraseKotenSquare(box);
        box.S_button = _M_button::none;
        return;
    }
    const bool noButton = Shift.is(0) || Shift.is(ssShift) || Shift.is(ssCtrl);
    if (!noButton || box.S_Switch)
        return;
    box.Msg(QStringLiteral(u"交点指示　[左クリック：右クリック]"));
    KotenSquarePen(box);
    if (!box.P_Switch)
        KotenSquare(box, box.Dstart.x, box.Dstart.y);
    KotenSquare(box, X, Y);
    box.Dstart = {X, Y};
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = false;
}

void Senkotensetu_Up(TcadBox& box, ShiftState, double, double)
{
    if ((box.S_button == _M_button::L || box.S_button == _M_button::R) &&
        box.FB_Switch == _Bswitch::_off)
        Senkotensetu_Zikou(box, box.S_button == _M_button::R ? 1 : 0, box.Dstart.x,
                           box.Dstart.y);
}

void Senkotensetu_Esc(TcadBox& box)
{
    if (box.FButonType != dtSenkotensetu)
        return;
    EraseKotenSquare(box);
}

void KotenSen_Sentaku(TcadBox& box, uint8_t kousa, double rx1, double ry1, double rx2,
                      double ry2)
{
    const bool lines = box.SunPo.SyoukyoTyp.test(SakSen);
    const bool slanted = box.SunPo.SyoukyoTyp.test(SakNanameSen);
    line_edit::ForEachEditableDrawn(*box.MyDraw1, [&](Rdata& f, int32_t) {
        f.flg = FlgNone;
        if (f.ztyp != DrSen)
            return;
        f.sflg10 = 0;
        f.sflg11 = 0;
        if (!SegInRectMode(f.x1, f.y1, f.x2, f.y2, rx1, ry1, rx2, ry2, kousa))
            return;
        if (!box.SyoukyoCol_Check(f.col, f.typ))
            return;
        if (slanted ? canvas::IsDiagonalLine(f) : lines)
            f.flg = FlgMarked;
    });
}

bool Senkotensetu_Zikou(TcadBox& box, uint8_t, double x, double y)
{
    Tdrawinp& store = *box.MyDraw1;
    const double a = 4 / box.Fbairitu;
    KotenSen_Sentaku(box, 1, x - a, y - a, x + a, y + a);

    TSennakanukiobj cut(x, y, Rdata{}, 3);
    cut.KoHani_a = a;
    std::vector<int32_t> collected;
    // A mark left on a layer that cannot be edited is no selection.
    line_edit::ForEachEditableDrawn(store, [&](const Rdata& f, int32_t i) {
        if (f.flg != FlgMarked || f.ztyp != DrSen)
            return;
        cut.KoAdd(f);
        collected.push_back(i);
    });
    if (store.Fdata.empty())
        return false;
    cut.kosetuKeiSan();
    TRRData pieces = cut.NSenData();
    bool anyCut = false;
    for (const Rdata& p : pieces)
        anyCut = anyCut || p.flg == 2;

    if (!anyCut) {
        // Nothing to cut: the lines stay where they are, unmarked, and the
        // previous operation stays undoable.
        for (int32_t i : collected)
            store.Fdata[static_cast<size_t>(i)].flg = FlgNone;
        RedrawAfterKotenCut(box);
        return false;
    }

    store.BeginOperation();
    // Exactly the lines handed to the cut go: a figure still marked outside
    // the view is no part of it.
    store.data_sakuzyo(collected);
    RedrawAfterKotenCut(box);

    platform::GdiCanvas& gdi = box.FCanvas;
    for (Rdata& p : pieces) {
        gdi.Pen.Mode = platform::pmCopy;
        gdi.Pen.Style = platform::psSolid;
        gdi.Pen.Width = 1;
        if (p.flg == 2) {
            p.flg = FlgNone;
            gdi.Pen.Color = box.FSentakucol;
        } else {
            gdi.Pen.Color = box.Pen_color[p.col];
        }
        box.SenTos(p.x1, p.y1, p.x2, p.y2, p.typ, gdi);
        store.cdata_add(p, 0);
    }
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
    return false;
}
