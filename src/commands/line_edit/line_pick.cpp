/*
 * Turns a click into a figure of the drawing for the line-editing commands. The picks differ in
 * the rules they hand to snap::PickFigure and in what they give back: an index, a copy of the
 * record, a segment, or an end with its direction. Those that may draw check the back end before
 * they search, and then mark the stored record and show it in the selection colour. Picks that a
 * command keeps are held as index plus serial, because an index alone can come to name another
 * figure after a deletion.
 */
#include "commands/line_edit/line_pick.h"

#include "canvas/selection/selection.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"
#include "snap/aperture_pick.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

using snap::PickedFigure;

bool SeenByFilter(TcadBox& box, const Rdata& f) { return box.SyoukyoCol_Check(f.col, f.typ); }

// The nearest figure of the drawing by `rules`, at the reach of the
// line-editing picks.
std::optional<PickedFigure> PickNearest(TcadBox& box, double x, double y,
                                        const snap::PickRules& rules)
{
    // The reach shrinks in drawing units as the scale grows: 4 units at Fbairitu 1, 2 units at
    // Fbairitu 2.
    return snap::PickFigure(*box.MyDraw1, x, y, 4 / box.Fbairitu, rules);
}

// The editing picks' rules: editable layers, lines, with `circles` also
// circles, arcs and ellipses, with `filter` only what the erase filter passes.
snap::PickRules EditingRules(TcadBox& box, bool circles, bool filter)
{
    snap::PickRules rules;
    rules.lines = true;
    rules.circles = circles;
    // The test holds a reference to the box, so the rules must not outlive it; the picks here use
    // them up within one call.
    if (filter)
        rules.admit = [&box](const Rdata& f) { return SeenByFilter(box, f); };
    return rules;
}

// The reading picks' rules: as the editing picks' without a filter, on the
// layers that are shown.
snap::PickRules ShownRules(bool lines, bool circles)
{
    snap::PickRules rules;
    rules.lines = lines;
    rules.circles = circles;
    rules.layers = snap::PickLayers::Shown;
    return rules;
}

// The picks that may draw answer nothing where the second back end is
// chosen but not available.
bool PickBackEndReady(const TcadBox& box)
{
    // Asked before the search, so a false answer leaves the caller's outputs, No included, as they
    // were.
    return !box.FDi2D_han || platform::Direct2DCanvas::Supported();
}

// Shows a picked figure in the selection colour with its own line type,
// pen in copy mode, solid, width 1; with `paintOut` it is first painted out
// solid in the background colour. `arcRadiusTest` leaves an arc of no
// radius undrawn on the second back end.
void ShowPicked(TcadBox& box, const Rdata& f, bool paintOut, bool arcRadiusTest)
{
    auto draw = [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        platform::TPen& pen = d2 ? d2->Pen : gdi->Pen;
        pen.Mode = platform::pmCopy;
        pen.Style = platform::psSolid;
        pen.Width = 1;
        // Whatever is not a line is drawn as an arc, so callers may pass only line and arc
        // records.
        auto shape = [&](uint8_t typ) {
            if (f.ztyp == DrSen) {
                if (d2)
                    box.SenTos2d(f.x1, f.y1, f.x2, f.y2, typ, *d2);
                else
                    box.SenTos(f.x1, f.y1, f.x2, f.y2, typ, *gdi);
            } else if (d2) {
                if (!arcRadiusTest || f.r >= 1e-5)
                    box.Arcd2d(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku,
                               f.katamuki, typ, *d2);
            } else {
                box.Arcd2(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki,
                          typ, *gdi);
            }
        };
        // Line type 1 is solid, so this stroke covers the dashes and gaps of the old figure alike
        // before the new ones are drawn.
        if (paintOut) {
            pen.Color = box.Color;
            shape(1);
        }
        pen.Color = box.FSentakucol;
        shape(f.typ);
    };
    box.FCanvas.Pen.Mode = platform::pmCopy;
    if (box.FDi2D_han)
        box.Direct2DPass([&](platform::Direct2DCanvas& d2) { draw(nullptr, &d2); });
    else
        draw(&box.FCanvas, nullptr);
}

// Marks the chosen figure and, with Han, shows it plainly.
void MarkPicked(TcadBox& box, const PickedFigure& hit, bool Han)
{
    // Without Han the figure is neither marked nor drawn; the caller gets its result and the
    // drawing stays untouched.
    if (!Han)
        return;
    box.MyDraw1->Fdata[static_cast<size_t>(hit.index)].flg = FlgMarked;
    ShowPicked(box, hit.copy, false, false);
}

