/*
 * Runs two-click point picks as a small state machine over the canvas's shared fields. A press
 * records a point, its release acts on it, and FN_Switch moves from _off to on1 between the two
 * clicks. A press that must not count sets SN_button to none, which makes the release return at
 * once. The figure picks highlight their figure at the first release and keep its index and
 * serial, so that the second release can project DNold onto it. A completed pick goes through
 * HandOver, which passes DNold to the interrupted command; a cancelled one goes through
 * PointPick_GiveWay.
 */
#include "commands/pick/point_pick_modes.h"

#include "canvas/canvas_services.h"
#include "canvas/slots/prompt_slots.h"
#include "canvas/command_registry.h"
#include "canvas/slots/snap_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/line_pick.h"
#include "commands/pick/pick_hand_back.h"
#include "commands/pick/pick_press.h"
#include "kernel/geometry/arc_hit.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "model/layer_tables.h"
#include "snap/aperture_pick.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace {

// The point of a press: the cursor for the left button, the snapped point
// for the right one. A right press that snaps nowhere does not count: its
// release does nothing.
bool TakePressPoint(TcadBox& box, Tpointdbl& p, double X, double Y)
{
    if (box.SN_button == _M_button::L) {
        p = {X, Y};
        return true;
    }
    if (box.SN_button != _M_button::R)
        return false;
    // The snap works on copies, so p keeps its value when nothing is found.
    double x = X, y = Y;
    if (!box.services.snap().SenTanZa(*box.MyDraw1, x, y, box.Fbairitu, 0, box.GridLines(),
                                      std::span<const Rmoziretu2>(box.FMyMoziRetu), false)) {
        // FN_Switch is left alone, so the pick stays at the same step and the user can simply
        // click again.
        box.SN_button = _M_button::none;
        return false;
    }
    p = {x, y};
    box.services.prompt().HitTen_Mark(box, x, y, 1);
    return true;
}

uint8_t PickLayerState(const Tdrawinp& store, const Rdata& f)
{
    // Keeps both indices within 0 to 15 before the table is read.
    if (f.glp > 15 || f.lay > 15)
        return 0;
    return store.FRead_Check[f.glp][f.lay];
}

// Marks the figure as the pick's and shows it in the selection colour.
void HighlightPicked(TcadBox& box, int32_t index)
{
    // Must come first: the earlier figure gets its mark back before the saved values are
    // overwritten. Picking the same figure twice would otherwise save the highlight's 1 as the
    // figure's own mark.
    PointPick_Release(box);
    FigureList& list = box.MyDraw1->Fdata;
    Rdata& f = list[static_cast<size_t>(index)];
    box.PointPickNo = index;
    // An index alone could name a different figure after the list changes; the serial lets
    // StillPicked notice that.
    box.PointPickSerial = list.serial(static_cast<size_t>(index));
    box.PointPickFlg = f.flg;
    f.flg = 1;
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.FSentakucol;
    // The figure is drawn directly over the drawing, without a repaint. A circle or arc whose
    // scaled radius is under 0.4 gets the mark but is not drawn: r = 2 at Fbairitu 0.1 gives 0.2.
    if (f.ztyp == DrSen)
        box.SenTos(f.x1, f.y1, f.x2, f.y2, f.typ, box.FCanvas);
    else if (f.ztyp == Dren && f.r * box.Fbairitu >= 0.4)
        box.Arcd2(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, f.typ,
                  box.FCanvas);
}

// The common second release of the figure picks and the midpoint pick.
void HandOver(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // The order matters. The highlight ends while the pick still knows its figure, and FButonType
    // names the command again before TenSitei_Modosu, which requires that. The two resets come
    // last, so the hand-back still runs with FN_Switch at on1, and whatever it leaves in these two
    // fields is replaced.
    PointPick_Release(box);
    box.FButonType = box.FlgButonType;
    TenSitei_Modosu(box, Shift, X, Y);
    box.FN_Switch = _Bswitch::_off;
    box.SN_button = _M_button::none;
}

// The second press of the figure picks takes DNold.
void SecondPointDown(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // The button is noted in the first step too, because FigurePickUp decides by it whether that
    // release may pick a figure.
    box.SN_button = pick::ButtonOfPress(Shift, box.SN_button);
    if (box.FN_Switch != _Bswitch::on1)
        return;
    Tpointdbl p{};
    if (TakePressPoint(box, p, X, Y))
        box.DNold = p;
}

using FigureHit = bool (*)(TcadBox&, int32_t&, double, double);
using PointOnFigure = bool (*)(TcadBox&, int32_t, uint64_t, double&, double&);

