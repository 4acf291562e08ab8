#include "commands/curves/sine_line_command.h"

#include "canvas/canvas_host.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/snap_slots.h"
#include "commands/curves/pending_outline.h"
#include "commands/curves/sine_line_object.h"
#include "commands/draw/point_input.h"
#include "commands/line_construction/double_line_command.h"
#include "kernel/geometry/points.h"
#include "model/command_settings.h"
#include "model/tdrawinp.h"
#include "platform/input_probe.h"

#include <QStringLiteral>

#include <cmath>
#include <vector>

namespace {

// The band shares the double line's fields and is drawn as its cancel
// (Wsen_esc) erases it: XOR in the current pen and line type.
void SineBandPen(TcadBox& box) { XorPen(box, box.Pen_color[box.FPencol], 1); }

void DrawSineBand(TcadBox& box)
{
    for (const TpointDblDbl* s : {&box.Wsen_left, &box.Wsen_right})
        box.SenTos(s->x1, s->y1, s->x2, s->y2, box.FPentyp, box.FCanvas);
}

// The second point under the angle step of the panel.
Tpointdbl SineLocked(const TcadBox& box, Tpointdbl p)
{
    return AngleStepSnap(box.Dstart.x, box.Dstart.y, p.x, p.y,
                         AngleNormalize(box.SunPo.H_kakudo + box.SunPo.Zikukaku), box.SunPo.EnSets_r,
                         box.Grupe_Scalewari(box.SunPo.b_x));
}

// The figure a result record becomes; lines carry the run mark of their
// index in the result, whether or not its neighbours are stored.
Rdata SineFigure(const TcadBox& box, const Rdata& r, size_t i, size_t n)
{
    Rdata f = CurveCommitFigure(box, r);
    if (r.ztyp == DrSen)
        f.sflg2 = i == 0 ? 64 : i == n - 1 ? 192 : 128;
    return f;
}

void SineCommit(TcadBox& box)
{
    SineBandPen(box);
    if (!box.P_Switch)
        DrawSineBand(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.P_Switch = true;
    box.S_Switch = false;

    const Tpointdbl E = SineLocked(box, box.Kold);
    TSinLineobj obj;
    const TSinLineobj::Kekka kekka =
        obj.Keisan(box.Dstart.x, box.Dstart.y, E.x, E.y, box.Grupe_Scalewari(KomandSet2.Sinko_Sinpuku),
                   box.Grupe_Scalewari(KomandSet2.Sinko_Sycle), box.FGrupe_Scale[box.FWriteGrupe_No & 15],
                   KomandSet2.Sinko_Bunkatu);
    if (kekka == TSinLineobj::Kekka::TooLarge) {
        box.services.prompt().Gamen_Msg(
            box, QStringLiteral(u"作図する要素が多すぎます（100000以下にしてください）"), false);
        return;
    }
    if (kekka != TSinLineobj::Kekka::Computed)
        return;

    Tdrawinp& store = *box.MyDraw1;
    auto& pen = box.FCanvas.Pen;
    const size_t n = obj.SenHozonData.size();
    bool opened = false;
    for (size_t i = 0; i < n; ++i) {
        const Rdata& r = obj.SenHozonData[i];
        if (r.ztyp == DrSen && PointDistance(r.x1, r.y1, r.x2, r.y2) < 1e-4)
            continue;
        // The operation opens at the first figure stored, so a pattern that
        // stores nothing leaves the previous one undoable.
        if (!opened) {
            store.BeginOperation();
            opened = true;
        }
        pen.Mode = platform::pmCopy;
        pen.Style = platform::psSolid;
        pen.Width = 1;
        pen.Color = box.XorPenColor(box.Pen_color[box.FPencol]);
        const Rdata f = SineFigure(box, r, i, n);
        if (f.ztyp == DrSen)
            box.SenTos(f.x1, f.y1, f.x2, f.y2, box.FPentyp, box.FCanvas);
        else
            box.Arcd2(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, box.FPentyp,
                      box.FCanvas);
        store.cdata_add(f, 0);
    }
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

} // namespace

void sinko_Band(TcadBox& box)
{
    if (!box.S_Switch || box.P_Switch)
        return;
    SineBandPen(box);
    DrawSineBand(box);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

void sinko_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    CurveButton(box, Shift);
    const bool left = box.S_button == _M_button::L;
    if (!left && box.S_button != _M_button::R)
        return;
    double x = X, y = Y;
    if (!left && !box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0,
                                               box.services.prompt().GridData(box), box.FMyMoziRetu,
                                               false)) {
        box.S_button = _M_button::none;
        return;
    }
    const Tpointdbl p = Plus({x, y}, box.PlacementOffset());
    (box.S_Switch ? box.Kold : box.Dstart) = p;
    // The band stays as it is: whether it is on the screen is the Move's
    // to say, so an erase never draws a band that is not there.
    if (!left) {
        const Tpointdbl mark = box.S_Switch ? Tpointdbl{x, y} : p;
        box.HitTen_Mark(mark.x, mark.y, 0);
    }
}

void sinko_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        // The band stays on the screen while the menu has the drag. Before
        // the first point there is none, and the switch stays as it is.
        if (box.S_Switch) {
            if (box.P_Switch) {
                SineBandPen(box);
                DrawSineBand(box);
                box.FCanvas.Pen.Mode = platform::pmCopy;
            }
            box.P_Switch = false;
        }
        box.S_button = _M_button::none;
        return;
    }
    if (!Shift.is(0) && !Shift.is(ssShift) && !Shift.is(ssCtrl))
        return;
    if (!box.S_Switch) {
        box.Msg(QStringLiteral(u"1点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
        return;
    }
    SineBandPen(box);
    if (!box.P_Switch)
        DrawSineBand(box);
    box.Dold = SineLocked(box, {X, Y});
    WsenPair(box.Dstart, box.Dold, box.Grupe_Scalewari(box.SunPo.Wsen_Kan1),
             box.Grupe_Scalewari(box.SunPo.Wsen_kan2), box.Wsen_left, box.Wsen_right);
    DrawSineBand(box);
    box.P_Switch = false;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.Msg(QStringLiteral(u"2点目指示    [左クリック：（自由）  右クリック：（点読取り）]"));
}

void sinko_Up(TcadBox& box, ShiftState, double, double)
{
    if (box.S_button == _M_button::none)
        return;
    if (!box.S_Switch) {
        box.S_Switch = true;
        return;
    }
    SineCommit(box);
}

namespace {

// The marked lines of editable layers, by index in the drawing. Other
// marked figures are not the conversion's: they stay as they are.
std::vector<int32_t> MarkedLines(const Tdrawinp& store)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < store.Fdata.Count(); ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.ztyp == DrSen && f.flg == FlgMarked && f.glp <= 15 && f.lay <= 15 &&
            store.editable(f.glp, f.lay))
            out.push_back(i);
    }
    return out;
}

} // namespace

