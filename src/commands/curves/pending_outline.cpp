/*
 * Draws, extends, steps back and cancels the open chain of points in the canvas's TSupuLineobj
 * while the user is still clicking. The rubber band is drawn in XOR, so drawing the same segment a
 * second time takes it off; an erase therefore needs exactly the ends the band was drawn with, the
 * chain's last point and Sold. P_Switch set means that no band is on the screen, and the XOR
 * erases are skipped then. Handlers that switch the pen to XOR put it back to copy mode before
 * they return.
 */
#include "commands/curves/pending_outline.h"

#include "canvas/selection/selection.h"
#include "commands/curves/free_curve_builder.h"

namespace {

// These modes also show a band from the first point to the cursor, which Back and Esc have to take
// into account.
bool IsPolygonOutline(Sbuttontype mode)
{
    return mode == dtHanipg || mode == dtHanipgc || mode == dthanipgm;
}

// Points count from 1, so callers keep i between 1 and kazu.
Tpointdbl OutlinePoint(const TSupuLineobj& p, int32_t i) { return {p.Sp_X[i], p.Sp_Y[i]}; }

void OutlineSides(TcadBox& box, const TSupuLineobj& p)
{
    // Joins neighbours only and leaves the chain open: 3 points give the sides 1-2 and 2-3, a
    // single point gives none.
    for (int32_t i = 1; i < p.kazu; ++i)
        OutlineSegment(box, OutlinePoint(p, i), OutlinePoint(p, i + 1));
}

const QString kChainFirst =
    QStringLiteral(u"開始点指示    [左クリック（自由）：右クリック（点読取り）]");
const QString kChainNext =
    QStringLiteral(u"終点指示（開始点）    [左クリック：（自由）  右クリック：（点読取り）]");

} // namespace

Tpointdbl ChainLastPoint(const TSupuLineobj& p) { return OutlinePoint(p, p.kazu); }

void OutlineBand(TcadBox& box)
{
    TSupuLineobj* p = SupuLine(box);
    const bool entering = box.FB_Switch == _Bswitch::on1 || box.FB_Switch == _Bswitch::on2;
    if (!entering || box.P_Switch || !p || p->kazu <= 0)
        return;
    OutlineRubberPen(box);
    OutlineSegment(box, ChainLastPoint(*p), box.Sold);
    box.FCanvas.Pen.Mode = platform::pmCopy;
}

bool OutlineChainMove(TcadBox& box, ShiftState Shift, double X, double Y)
{
    TSupuLineobj* p = SupuLine(box);
    const bool entering = box.FB_Switch == _Bswitch::on1 || box.FB_Switch == _Bswitch::on2;
    if (box.DragMenu_Check(Shift, box.FButonType, X, Y)) {
        OutlineBand(box);
        box.S_button = _M_button::none;
        // The band has just been taken off; the flag keeps the next move from XORing it back on.
        box.P_Switch = true;
        return true;
    }
    if (Shift.bits != 0 && Shift.bits != ssShift && Shift.bits != ssCtrl)
        return false;
    if (box.FB_Switch == _Bswitch::_off) {
        box.Msg(kChainFirst);
        return false;
    }
    if (!entering || !p || p->kazu == 0)
        return false;
    OutlineRubberPen(box);
    // The old band goes first, while Sold still holds the end it was drawn to. If Sold were
    // overwritten earlier, the old band would stay on the screen.
    if (!box.P_Switch)
        OutlineSegment(box, ChainLastPoint(*p), box.Sold);
    OutlineSegment(box, ChainLastPoint(*p), {X, Y});
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.Sold = {X, Y};
    box.P_Switch = false;
    box.Msg(kChainNext);
    return false;
}

void OutlineAddPoint(TcadBox& box, TSupuLineobj& p, Tpointdbl q)
{
    // A first point has no side and no band to replace.
    if (p.kazu == 0) {
        p.Add(q.x, q.y);
        return;
    }
    const Tpointdbl a = ChainLastPoint(p);
    // The band from the new point to the old cursor stays for the next move
    // to take off; the one from the old last point goes now. After a repaint
    // or a wheel zoom no band is on screen, and the next move draws afresh.
    OutlineRubberPen(box);
    if (!box.P_Switch) {
        // With a = (0,0), q = (10,0) and Sold = (8,3), this draws (10,0)-(8,3) and the next line
        // removes (0,0)-(8,3).
        OutlineSegment(box, q, box.Sold);
        OutlineSegment(box, a, box.Sold);
    }
    box.FCanvas.Pen.Mode = platform::pmCopy;
    box.FCanvas.Pen.Color = box.FSentakucol2;
    OutlineSegment(box, a, q);
    p.Add(q.x, q.y);
}

