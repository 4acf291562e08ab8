#include "commands/draw/line_commands.h"

#include "canvas/tcadbox.h"
#include "commands/draw/point_input.h"
#include "kernel/geometry/points.h"
#include "snap/snap_point.h"

#include <QString>

#include <cmath>

namespace {

void ShowPrompt(TcadBox& box)
{
    if (box.S_Switch)
        box.Msg(QStringLiteral(u"2点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
    else
        box.Msg(QStringLiteral(u"1点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

// ---- dtDraf ----

double DrafBaseAngle(const TcadBox& box)
{
    return AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku);
}

Tpointdbl DrafEnd(const TcadBox& box, Tpointdbl p)
{
    return AngleStepSnap(box.Dstart.x, box.Dstart.y, p.x, p.y, DrafBaseAngle(box),
                         box.SunPo.EnSets_r, box.Grupe_Scalewari(box.SunPo.b_x));
}

// Draws (and, drawn again, erases) the drafter band Dstart-Dold.
void DrafBand(TcadBox& box)
{
    XorPen(box, box.Pen_color[box.FPencol], box.FPenwidth);
    box.SenTos(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y, box.FPentyp, box.FCanvas);
}

// ---- dtSen ----

double SenBaseAngle(const TcadBox& box) { return AngleNormalize(box.SunPo.Zikukaku); }

Tpointdbl SenEnd(const TcadBox& box, Tpointdbl p)
{
    return AngleStepSnap(box.Dstart.x, box.Dstart.y, p.x, p.y, SenBaseAngle(box),
                         box.SunPo.tanido_kaku, 0);
}

void SenBand(TcadBox& box)
{
    const Rdata& z = box.SunPo.ZokuSeiData;
    XorPen(box, box.Pen_color[z.col], 1);
    box.SenTos2(box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y,
                static_cast<uint8_t>(z.typ + 100), box.FCanvas);
}

// The Shift+right read along the band: a point on a drawn figure where it
// meets the band's line, near the band end the cursor is closer to.
void SenReadAlongBand(TcadBox& box, double X, double Y)
{
    const double ds = PointDistance(X, Y, box.Dstart.x, box.Dstart.y);
    const double de = PointDistance(X, Y, box.Dold.x, box.Dold.y);
    const Tpointdbl N = de < ds ? box.Dold : box.Dstart;
    const Tpointdbl F = de < ds ? box.Dstart : box.Dold;
    const double len = PointDistance(F.x, F.y, N.x, N.y);
    // A band of no length has no direction to read along.
    if (!(len > 0) || !std::isfinite(len)) {
        box.S_button = _M_button::none;
        return;
    }
    const double reach = 5000 / box.Fbairitu;
    const Tpointdbl end{F.x + (N.x - F.x) / len * reach, F.y + (N.y - F.y) / len * reach};
    double x = N.x, y = N.y;
    if (!SenTanZa_Sunpo(*box.MyDraw1, x, y, box.Fbairitu, 1, F.x, F.y, end.x, end.y, 0, 0, 0, 0,
                        box.services.prompt().GridData(box))) {
        box.S_button = _M_button::none;
        return;
    }
    box.Kold = Plus({x, y}, box.PlacementOffset());
    box.HitTen_Mark(box.Kold.x, box.Kold.y, 1);
}

using BandFn = void (*)(TcadBox&);
using EndFn = Tpointdbl (*)(const TcadBox&, Tpointdbl);

// The Move of both line modes: the drag menu may take the move over (the
// release then acts on nothing); else, in phase 1 and when `follow`, the
// band moves to the cursor.
void LineMove(TcadBox& box, ShiftState Shift, double X, double Y, Sbuttontype mode, BandFn band,
              EndFn endOf, bool follow)
{
    if (box.DragMenu_Check(Shift, mode, X, Y)) {
        if (!box.P_Switch) {
            band(box);
            box.FCanvas.Pen.Mode = platform::pmCopy;
        }
        box.S_button = _M_button::none;
        box.P_Switch = true;
        return;
    }
    if (box.S_Switch && follow) {
        if (!box.P_Switch)
            band(box);
        box.Dold = endOf(box, {X, Y});
        band(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.P_Switch = false;
    }
    ShowPrompt(box);
}

// The start of both Ups: true when the second point is to be committed,
// with the band erased.
bool LineSecondPointUp(TcadBox& box, BandFn band)
{
    if (box.S_button == _M_button::none)
        return false;
    if (!box.S_Switch) {
        box.S_Switch = true;
        return false;
    }
    if (!box.P_Switch)
        band(box);
    return true;
}

} // namespace

// ---- dtDraf ----

void Draf_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = DrawButton(Shift);
    Tpointdbl p{X, Y};
    if (box.S_button == _M_button::R) {
        if (!ReadPoint(box, p.x, p.y)) {
            box.S_button = _M_button::none;
            return;
        }
        box.Gamen_Msg(QStringLiteral(u"点ﾋｯﾄ"), false);
        box.HitTen_Mark(p.x, p.y, 0);
    } else if (box.S_button != _M_button::L) {
        return;
    }
    const Tpointdbl q = Plus(p, box.PlacementOffset());
    if (!box.S_Switch)
        box.Dstart = box.Dold = q;
    else
        box.Kold = q;
}

void Draf_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // The band stays put while a button is held.
    const bool noButton = Shift.empty() || Shift.is(ssShift) || Shift.is(ssCtrl);
    LineMove(box, Shift, X, Y, dtDraf, DrafBand, DrafEnd, noButton);
}

void Draf_Up(TcadBox& box, ShiftState, double, double)
{
    if (!LineSecondPointUp(box, DrafBand))
        return;
    const Tpointdbl end = DrafEnd(box, box.Kold);
    CopyPen(box, box.Pen_color[box.FPencol]);
    box.SenTos(box.Dstart.x, box.Dstart.y, end.x, end.y, box.FPentyp, box.FCanvas);
    box.SenData_Add(*box.MyDraw1, box.Dstart.x, box.Dstart.y, end.x, end.y);
    box.P_Switch = false;
    box.S_Switch = false;
}

// ---- dtSen ----

void Sen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.S_button = PickButton(Shift);
    switch (box.S_button) {
    case _M_button::L:
    case _M_button::SL:
        if (!box.S_Switch)
            box.Dstart = box.Dold = box.Kold = {X, Y};
        else
            box.Kold = {X, Y};
        return;
    case _M_button::R: {
        double x = X, y = Y;
        if (!ReadPoint(box, x, y)) {
            box.S_button = _M_button::none;
            return;
        }
        if (!box.S_Switch) {
            box.Dstart = box.Dold = box.Kold = {x, y};
        } else {
            if (std::fabs(x - box.Dstart.x) < 1e-5 && std::fabs(y - box.Dstart.y) < 1e-5) {
                box.Msg(QStringLiteral(u"1点目と同一です"));
                box.S_button = _M_button::none;
                return;
            }
            box.Kold = {x, y};
        }
        box.Msg(QStringLiteral(u"点ヒット"));
        box.HitTen_Mark(x, y, 0);
        return;
    }
    case _M_button::SR:
        if (!box.S_Switch) {
            // Nothing to read along before the band exists.
            box.S_button = _M_button::none;
            return;
        }
        SenReadAlongBand(box, X, Y);
        return;
    default: return;
    }
}

void Sen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    LineMove(box, Shift, X, Y, dtSen, SenBand, SenEnd, true);
}

void Sen_Up(TcadBox& box, ShiftState, double, double)
{
    if (!LineSecondPointUp(box, SenBand))
        return;
    box.Ring_Draw();
    box.Ring_Switch = true;

    box.MyDraw1->Dcls();
    const bool handedOver = box.DelsenNo4 >= 0;
    if (handedOver) {
        // The handed line by its serial: what ran since may have moved it,
        // and another figure may lie at its old index.
        const int64_t at = box.MyDraw1->Fdata.indexOfSerial(box.DelsenSerial4, box.DelsenNo4);
        if (at >= 0)
            Sen_Kesi1(box, static_cast<int32_t>(at));
    }
    box.DelsenNo4 = -10;
    box.DelsenSerial4 = NoFigureSerial;

    box.Kold = SenEnd(box, box.Kold);
    const Rdata z = box.SunPo.ZokuSeiData;
    CopyPen(box, box.Pen_color[z.col]);
    box.SenTos2(box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, z.typ, box.FCanvas);
    box.SenData_Add3(*box.MyDraw1, box.Dstart.x, box.Dstart.y, box.Kold.x, box.Kold.y, z.typ,
                     z.col, z.glp, z.lay, 0, 0);
    box.S_Switch = false;
    box.S_button = _M_button::none;
    // A line handed over by the line-stretch command goes back to it for
    // the next pick; a free line stays a free line.
    if (handedOver)
        box.FButonType = dtSenSinsyuku;
}

void Draf_Esc(TcadBox& box)
{
    // The drafter's band would otherwise stay in the picture until the next
    // full redraw.
    if (box.FButonType != dtDraf || !box.S_Switch || box.P_Switch)
        return;
    DrafBand(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void Sen_Esc(TcadBox& box)
{
    if (box.FButonType != dtSen || !box.S_Switch || box.P_Switch)
        return;
    SenBand(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void Sen_Kesi1(TcadBox& box, int32_t index)
{
    Tdrawinp& store = *box.MyDraw1;
    store.Dcls();
    if (index < 0 || index >= store.Fdata.Count())
        return;
    if (box.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;
    Rdata& f = store.Fdata[static_cast<size_t>(index)];
    // Painted out solid, whatever its own line type, wide enough to take
    // its highlight too. An arc is painted out as well, so that a deleted
    // arc does not stay on the screen.
    auto paintOut = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        platform::TPen& pen = d2 ? d2->Pen : gdi->Pen;
        pen.Mode = platform::pmCopy;
        pen.Style = platform::psSolid;
        pen.Width = 6;
        pen.Color = box.Color;
        if (f.ztyp == DrSen) {
            if (d2)
                box.SenTos2d(f.x1, f.y1, f.x2, f.y2, 1, *d2);
            else
                box.SenTos(f.x1, f.y1, f.x2, f.y2, 1, *gdi);
        } else if (f.ztyp == Dren) {
            if (d2)
                box.Arcd2d(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, 1,
                           *d2);
            else
                box.Arcd(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, 1,
                         *gdi);
        }
        pen.Width = 1;
    };
    if (box.FDi2D_han)
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) { paintOut(nullptr, &d2); });
    else
        paintOut(&box.FCanvas, nullptr);
    // The journal keeps the line unmarked, so an undo brings it back as a
    // plain line.
    if (f.ztyp == DrSen) {
        f.flg = FlgNone;
        f.sflg10 = 0;
        f.sflg11 = 0;
    }
    store.data_del(index);
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

void LineCommand_PickHandBack(TcadBox& box, Sbuttontype mode, double x, double y)
{
    box.FButonType = mode;
    if (!box.S_Switch) {
        box.Dstart = box.Dold = {x, y};
        box.S_Switch = true;
        return;
    }
    // The band goes before Dold is overwritten, and only once: the Up
    // handler would otherwise draw it again from the picked point.
    if (!box.P_Switch) {
        if (mode == dtSen)
            Sen_Esc(box);
        else
            DrafBand(box);
        box.FCanvas.Pen.Mode = platform::pmCopy;
        box.P_Switch = true;
    }
    box.Dold = box.Kold = {x, y};
    box.S_button = _M_button::L;
    if (mode == dtSen)
        Sen_Up(box, 0, x, y);
    else
        Draf_Up(box, 0, x, y);
}