std::optional<PickedFigure> PickEditableLine(TcadBox& box, double x, double y, bool filter)
{
    return PickNearest(box, x, y, EditingRules(box, false, filter));
}

// The reference picks: the nearest line (with `arcs` also circle, arc or
// ellipse) of a shown layer, marked and shown in the selection colour. With
// `arcsOnly` a line found nearest is no pick.
bool PickShownReference(TcadBox& box, int32_t& No, double x, double y, bool arcs,
                        bool arcsOnly = false)
{
    if (box.MyDraw1->Fdata.empty() || !PickBackEndReady(box))
        return false;
    const auto hit = PickNearest(box, x, y, ShownRules(true, arcs));
    // Lines compete even when only arcs count. With a line at distance 1 and a circle at distance
    // 2, the line is the hit and the pick fails.
    if (!hit || (arcsOnly && hit->copy.ztyp != Dren)) {
        No = -1;
        return false;
    }
    No = hit->index;
    MarkPicked(box, *hit, true);
    return true;
}

} // namespace

bool Sen_Hit(TcadBox& box, int32_t& No, bool Han, double x, double y)
{
    if (box.MyDraw1->Fdata.empty() || !PickBackEndReady(box))
        return false;
    const auto hit = PickNearest(box, x, y, EditingRules(box, true, true));
    if (!hit) {
        No = -1;
        return false;
    }
    Rdata& stored = box.MyDraw1->Fdata[static_cast<size_t>(hit->index)];
    // Set before Han is looked at, so this pick marks its figure in either case and the mark stays
    // until someone clears it.
    stored.flg = FlgMarked;
    No = hit->index;
    if (stored.ztyp == DrSen) {
        // A line from (0, 0) to (10, 0.01) lies about 0.06 degrees off the axis and is simply
        // drawn over; one to (10, 1) lies about 5.7 degrees off and is painted out first.
        if (Han)
            ShowPicked(box, stored, !line_edit::LineAlongAxis(stored), false);
    } else {
        // An arc is shown either way; without Han it is painted out first.
        ShowPicked(box, hit->copy, !Han, true);
    }
    return true;
}

bool SenNomi_Hit(TcadBox& box, int32_t& No, bool Han, double x, double y)
{
    if (box.MyDraw1->Fdata.empty() || !PickBackEndReady(box))
        return false;
    const auto hit = PickEditableLine(box, x, y, false);
    if (!hit) {
        No = -1;
        return false;
    }
    No = hit->index;
    MarkPicked(box, *hit, Han);
    return true;
}

bool ShownLine_Hit(TcadBox& box, int32_t& No, double x, double y)
{
    return PickShownReference(box, No, x, y, false);
}

bool ShownLineOrArc_Hit(TcadBox& box, int32_t& No, double x, double y)
{
    return PickShownReference(box, No, x, y, true);
}

bool ShownArc_Hit(TcadBox& box, int32_t& No, double x, double y)
{
    return PickShownReference(box, No, x, y, true, true);
}

int32_t SenEn_Hit(TcadBox& box, double x, double y)
{
    // A box without a drawing counts as a miss here, so this may be called before one is set.
    if (!box.MyDraw1 || box.MyDraw1->Fdata.empty())
        return -1;
    const auto hit = PickNearest(box, x, y, ShownRules(true, true));
    if (!hit || (hit->copy.ztyp != DrSen && hit->copy.ztyp != Dren))
        return -1;
    return hit->index;
}

namespace {

// Only the wanted kind is offered to the search, so a nearer figure of the other kind does not get
// in the way. With a line at distance 1 and a circle at distance 2, asking for Dren gives the
// circle, where ShownArc_Hit finds nothing.
int32_t ShownFind(TcadBox& box, double x, double y, uint8_t kind)
{
    if (!box.MyDraw1 || box.MyDraw1->Fdata.empty())
        return -1;
    const auto hit = PickNearest(box, x, y, ShownRules(kind == DrSen, kind == Dren));
    if (!hit || hit->copy.ztyp != kind)
        return -1;
    return hit->index;
}

} // namespace

int32_t ShownLineOnly_Find(TcadBox& box, double x, double y)
{
    return ShownFind(box, x, y, DrSen);
}

