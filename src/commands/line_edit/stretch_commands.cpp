#include "commands/line_edit/stretch_commands.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/slots/snap_slots.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "commands/line_edit/partial_delete.h"
#include "kernel/geometry/arcs.h"
#include "commands/trim/stretch_object.h"

#include <QStringLiteral>

#include <cmath>

namespace {

// Paints a stretched figure out (background) or in (its own pen). Slanted
// lines on GDI leave stray pixels when painted over, so their region is
// repainted instead.
void PaintStretch(TcadBox& box, const Rdata& f, bool out)
{
    const TColor color = out ? box.Color : box.Pen_color[f.col];
    const uint8_t typ = out ? 1 : f.typ;
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        if (f.ztyp == DrSen) {
            const bool axis = line_edit::LineAlongAxis(f);
            if (!d2 && !axis)
                box.SenHani_Saisakuga(f.x1, f.y1, f.x2, f.y2);
            else
                line_edit::PaintEditedFigure(box, f, color, (d2 && out && !axis) ? 4 : 1, typ, gdi,
                                             d2);
        } else {
            line_edit::PaintEditedFigure(box, f, color, out ? 3 : 1, typ, gdi, d2);
        }
    });
}

} // namespace

void SenSinsyuku_Zikou(TcadBox& box, double X1, double Y1, double X2, double Y2)
{
    Tdrawinp& store = *box.MyDraw1;
    const int32_t index = box.DelsenNo;
    if (index < 0 || index >= store.Fdata.Count()) return;
    const Rdata& stored = store.Fdata[static_cast<size_t>(index)];
    if (stored.ztyp != DrSen && stored.ztyp != Dren) return;
    if (!line_edit::BeginDirectEdit(box)) return;
    store.Fdata[static_cast<size_t>(index)].flg = FlgNone;
    const Rdata F = store.Fdata[static_cast<size_t>(index)];
    Rdata M = F;

    TSinsyukuobj obj(X1, Y1, X2, Y2, 4 / box.Fbairitu);
    bool unchanged;
    if (F.ztyp == DrSen) {
        obj.Seninput(F.x1, F.y1, F.x2, F.y2, F.typ, F.col, F.glp, F.lay);
        M = WithSenGeometry(F, obj.Kekasendata());
        unchanged = M.x1 == F.x1 && M.y1 == F.y1 && M.x2 == F.x2 && M.y2 == F.y2;
    } else {
        obj.Eninput(F.ex1, F.ey1, F.r, F.henpei, F.kaisikaku, F.syurokaku, F.katamuki, F.typ,
                    F.col, F.glp, F.lay);
        M.kaisikaku = obj.Kekaendata().kaisikaku;
        M.syurokaku = obj.Kekaendata().syurokaku;
        unchanged = M.kaisikaku == F.kaisikaku && M.syurokaku == F.syurokaku;
    }

    PaintStretch(box, F, true);
    if (!unchanged) {
        store.Dcls();
        store.data_del(index);
        store.cdata_add(M, 0);
    }
    // Drawn again in its own pen also when unchanged, which ends the
    // highlight of the pick.
    PaintStretch(box, M, false);
    box.DelsenNo = -100;
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

// ---- The stretch mode (dtSenSinsyuku) ----

namespace {

// The picked figure still names the figure it picked: a deletion in
// between (a cut run from the drag menu) may have moved another figure
// into its slot, and that one must not be stretched.
bool StretchPickStillThere(const TcadBox& box)
{
    const Tdrawinp& store = *box.MyDraw1;
    return box.DelsenNo >= 0 && box.DelsenNo < store.Fdata.Count() &&
           store.Fdata.serial(static_cast<size_t>(box.DelsenNo)) == box.DelsenSerial;
}

void StretchPickedTo(TcadBox& box, const Tpointdbl& target)
{
    if (StretchPickStillThere(box))
        SenSinsyuku_Zikou(box, box.Dstart.x, box.Dstart.y, target.x, target.y);
    else
        box.DelsenNo = -100;
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

// A right click in the first step: cut the line at the click, or pick up
// its nearer end and hand over to the single-line mode.
void StretchStartRightClick(TcadBox& box)
{
    const double x = box.Dstart.x, y = box.Dstart.y;
    if (!Sen_HitTanbu(box, box.DelsenNo4, true, x, y)) {
        // FMhan1 stays 1: the panel's right-click list opens.
        box.Msg(QStringLiteral(u"図形がありません"));
        return;
    }
    box.FMhan1 = 0;
    box.DelsenSerial4 = box.MyDraw1->Fdata.serial(static_cast<size_t>(box.DelsenNo4));
    if (box.FSinsikuTyp == 1) {
        box.DelsenNo = box.DelsenNo4;
        box.DelsenNo4 = -1;
        const double d = 0.8 / box.Fbairitu;
        Sen_Bubunkesi(box, 1, x + d, y + d, x - d, y - d);
        return;
    }
    const Rdata& z = box.SunPo.ZokuSeiData;
    box.S_Switch = true;
    box.P_Switch = true; // no band on the screen yet
    box.Dstart = {z.x1, z.y1};
    box.Dold = box.Kold = {z.x2, z.y2};
    box.FButonType = dtSen;
}

// The two intersections of the infinite line with the full circle, the
// one nearer the click first; false when the line misses the circle.
bool NearerLineCircleCrossing(const Rdata& line, const Rdata& circle, const Tpointdbl& click,
                              Tpointdbl& out)
{
    const TpointDblDbl p = LineCircleKouten(line.x1, line.y1, line.x2, line.y2, circle.ex1,
                                            circle.ey1, circle.r);
    if (p.x1 == -90000.0 || p.x2 == -90000.0)
        return false;
    const double d1 = PointDistance(p.x1, p.y1, click.x, click.y);
    const double d2 = PointDistance(p.x2, p.y2, click.x, click.y);
    out = d1 < d2 ? Tpointdbl{p.x1, p.y1} : Tpointdbl{p.x2, p.y2};
    return true;
}

// A right click in the second step that read no point: the figure under
// the click is the reference the picked figure reaches.
void StretchToReference(TcadBox& box)
{
    Tdrawinp& store = *box.MyDraw1;
    box.FMhan1 = 0;
    if (!StretchPickStillThere(box)) {
        StretchPickedTo(box, box.Dold);
        return;
    }
    int32_t R = -1;
    if (!Sen_Hit(box, R, false, box.Dold.x, box.Dold.y))
        return;
    store.Fdata[static_cast<size_t>(R)].flg = FlgNone;
    const Rdata F = store.Fdata[static_cast<size_t>(box.DelsenNo)];
    const Rdata Ref = store.Fdata[static_cast<size_t>(R)];
    auto redrawBoth = [&] {
        box.services.redraw().Zukei_Redraw(box, R);
        box.services.redraw().Zukei_Redraw(box, box.DelsenNo);
    };

    if (F.ztyp == DrSen && Ref.ztyp == DrSen) {
        const double D = (F.x2 - F.x1) * (Ref.y2 - Ref.y1) - (F.y2 - F.y1) * (Ref.x2 - Ref.x1);
        if (std::fabs(D) <= 1e-7)
            return; // parallel: the pick stays
        const double t = ((F.y1 - Ref.y1) * (Ref.x2 - Ref.x1) -
                          (F.x1 - Ref.x1) * (Ref.y2 - Ref.y1)) / D;
        box.Dold = {F.x1 + t * (F.x2 - F.x1), F.y1 + t * (F.y2 - F.y1)};
        redrawBoth();
        StretchPickedTo(box, box.Dold);
        return;
    }
    redrawBoth();
    Tpointdbl target{};
    bool found = false;
    if (F.ztyp == Dren && Ref.ztyp == DrSen)
        found = NearerLineCircleCrossing(Ref, F, box.Dold, target);
    else if (F.ztyp == DrSen && Ref.ztyp == Dren)
        found = NearerLineCircleCrossing(F, Ref, box.Dold, target);
    if (!found) {
        // Two arcs, or a line that misses the circle: the step ends.
        box.DelsenNo = -100;
        box.FB_Switch = _Bswitch::_off;
        box.S_button = _M_button::none;
        return;
    }
    box.Dold = target;
    StretchPickedTo(box, target);
}

} // namespace

void SenSinsyuku_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    const bool left = Shift.is(ssLeft) || Shift.is(ssLeft | ssShift) || Shift.is(ssLeft | ssCtrl);
    const bool right =
        Shift.is(ssRight) || Shift.is(ssRight | ssShift) || Shift.is(ssRight | ssCtrl);
    box.FMhan1 = 0;
    if (!left && !right) {
        // A middle press or one with Alt is no input of this mode; its
        // release must not repeat the previous click.
        box.S_button = _M_button::none;
        return;
    }
    box.S_button = left ? _M_button::L : _M_button::R;
    const bool first = box.FB_Switch == _Bswitch::_off;
    if (left) {
        if (first)
            box.Dstart = box.Dold = {X, Y};
        else
            box.Dold = {X, Y};
        return;
    }
    if (first) {
        box.Dstart = box.Dold = {X, Y};
        box.FMhan1 = 1;
        return;
    }
    double x = X, y = Y;
    if (box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 10,
                                     box.services.prompt().GridData(box), box.FMyMoziRetu, false)) {
        box.Dold = {x, y};
    } else {
        box.Dold = box.Kold = {X, Y};
        box.S_button = _M_button::none;
    }
}