void All_RandomHen(TcadBox& box)
{
    auto& prompt = box.services.prompt();
    prompt.Gamen_Msg(box, QStringLiteral(u"計算中しばらくお待ちください"), false);
    Tdrawinp& store = *box.MyDraw1;
    const std::vector<int32_t> marked = MarkedLines(store);
    // Nothing to convert changes nothing, and the previous operation stays
    // undoable.
    if (marked.empty())
        return;

    TSinLineobj obj;
    for (int32_t i : marked)
        obj.Randomkeisan(store.Fdata[static_cast<size_t>(i)]);

    // The deletions and the additions are one operation: one undo brings
    // the lines back and takes their pieces away.
    store.BeginOperation();
    box.Ring_Draw();
    box.Ring_Switch = true;
    {
        store.data_sakuzyo(marked);
        box.services.redraw().Drawit(box, false, false);
    }

    int counter = 0;
    for (const Rdata& r : obj.SenHozonData) {
        // Esc is looked at every 2000 pieces: held, it stops the addition
        // before the piece at hand; what is added stays, one undo away.
        if (++counter == 2000) {
            counter = 0;
            if (box.EscHeld()) {
                prompt.Gamen_Msg(box, QStringLiteral(u"中断"), false);
                break;
            }
        }
        box.SenData_Add3(store, r.x1, r.y1, r.x2, r.y2, r.typ, r.col, r.glp, r.lay, 0, 0);
    }

    prompt.Gamen_Msg(box, QStringLiteral(u"終了"), false);
    box.S_button = _M_button::none;
    if (!box.services.redraw().Drawit(box, false, false))
        box.RedrawOverlays(true);
    box.P_Switch = true;
    if (box.FRing_han == 1 || box.FRing_han == 2)
        box.Ring_Switch = true;
}