int32_t ShownArcOnly_Find(TcadBox& box, double x, double y)
{
    return ShownFind(box, x, y, Dren);
}

// The pointer leads into the figure list itself, so use it before anything is added or deleted.
Rdata* StillPicked(TcadBox& box, int32_t index, FigureSerial serial)
{
    if (!box.MyDraw1 || index < 0 || serial == NoFigureSerial)
        return nullptr;
    FigureList& list = box.MyDraw1->Fdata;
    // The count is tested first, so that no serial is asked for past the end of the list. If
    // figure 5 was deleted and another took its place, the index is still in range but the serial
    // differs, and the answer is null.
    if (index >= list.Count() || list.serial(static_cast<size_t>(index)) != serial)
        return nullptr;
    return &list[static_cast<size_t>(index)];
}

void RedrawKeptPicks(TcadBox& box)
{
    for (auto [index, serial] : {std::pair{box.DelsenNo, box.DelsenSerial},
                                 std::pair{box.DelsenNo2, box.DelsenSerial2}})
        EndPickHighlight(box, index, serial);
}

void ReleaseKeptPicks(TcadBox& box)
{
    // Must come before the reset, since it reads the indices and serials that are cleared next.
    RedrawKeptPicks(box);
    box.DelsenNo = box.DelsenNo2 = -1;
    box.DelsenSerial = box.DelsenSerial2 = NoFigureSerial;
}

bool Sen_HitData(TcadBox& box, bool Han, int32_t& No, Rdata& Data, double x, double y)
{
    if (box.MyDraw1->Fdata.empty() || !PickBackEndReady(box))
        return false;
    const auto hit = PickEditableLine(box, x, y, false);
    if (!hit) {
        No = -1;
        // Only the kind is reset; the other fields of Data keep their old values. The early return
        // above writes neither No nor Data, so callers must go by the result.
        Data.ztyp = Drno;
        return false;
    }
    No = hit->index;
    Data = box.MyDraw1->Fdata[static_cast<size_t>(hit->index)];
    // For a line from (0, 0) to (10, 0) and a click at (9, 0), the distances are 1 and 9, so Data
    // runs from (10, 0) to (0, 0). A click at equal distance keeps the stored order. Only the copy
    // is turned; the figure in the drawing keeps its direction.
    if (PointDistance(x, y, Data.x2, Data.y2) < PointDistance(x, y, Data.x1, Data.y1)) {
        std::swap(Data.x1, Data.x2);
        std::swap(Data.y1, Data.y2);
    }
    MarkPicked(box, *hit, Han);
    return true;
}

bool SenZyouTen_Kakudo(TcadBox& box, double& x, double& y, double& kakudo, bool Han)
{
    if (box.MyDraw1->Fdata.empty() || !PickBackEndReady(box))
        return false;
    // The click is kept apart because x and y are also the outputs.
    const double px = x, py = y;
    const auto hit = PickNearest(box, px, py, EditingRules(box, true, false));
    if (!hit)
        return false;
    const Rdata& f = hit->copy;
    if (f.ztyp == DrSen) {
        const bool second =
            PointDistance(px, py, f.x2, f.y2) < PointDistance(px, py, f.x1, f.y1);
        const double ex = second ? f.x2 : f.x1, ey = second ? f.y2 : f.y1;
        const double ox = second ? f.x1 : f.x2, oy = second ? f.y1 : f.y2;
        x = ex;
        y = ey;
        // Measured from the far end to the near one, so it points out of the line: a click near
        // (0, 0) on a line from there to (10, 0) gives 180.
        kakudo = VectorAngleDeg(ox, oy, ex, ey);
    } else if (f.henpei == 1) {
        // The tilt is added to both angles, since on a true circle it only turns the arc. With
        // centre (0, 0), radius 10 and angles 0 to 90 without tilt, the end is (0, 10) with
        // direction 180 and the start is (10, 0) with direction 270. Both directions carry on
        // along the circle, away from the arc.
        const double s = AngleNormalize(f.kaisikaku + f.katamuki) * kDegToRad;
        const double e = AngleNormalize(f.syurokaku + f.katamuki) * kDegToRad;
        const double sx = f.ex1 + f.r * std::cos(s), sy = f.ey1 + f.r * std::sin(s);
        const double ex = f.ex1 + f.r * std::cos(e), ey = f.ey1 + f.r * std::sin(e);
        if (PointDistance(px, py, ex, ey) < PointDistance(px, py, sx, sy)) {
            x = ex;
            y = ey;
            kakudo = AngleNormalize(f.syurokaku + f.katamuki + 90);
        } else {
            x = sx;
            y = sy;
            kakudo = AngleNormalize(f.kaisikaku + f.katamuki - 90);
        }
    } else {
        // On an ellipse: the end point on the outline and the tangent there,
        // forward at the end of the arc and backward at its start.
        const TpointDblDbl ends =
            ArcEndPoints(f.ex1, f.ey1, f.r, f.kaisikaku, f.syurokaku, f.katamuki, f.henpei);
        const bool atEnd = PointDistance(px, py, ends.x2, ends.y2) <
                           PointDistance(px, py, ends.x1, ends.y1);
        // The tangent is the derivative of (r cos t, r henpei sin t), turned by the tilt
        // afterwards. With r 10, henpei 0.5, no tilt and an end angle of 90, it is (-10, 0), which
        // gives 180.
        const double t = (atEnd ? f.syurokaku : f.kaisikaku) * kDegToRad;
        double tx = -f.r * std::sin(t), ty = f.r * f.henpei * std::cos(t);
        const double k = f.katamuki * kDegToRad;
        const double rx = tx * std::cos(k) - ty * std::sin(k);
        const double ry = tx * std::sin(k) + ty * std::cos(k);
        // The derivative runs from start to end, so at the start it is reversed to point away from
        // the arc.
        tx = atEnd ? rx : -rx;
        ty = atEnd ? ry : -ry;
        x = atEnd ? ends.x2 : ends.x1;
        y = atEnd ? ends.y2 : ends.y1;
        kakudo = VectorAngleDeg(0, 0, tx, ty);
    }
    MarkPicked(box, *hit, Han);
    return true;
}

