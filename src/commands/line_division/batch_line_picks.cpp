/*
 * Marks lines for the batch edits and carries out their executions. A mark lives in the figure
 * itself as flg, set by a single click or a range line, and RunBatchEdit consumes it by replacing
 * the marked lines with computed ones. P_Switch is true while no range band is on the screen; the
 * band is drawn in XOR, so P_Switch and Dold must always match what is shown. Reference picks are
 * held as an index plus a serial, because deletions move figures to other indices.
 */
#include "commands/line_division/batch_line_picks.h"

#include "canvas/sbuttontype.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "commands/line_edit/line_pick.h"
#include "kernel/geometry/segments.h"
#include "model/layer_tables.h"

#include <cmath>

namespace {

// Whether the figure segment p1-p2 and the range segment r1-r2 cross, ends
// included; nearly parallel pairs never do.
bool RangeCrossesLine(double px1, double py1, double px2, double py2, double x1, double y1,
                      double x2, double y2)
{
    const kernel::IntersectionParams c =
        kernel::ComputeIntersectionParams(px1, py1, px2, py2, x1, y1, x2, y2);
    // Tested before the segment check, so a pair whose d is within 1e-8 of zero is refused
    // whatever its parameters hold.
    if (std::fabs(c.d) <= 1e-8)
        return false;
    return kernel::OnBothSegments(c);
}

bool IsBatchMode(Sbuttontype mode)
{
    return mode == dtiikatusin || mode == dtiikatuBubun || mode == dtiikatufugo;
}

// The step in which the mode's range line follows the cursor.
bool RangeBandStep(const TcadBox& box)
{
    // The step differs because the commands ask for different numbers of references first: the
    // stretch takes one, so its range end is awaited in on2, while the partial erase takes two and
    // waits in on3.
    switch (box.FButonType) {
    case dtiikatusin: return box.FB_Switch == _Bswitch::on2;
    case dtiikatuBubun: return box.FB_Switch == _Bswitch::on3;
    case dtiikatufugo: return box.FB_Switch == _Bswitch::on1;
    default: return false;
    }
}

} // namespace

bool KizyunSen_Hit(TcadBox& box, double x, double y)
{
    int32_t no = -1;
    if (!SenNomi_Hit(box, no, false, x, y))
        return false;
    Rdata& f = box.MyDraw1->Fdata[static_cast<size_t>(no)];
    const bool unmark = f.flg == FlgMarked;
    // Taking a mark away leaves FHaniAka_Cyu as it is, since other lines may still be marked.
    f.flg = unmark ? 0 : FlgMarked;
    // A cancel then clears the marks of single picks as well as a range's.
    if (!unmark)
        box.FHaniAka_Cyu = true;
    // The remainder keeps the colour number inside the pen table: with 16 pens, colour 18 would
    // use entry 2.
    const TColor colour = unmark ? box.Pen_color[f.col % box.Pen_color.size()] : box.FSentakucol;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        line_edit::PaintEditedFigure(box, f, colour, 1, f.typ, gdi, d2);
    });
    return true;
}

void HaniSen_Sentaku(TcadBox& box, double x1, double y1, double x2, double y2)
{
    Tdrawinp& store = *box.MyDraw1;
    if (store.Fdata.empty())
        return;
    // Leaves before any line is marked, so no mark is set that could not be drawn.
    if (box.FDi2D_han && !platform::Direct2DCanvas::Supported())
        return;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        const int32_t count = store.Fdata.Count();
        for (int32_t i = 0; i < count; ++i) {
            Rdata& f = store.Fdata[static_cast<size_t>(i)];
            // The limits on glp and lay are tested first, so editable is not asked about a group
            // or layer above 15.
            if (f.ztyp != DrSen || f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay) ||
                !box.SyoukyoCol_Check(f.col, f.typ))
                continue;
            if (!RangeCrossesLine(f.x1, f.y1, f.x2, f.y2, x1, y1, x2, y2))
                continue;
            box.FHaniAka_Cyu = true;
            f.flg = FlgMarked;
            line_edit::PaintEditedFigure(box, f, box.FSentakucol, 1, f.typ, gdi, d2);
        }
    });
}

void iikatu_Band(TcadBox& box)
{
    // With an XOR pen, a second drawing over a visible band removes it, which is how iikatu_esc
    // uses this method.
    if (RangeBandStep(box) && !box.P_Switch)
        batch_edit::DrawRangeBand(box, box.Dold);
}