// The shared release of both figure picks; hit finds and highlights the figure, onFigure moves the
// second point onto it.
void FigurePickUp(TcadBox& box, ShiftState Shift, double X, double Y, FigureHit hit,
                  PointOnFigure onFigure)
{
    if (box.SN_button == _M_button::none)
        return;
    if (box.FN_Switch == _Bswitch::_off) {
        // Only a left click chooses the figure; a right click leaves the pick waiting in its first
        // step.
        if (box.SN_button != _M_button::L)
            return;
        int32_t no = -1;
        if (hit(box, no, box.DNstart.x, box.DNstart.y)) {
            box.FN_Switch = _Bswitch::on1;
        } else {
            box.FN_Switch = _Bswitch::_off;
            box.SN_button = _M_button::none;
        }
        return;
    }
    if (box.FN_Switch != _Bswitch::on1)
        return;
    // Has to run before HandOver, whose release of the highlight sets PointPickNo to -1. If the
    // figure is gone, DNold stays as pressed and that point is handed on.
    onFigure(box, box.PointPickNo, box.PointPickSerial, box.DNold.x, box.DNold.y);
    HandOver(box, Shift, X, Y);
}

} // namespace

// ---- The midpoint of two points ----

void Nitenkan_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.SN_button = pick::ButtonOfPress(Shift, box.SN_button);
    Tpointdbl p{};
    if (!TakePressPoint(box, p, X, Y))
        return;
    // The same press handler serves both clicks: the first point waits in PointPickFirst, the
    // second in DNold.
    if (box.FN_Switch == _Bswitch::_off)
        box.PointPickFirst = p;
    else if (box.FN_Switch == _Bswitch::on1)
        box.DNold = p;
}

void Nitenkan_Move(TcadBox&, ShiftState, double, double) {}

void Nitenkan_Up(TcadBox& box, ShiftState Shift, double X, double Y)
{
    if (box.SN_button == _M_button::none)
        return;
    if (box.FN_Switch == _Bswitch::_off) {
        box.FN_Switch = _Bswitch::on1;
        return;
    }
    if (box.FN_Switch != _Bswitch::on1)
        return;
    // The result replaces the second point because the hand-back reads DNold. Points (0, 0) and
    // (10, 4) give (5, 2).
    box.DNold = {(box.PointPickFirst.x + box.DNold.x) / 2, (box.PointPickFirst.y + box.DNold.y) / 2};
    HandOver(box, Shift, X, Y);
}

// ---- The point on a line ----

int32_t NearestLineOrCircle(TcadBox& box, double X, double Y)
{
    // Written as a negation so that a NaN scale is refused along with zero and negative ones,
    // before the division below.
    if (!(box.Fbairitu > 0))
        return -1;
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = true;
    rules.layers = snap::PickLayers::Shown;
    // The reach is fixed on the screen, so it grows in drawing units as the view shrinks: 2 units
    // at Fbairitu 2, 8 units at 0.5.
    const auto hit = snap::PickFigure(*box.MyDraw1, X, Y, 4.0 / box.Fbairitu, rules);
    return hit ? hit->index : -1;
}

bool SenZyouTen_Hit(TcadBox& box, int32_t& No, double X, double Y)
{
    const int32_t k = NearestLineOrCircle(box, X, Y);
    if (k < 0)
        return false;
    HighlightPicked(box, k);
    No = k;
    return true;
}

bool SenZyouTen_Keisan(TcadBox& box, int32_t index, uint64_t serial, double& x, double& y)
{
    const Rdata* f = StillPicked(box, index, serial);
    if (!f)
        return false;
    switch (f->ztyp) {
    case DrSen: return PerpFoot(x, y, f->x1, f->y1, f->x2, f->y2, x, y);
    case DrMozi: return PerpFoot(x, y, f->mx1, f->my1, f->mx2, f->my2, x, y);
    // The circle routine looks the figure up again by the same index and serial, so it needs
    // nothing from f.
    case Dren: return EnZyouTen_Keisan(box, index, serial, x, y);
    default: return false;
    }
}

void SenZyouTen_Down(TcadBox& box, ShiftState Shift, double X, double Y) { SecondPointDown(box, Shift, X, Y); }

void SenZyouTen_Move(TcadBox&, ShiftState, double, double) {}

void SenZyouTen_Up(TcadBox& box, ShiftState Shift, double X, double Y)
{
    FigurePickUp(box, Shift, X, Y, SenZyouTen_Hit, SenZyouTen_Keisan);
}

// ---- The point on a circle ----

bool EnZyouTen_Hit(TcadBox& box, int32_t& No, double X, double Y)
{
    Tdrawinp& store = *box.MyDraw1;
    if (!(box.Fbairitu > 0))
        return false;
    const double a = 4.0 / box.Fbairitu;
    const int32_t count = store.Fdata.Count();
    for (const Rsakuga entry : store.FSakugaData) {
        const int32_t i = entry.DataBan;
        // Draw list entries refer to Fdata by index; one outside the list is passed over instead
        // of being read.
        if (i < 0 || i >= count)
            continue;
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.ztyp != Dren || PickLayerState(store, f) != LayerEditable)
            continue;
        if (!ArcHitTest(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei, X, Y, a))
            continue;
        HighlightPicked(box, i);
        No = i;
        return true;
    }
    return false;
}