bool Sen_HitTanbu(TcadBox& box, int32_t& No, bool Han, double x, double y)
{
    if (box.MyDraw1->Fdata.empty() || !PickBackEndReady(box))
        return false;
    const auto hit = PickEditableLine(box, x, y, true);
    if (!hit) {
        No = -1;
        return false;
    }
    No = hit->index;
    Rdata data = box.MyDraw1->Fdata[static_cast<size_t>(hit->index)];
    // The reverse of Sen_HitData: here the end nearer the click goes second. On a line from (0, 0)
    // to (10, 0), a click at (1, 0) stores (10, 0) to (0, 0).
    if (PointDistance(x, y, data.x1, data.y1) < PointDistance(x, y, data.x2, data.y2)) {
        std::swap(data.x1, data.x2);
        std::swap(data.y1, data.y2);
    }
    // Written only on a hit; after a miss it still holds what was there before.
    box.SunPo.ZokuSeiData = data;
    MarkPicked(box, *hit, Han);
    return true;
}

bool En_HitData(TcadBox& box, Rdata& Data, double x, double y)
{
    // The layers are left at their default, the one the editing picks use. Nothing is marked or
    // drawn, so the back end is not asked.
    snap::PickRules rules;
    rules.circles = true;
    const auto hit = PickNearest(box, x, y, rules);
    if (!hit)
        return false;
    Data = hit->copy;
    return true;
}

bool Sen_HitZahyo(TcadBox& box, TpointDblDbl& Zahyo, bool Filter, double x, double y)
{
    snap::PickRules rules;
    rules.lines = true;
    rules.texts = snap::PickTexts::BaseLine;
    rules.layers = snap::PickLayers::NotHidden;
    // Texts are never filtered.
    if (Filter)
        rules.admit = [&box](const Rdata& f) { return f.ztyp != DrSen || SeenByFilter(box, f); };
    const auto hit = PickNearest(box, x, y, rules);
    if (!hit)
        return false;
    // The ends come in the record's stored order, whichever lies nearer the click.
    Zahyo = {hit->copy.x1, hit->copy.y1, hit->copy.x2, hit->copy.y2};
    return true;
}

bool Sen_HitZahyo2(TcadBox& box, TpointDblDbl& Zahyo, double x, double y)
{
    snap::PickRules rules;
    rules.lines = true;
    rules.layers = snap::PickLayers::NotHidden;
    // Replaces the choice rule that the other picks here leave at its default.
    rules.choice = snap::PickChoice::LinesOnly;
    const auto hit = PickNearest(box, x, y, rules);
    if (!hit)
        return false;
    Zahyo = {hit->copy.x1, hit->copy.y1, hit->copy.x2, hit->copy.y2};
    return true;
}