void iikatu_esc(TcadBox& box)
{
    if (!IsBatchMode(box.FButonType))
        return;
    // The band goes first, while FB_Switch and P_Switch still describe it. P_Switch is then set so
    // that a later band call does not draw it back.
    iikatu_Band(box);
    box.P_Switch = true;
    box.ALLCancel();
    // Lowered only after the common cancel, which needs the flag to know that there are marks to
    // clear.
    box.FHaniAka_Cyu = false;
    // The common cancel would redraw the reference picks by index; a
    // deletion may have put other figures there.
    ReleaseKeptPicks(box);
}

namespace batch_edit {

void DrawRangeBand(TcadBox& box, Tpointdbl to)
{
    platform::TPen& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    // Over the background the XOR gives 0xFFFF00, and a second pass gives the background back.
    // With a background of 0xFFFFFF the pen is 0x0000FF: the first pass turns the pixel into
    // 0xFFFF00, the next into 0xFFFFFF again.
    pen.Color = box.Color ^ 0xFFFF00;
    box.SenTos(box.Dstart.x, box.Dstart.y, to.x, to.y, 2, box.FCanvas);
    pen.Mode = platform::pmCopy;
}

void FollowRangeBand(TcadBox& box, double x, double y)
{
    // Dold must still be the end that was last drawn, or the wipe would miss the old band and
    // leave it on the screen. It moves to the new position only after both drawings.
    if (!box.P_Switch)
        DrawRangeBand(box, box.Dold);
    DrawRangeBand(box, {x, y});
    box.Dold = {x, y};
    box.P_Switch = false;
}

void MoveWithPrompts(TcadBox& box, ShiftState Shift, double X, double Y,
                     std::span<const QString> prompts, _Bswitch bandStep)
{
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        box.S_button = _M_button::none;
        return;
    }
    if (!Shift.is(0) && !Shift.is(ssShift) && !Shift.is(ssCtrl))
        return;
    // The numeric value of the step is the index, so each prompts array must follow the order of
    // _Bswitch. A step past its end shows no new prompt.
    const auto step = static_cast<size_t>(box.FB_Switch);
    if (step < prompts.size())
        box.Msg(prompts[step]);
    if (box.FB_Switch == bandStep)
        FollowRangeBand(box, X, Y);
}

void SetRange(TcadBox& box, Tpointdbl a, Tpointdbl b)
{
    // SunP1 and SunP2 are what the executions pass to their geometry. A single click hands over
    // the same point twice, a range of no length.
    box.SunP1 = {a.x, a.y};
    box.SunP2 = {b.x, b.y};
}

void EndRangeLine(TcadBox& box, _Bswitch next)
{
    // The band is wiped before the marking, because marked lines are painted in copy mode; an XOR
    // pass over pixels repainted in between would leave traces of the band.
    if (!box.P_Switch)
        DrawRangeBand(box, box.Dold);
    box.P_Switch = true;
    HaniSen_Sentaku(box, box.Dstart.x, box.Dstart.y, box.Dold.x, box.Dold.y);
    SetRange(box, box.Dstart, box.Dold);
    box.FB_Switch = next;
    box.RingSakuYameSwitch = true;
}

void KeepFirstPick(TcadBox& box)
{
    // DelsenNo must be a valid index here, so this is called only after a successful hit.
    box.DelsenSerial = box.MyDraw1->Fdata.serial(static_cast<size_t>(box.DelsenNo));
}

void KeepSecondPick(TcadBox& box)
{
    box.DelsenSerial2 = box.MyDraw1->Fdata.serial(static_cast<size_t>(box.DelsenNo2));
}

bool PickFirstReference(TcadBox& box, bool (*hit)(TcadBox&, int32_t&, double, double))
{
    // The old picks are released before the hit test, which writes DelsenNo and would lose the
    // index needed to redraw the earlier reference.
    ReleaseKeptPicks(box);
    if (!hit(box, box.DelsenNo, box.Dstart.x, box.Dstart.y)) {
        box.DelsenNo = -1;
        return false;
    }
    KeepFirstPick(box);
    box.FB_Switch = _Bswitch::on1;
    return true;
}

} // namespace batch_edit