bool EnZyouTen_Keisan(TcadBox& box, int32_t index, uint64_t serial, double& x, double& y)
{
    const Rdata* f = StillPicked(box, index, serial);
    if (!f || f->ztyp != Dren)
        return false;
    // atan2 answers from -180 to 180 degrees, and negative angles are raised by 360: a point
    // straight below the centre gives -90, then 270. At the centre itself atan2(0, 0) is 0.
    double t = std::atan2(y - f->ey1, x - f->ex1) * (180.0 / std::numbers::pi);
    if (t < 0)
        t += 360;
    // Angles that differ from zero only by rounding become exactly 0, so the equality test further
    // down can catch them.
    if (std::fabs(AngleNormalize(t)) <= 1e-6)
        t = 0;
    // A henpei within 0.001 of 1 counts as a circle. With 0.5 the second radius is half of r and
    // the tilt matters, so the point comes from EllipsePointFlat.
    if (std::fabs(f->henpei - 1) >= 0.001) {
        double px = 0, py = 0;
        EllipsePointFlat(px, py, t, f->katamuki, f->r, f->r * f->henpei, f->ex1, f->ey1);
        x = px;
        y = py;
        return true;
    }
    // Avoids rounding on the axis: centre x 10 and radius 5 give exactly 15, with y equal to the
    // centre's.
    if (t == 0) {
        x = f->ex1 + f->r;
        y = f->ey1;
        return true;
    }
    const double rad = t * (std::numbers::pi / 180.0);
    x = f->ex1 + f->r * std::cos(rad);
    y = f->ey1 + f->r * std::sin(rad);
    return true;
}

void EnZyouTen_Down(TcadBox& box, ShiftState Shift, double X, double Y)
{
    box.SN_button = pick::ButtonOfPress(Shift, box.SN_button);
    // The first click picks at its release; only a left press takes a point.
    if (box.FN_Switch == _Bswitch::_off) {
        if (box.SN_button == _M_button::L)
            box.DNold = {X, Y};
        return;
    }
    Tpointdbl p{};
    if (TakePressPoint(box, p, X, Y))
        box.DNold = p;
}

void EnZyouTen_Move(TcadBox& box, ShiftState Shift, double X, double Y)
{
    // A drag the menu takes is no click of the pick: its release does
    // nothing here.
    if (box.DragMenu_Check(Shift, dtEnZyouTen, X, Y))
        box.SN_button = _M_button::none;
}

void EnZyouTen_Up(TcadBox& box, ShiftState Shift, double X, double Y)
{
    FigurePickUp(box, Shift, X, Y, EnZyouTen_Hit, EnZyouTen_Keisan);
}

// ---- The end of a pick ----

void PointPick_Release(TcadBox& box)
{
    const int32_t index = box.PointPickNo;
    const FigureSerial serial = box.PointPickSerial;
    // The pick is forgotten before the figure is looked up, so a second call finds nothing to
    // restore. Several paths rely on this, as they release without checking whether a pick exists.
    box.PointPickNo = -1;
    box.PointPickSerial = NoFigureSerial;
    Rdata* f = StillPicked(box, index, serial);
    if (!f)
        return;
    f->flg = box.PointPickFlg;
    box.RingSakuYameSwitch = true;
    if (f->ztyp == Dren) {
        // The larger radius in both directions covers the figure at every tilt: r = 10 with henpei
        // 1.5 gives 15, with 0.5 it stays 10.
        const double R = f->r * std::max(f->henpei, 1.0);
        box.Hani_Saisakuga(f->ex1 - R, f->ey1 - R, f->ex1 + R, f->ey1 + R);
    } else {
        box.Hani_Saisakuga(std::min(f->x1, f->x2), std::min(f->y1, f->y2), std::max(f->x1, f->x2),
                           std::max(f->y1, f->y2));
    }
}

void PointPick_GiveWay(TcadBox& box)
{
    PointPick_Release(box);
    // The points read so far are marked; the pick ends without them.
    box.EraseSnapMarkers();
    // The next midpoint pick takes a point of its own.
    box.Hit_Switch = false;
    box.FN_Switch = _Bswitch::_off;
    box.SN_button = _M_button::none;
}

void PointPick_Esc(TcadBox& box)
{
    PointPick_GiveWay(box);
    // The drag menu took the command's previews off the screen when it
    // entered its picks; a cancel routine would draw them back.
    if (box.FButonType == dthitsuru || box.FButonType == dtSenzyouten2)
        return;
    const Sbuttontype saved = box.FlgButonType;
    // A pick is never the command to cancel with it: its cancel is this one.
    const auto routines = CancelRoutinesOf(saved);
    // Without this test a saved command that lists this routine would make it call itself.
    if (std::find(routines.begin(), routines.end(), CancelSlot::PointPick_Esc) != routines.end())
        return;
    for (CancelSlot slot : routines) {
        if (slot == CancelSlot::Hachiten_esc && box.FhatchHozi)
            continue;
        if (const CanvasRoutine& fn = box.registry.cancel(slot)) {
            // The interrupted command's cancel reads the running mode.
            const Sbuttontype running = box.FButonType;
            box.FButonType = saved;
            fn(box);
            // Restored after each routine, so the next turn again saves the pick's mode and not
            // the command's.
            box.FButonType = running;
        }
    }
}