void SenSinsyuku_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.DragMenu_Check(Shift, dtSenSinsyuku, X, Y)) {
        box.S_button = _M_button::none;
        box.FMhan1 = 0;
        return;
    }
    if (box.FB_Switch == _Bswitch::on1)
        box.Msg(QStringLiteral(u"伸縮位置指示 [左クリック（自由）：右クリック（点読取り）]"));
    else if (box.FSinsikuTyp == 1)
        box.Msg(QStringLiteral(u"伸縮線指示 [左クリック（線指定）：右クリック（線切断）]"));
    else
        box.Msg(QStringLiteral(u"伸縮線指示 [左クリック（線指定）：右クリック（線端移動）]"));
}

void SenSinsyuku_Up(TcadBox& box, ShiftState, double, double)
{
    const _M_button b = box.S_button;
    if (box.FB_Switch == _Bswitch::_off) {
        if (b == _M_button::L) {
            if (Sen_Hit(box, box.DelsenNo, true, box.Dstart.x, box.Dstart.y)) {
                box.DelsenSerial = box.MyDraw1->Fdata.serial(static_cast<size_t>(box.DelsenNo));
                box.FB_Switch = _Bswitch::on1;
            }
        } else if (b == _M_button::R) {
            StretchStartRightClick(box);
            box.S_button = _M_button::none;
        }
        return;
    }
    if (box.FB_Switch != _Bswitch::on1)
        return;
    if (b == _M_button::L || b == _M_button::R)
        StretchPickedTo(box, box.Dold);
    else
        StretchToReference(box);
}

void SenSinsyuku_PickHandBack(TcadBox& box, double x, double y)
{
    box.FButonType = dtSenSinsyuku;
    if (box.FB_Switch != _Bswitch::on1)
        return;
    box.Dold = {x, y};
    box.S_button = _M_button::L;
    SenSinsyuku_Up(box, 0, x, y);
}