namespace batch_edit {

namespace {

// Takes a deleted line off the screen: an XOR pen in the selection colour
// over its highlight, or the background colour on the second back end.
void PaintOutMarkedLine(TcadBox& box, const Rdata& f, platform::GdiCanvas* gdi,
                        platform::Direct2DCanvas* d2)
{
    if (d2) {
        line_edit::PaintEditedFigure(box, f, box.Color, 1, f.typ, nullptr, d2);
        return;
    }
    gdi->Pen.Mode = platform::pmXor;
    gdi->Pen.Style = platform::psSolid;
    gdi->Pen.Width = 1;
    // On a highlighted pixel the selection colour cancels out and the background remains. With a
    // highlight of 0x0000FF on 0xFFFFFF the pen is 0xFFFF00, and 0x0000FF XOR 0xFFFF00 is
    // 0xFFFFFF.
    gdi->Pen.Color = box.FSentakucol ^ box.Color;
    box.SenTos(f.x1, f.y1, f.x2, f.y2, f.typ, *gdi);
    gdi->Pen.Mode = platform::pmCopy;
}

void BackToFirstStep(TcadBox& box)
{
    box.FB_Switch = _Bswitch::_off;
    box.S_button = _M_button::none;
}

} // namespace

void RestartBatch(TcadBox& box)
{
    ReleaseKeptPicks(box);
    BackToFirstStep(box);
}

void RunBatchEdit(TcadBox& box, const std::vector<FigureSerial>& references,
                  const std::function<void(const Rdata&)>& take,
                  const std::function<TRRLinedata()>& compute)
{
    Tdrawinp& store = *box.MyDraw1;
    // This exit comes before BeginOperation, so there is no pending undo step to drop, and the
    // marks and picks stay as they were.
    if (!line_edit::BeginDirectEdit(box) || store.Fdata.empty()) {
        BackToFirstStep(box);
        return;
    }
    // References are compared by serial, since the indices shift while the loop deletes.
    const auto isReference = [&](FigureSerial s) {
        for (FigureSerial r : references)
            if (r == s)
                return true;
        return false;
    };
    store.BeginOperation();
    bool changed = false;
    line_edit::OnEditCanvas(box, [&](platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2) {
        // Downward: a deletion moves the last figure, already visited, into
        // the freed place.
        for (int32_t i = store.Fdata.Count() - 1; i >= 0; --i) {
            Rdata& f = store.Fdata[static_cast<size_t>(i)];
            if (f.glp > 15 || f.lay > 15 || !store.editable(f.glp, f.lay))
                continue;
            // Tested before the mark, so a reference that was marked as well only loses its mark
            // and is not consumed by its own edit.
            if (isReference(store.Fdata.serial(static_cast<size_t>(i)))) {
                f.flg = 0;
                continue;
            }
            if (f.flg != FlgMarked || f.ztyp != DrSen)
                continue;
            f.flg = 0;
            // The line is handed over and painted out before data_del, after which f may refer to
            // another figure or to a place past the end.
            take(f);
            PaintOutMarkedLine(box, f, gdi, d2);
            store.data_del(i);
            changed = true;
        }
        // Leaves only the canvas callback; the pending step is dropped below and the references
        // are still redrawn.
        if (!changed)
            return;
        // Runs after the whole walk, so the geometry has received every marked line before it
        // calculates.
        const TRRLinedata results = compute();
        // The comparison uses k before the decrement. A result of size 4 visits 3, 2 and 1 and
        // skips position 0; sizes 0 and 1 add nothing.
        for (size_t k = results.size(); k-- > 1;) {
            const RLinedata& l = results[k];
            Rdata r{};
            r.ztyp = DrSen;
            r.typ = l.typ;
            r.col = l.col;
            r.glp = l.glp;
            r.lay = l.lay;
            r.x1 = l.x1;
            r.y1 = l.y1;
            r.x2 = l.x2;
            r.y2 = l.y2;
            store.cdata_add(r, 0);
            line_edit::PaintEditedFigure(box, r, box.Pen_color[r.col % box.Pen_color.size()], 1,
                                         r.typ, gdi, d2);
        }
    });
    if (!changed)
        store.DropPendingOperation();
    BackToFirstStep(box);
    // The serials pair up by position, the first with DelsenNo and the second with DelsenNo2. A
    // caller with one reference leaves DelsenNo2 untouched, and a serial no longer found leaves a
    // negative index, which the executions refuse.
    int32_t* picks[] = {&box.DelsenNo, &box.DelsenNo2};
    for (size_t k = 0; k < references.size() && k < 2; ++k) {
        const int64_t at = store.Fdata.indexOfSerial(references[k]);
        *picks[k] = static_cast<int32_t>(at);
        if (at >= 0)
            box.services.redraw().Zukei_Redraw(box, static_cast<int32_t>(at));
    }
    // Left to the end, once no more figures are added or deleted, so the list is built from the
    // final indices.
    store.sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu, false);
}

} // namespace batch_edit