void OutlineSegment(TcadBox& box, Tpointdbl a, Tpointdbl b) { box.SenTos(a.x, a.y, b.x, b.y, 1, box.FCanvas); }

void CurveButton(TcadBox& box, ShiftState Shift)
{
    switch (Shift.bits) {
    case ssLeft:
    case ssLeft | ssShift:
    case ssLeft | ssCtrl: box.S_button = _M_button::L; break;
    case ssRight:
    case ssRight | ssShift:
    case ssRight | ssCtrl: box.S_button = _M_button::R; break;
    default: break;
    }
}

void OutlineRubberPen(TcadBox& box)
{
    auto& pen = box.FCanvas.Pen;
    pen.Mode = platform::pmXor;
    pen.Style = platform::psSolid;
    pen.Width = 1;
    pen.Color = box.XorPenColor(box.FSentakucol2);
}

void SupuLine_Redraw(TcadBox& box)
{
    TSupuLineobj* p = SupuLine(box);
    const Sbuttontype m = box.FButonType;
    if (!p || box.FB_Switch == _Bswitch::_off ||
        !(IsPolygonOutline(m) || m == dtSupuLine || m == dttenGaibu || m == dttenGaibuopt))
        return;
    // In copy mode on the background this gives the picture the XOR sides gave.
    canvas::SetLookPen(box, &box.FCanvas, nullptr, box.FSentakucol2);
    OutlineSides(box, *p);
}

void SupuLine_Back(TcadBox& box)
{
    TSupuLineobj* p = SupuLine(box);
    const bool polygon = IsPolygonOutline(box.FButonType);
    // The first point cannot be taken back here; Esc clears it.
    if (!p || !(polygon || box.FButonType == dtSupuLine) || p->kazu < 2)
        return;
    const int32_t n = p->kazu;
    OutlineRubberPen(box);
    OutlineSegment(box, OutlinePoint(*p, n - 1), OutlinePoint(*p, n));
    // After a redraw, a pan or a wheel zoom no rubber band is on screen:
    // erasing one there would draw it for good.
    if (!box.P_Switch) {
        OutlineSegment(box, OutlinePoint(*p, n), box.Sold);
        OutlineSegment(box, OutlinePoint(*p, n - 1), box.Sold);
        // A polygon of two points already shows the band from point 1 to the cursor. The line
        // above XORs it off, so it is drawn once more to remain as the band of the one point left.
        if (polygon && n == 2)
            OutlineSegment(box, OutlinePoint(*p, 1), box.Sold);
    }
    if (polygon && n == 2)
        box.FB_Switch = _Bswitch::on1;
    box.FCanvas.Pen.Mode = platform::pmCopy;
    p->Back();
}

void SupuLine_Esc(TcadBox& box)
{
    TSupuLineobj* p = SupuLine(box);
    const bool polygon = IsPolygonOutline(box.FButonType);
    if (!p || !(polygon || box.FButonType == dthenkeizukei || box.FButonType == dtSupuLine))
        return;
    // Paints over in box.Color instead of using XOR, so covering a segment twice does not bring it
    // back.
    canvas::SetLookPen(box, &box.FCanvas, nullptr, box.Color);
    // Without a point no outline is on screen: Dstart and Sold may still
    // hold the last outline's first and cursor points.
    if (p->kazu == 1) {
        if (polygon || !box.P_Switch)
            OutlineSegment(box, box.Dstart, box.Sold);
    } else if (p->kazu > 1) {
        OutlineSides(box, *p);
        if (polygon)
            OutlineSegment(box, OutlinePoint(*p, 1), box.Sold);
        if (!box.P_Switch)
            OutlineSegment(box, OutlinePoint(*p, p->kazu), box.Sold);
    }
    // The points go last because the erase above reads them.
    p->Cls();
}

Rdata CurveCommitFigure(const TcadBox& box, const Rdata& r)
{
    // Starts from zeros, so a mark or flag in the computed record does not reach the figure; only
    // the fields set below do.
    Rdata f{};
    f.ztyp = r.ztyp;
    f.typ = box.FPentyp;
    f.col = box.FPencol;
    f.glp = box.FWriteGrupe_No;
    f.lay = box.FWriteReiya_No;
    if (r.ztyp == DrSen) {
        f.x1 = r.x1;
        f.y1 = r.y1;
        f.x2 = r.x2;
        f.y2 = r.y2;
    } else {
        f.ex1 = r.ex1;
        f.ey1 = r.ey1;
        f.r = r.r;
        f.kaisikaku = r.kaisikaku;
        f.syurokaku = r.syurokaku;
        f.katamuki = r.katamuki;
        f.henpei = r.henpei;
    }
    return f;
}
