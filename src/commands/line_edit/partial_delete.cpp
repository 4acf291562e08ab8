#include "commands/line_edit/partial_delete.h"

#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/line_construction/arc_cutter.h"
#include "commands/line_edit/line_edit_helpers.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "model/layer_tables.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Pieces shorter than this are no figure a user could see or pick.
constexpr double kShortestDeletePiece = 1e-6;

struct DeletePlan {
    bool cut = false;          // the figure is replaced by `pieces`
    std::vector<Rdata> pieces; // in the order they are added
    bool marker = false;       // an arc shows the hit marker at `mark`
    Tpointdbl mark{};
};

// The feet of the two points on the line, each held to the segment. A
// slanted line too short to have a foot plans no cut.
void PlanLineCut(const Rdata& F, double X1, double Y1, double X2, double Y2, DeletePlan& plan)
{
    Tpointdbl G[2];
    const double Q[2][2] = {{X1, Y1}, {X2, Y2}};
    const double L = PointDistance(F.x1, F.y1, F.x2, F.y2);
    for (int k = 0; k < 2; ++k) {
        if (!PerpFoot(G[k].x, G[k].y, F.x1, F.y1, F.x2, F.y2, Q[k][0], Q[k][1]))
            return;
        if (PointDistance(F.x1, F.y1, G[k].x, G[k].y) > L)
            G[k] = {F.x2, F.y2};
        else if (PointDistance(F.x2, F.y2, G[k].x, G[k].y) > L)
            G[k] = {F.x1, F.y1};
    }
    Tpointdbl A = G[0], B = G[1];
    if (G[1].x < G[0].x || (G[1].x == G[0].x && G[1].y < G[0].y))
        std::swap(A, B);
    const bool p1First = F.x1 < F.x2 || (F.x1 == F.x2 && F.y1 <= F.y2);
    auto piece = [&](double ax, double ay, double bx, double by) {
        Rdata c = F;
        c.ztyp = DrSen;
        c.x1 = ax;
        c.y1 = ay;
        c.x2 = bx;
        c.y2 = by;
        c.z1 = 0;
        c.z2 = 0;
        c.flg = FlgNone;
        if (PointDistance(ax, ay, bx, by) >= kShortestDeletePiece)
            plan.pieces.push_back(c);
    };
    if (p1First) {
        piece(B.x, B.y, F.x2, F.y2);
        piece(F.x1, F.y1, A.x, A.y);
    } else {
        piece(B.x, B.y, F.x1, F.y1);
        piece(A.x, A.y, F.x2, F.y2);
    }
    plan.cut = !(plan.pieces.size() == 1 && line_edit::SameSegment(plan.pieces[0], F));
}

// The counter-clockwise sweep from angle s to angle e; equal angles sweep
// nothing.
double SweepOf(double s, double e)
{
    if (s == e)
        return 0;
    const double d = std::fmod(e - s, 360.0);
    return d < 0 ? d + 360 : d;
}

double ArcPieceLength(const REendata& a)
{
    return SweepOf(a.kaisikaku, a.syurokaku) * kDegToRad * a.r * std::max(1.0, a.henpei);
}

// What remains of the arc from kai to syu when the counter-clockwise span
// from angle a to angle b is erased, in the cutter's order: first the piece
// from the span's end b to the arc's end, then the piece from the arc's
// start to the span's start a. A span running past an end of the arc stops
// there, and one wrapping round through the arc's gap leaves the single
// piece from b to a, so that no piece reaches into the gap or doubles
// another. `like` gives the pieces' other fields.
std::vector<REendata> ArcLeftAfterSpan(const REendata& like, double kai, double syu, double a,
                                       double b)
{
    auto arc = [&](double s, double e) {
        REendata r = like;
        r.kaisikaku = s;
        r.syurokaku = e;
        return r;
    };
    const double S = SweepOf(kai, syu);   // the arc, from its start
    const double from = SweepOf(kai, a);  // the span's start, from the arc's start
    const double to = from + SweepOf(a, b);
    const double before = std::min(from, S);
    const double beforeEnd = from < S ? a : syu;
    std::vector<REendata> out;
    if (to > 360) {
        // Through the gap and past the arc's start again.
        if (to - 360 < before)
            out.push_back(arc(b, beforeEnd));
        return out;
    }
    if (to < S)
        out.push_back(arc(b, syu));
    if (before > 0)
        out.push_back(arc(kai, beforeEnd));
    return out;
}

void PlanArcCut(const Rdata& F, uint8_t Flag, double X1, double Y1, double X2, double Y2,
                DeletePlan& plan)
{
    // The box round a click loses the short sweep round the click.
    if (Flag == 1 && AngleSweepCcw(VectorAngleDeg(F.ex1, F.ey1, X1, Y1),
                                   VectorAngleDeg(F.ex1, F.ey1, X2, Y2)) > 180) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    Tcommand_c cutter(X1, Y1, X2, Y2, Flag);
    cutter.Add(F.typ, F.col, F.glp, F.lay, F.ex1, F.ey1, F.r, F.henpei, F.kaisikaku, F.syurokaku,
               F.katamuki);
    cutter.keisan();
    const TRREEndata& out = cutter.SinsikuatoEn();
    if (out.empty() || cutter.kazu() < 0 || static_cast<size_t>(cutter.kazu()) >= out.size())
        return;

    std::vector<REendata> kept(out.begin(), out.begin() + cutter.kazu() + 1);
    if (kept.size() == 1 && kept[0].kaisikaku == F.kaisikaku && kept[0].syurokaku == F.syurokaku)
        return; // what remains is the figure as it was

    const bool whole = std::fabs(F.kaisikaku - F.syurokaku) < (Flag == 0 ? 1e-5 : 1e-4);
    if (!whole) {
        // The cutter's pieces reach from the end of the erased span to the
        // arc's end and from its start to the start of the span: the span's
        // ends are theirs.
        const double a = kept.back().syurokaku, b = kept.front().kaisikaku;
        if (SweepOf(a, b) > 0) {
            kept = ArcLeftAfterSpan(kept.front(), F.kaisikaku, F.syurokaku, a, b);
            if (kept.size() == 1 && kept[0].kaisikaku == F.kaisikaku &&
                kept[0].syurokaku == F.syurokaku)
                return; // the span misses the arc
        }
    }

    for (size_t i = kept.size(); i-- > 0;) {
        if (ArcPieceLength(kept[i]) < kShortestDeletePiece)
            continue;
        Rdata w = F;
        w.ztyp = Dren;
        w.typ = kept[i].typ;
        w.col = kept[i].col;
        w.glp = kept[i].glp;
        w.lay = kept[i].lay;
        w.ex1 = kept[i].ex1;
        w.ey1 = kept[i].ey1;
        w.r = kept[i].r;
        w.henpei = kept[i].henpei;
        w.kaisikaku = kept[i].kaisikaku;
        w.syurokaku = kept[i].syurokaku;
        w.katamuki = kept[i].katamuki;
        w.ez1 = 0;
        w.flg = FlgNone;
        w.Pflg = 0;
        w.eflg1 = w.eflg2 = w.eflg3 = 0;
        w.edmy1 = w.edmy2 = 0;
        plan.pieces.push_back(w);
    }
    plan.cut = true;
    const double a = VectorAngleDeg(F.ex1, F.ey1, X1, Y1) * kDegToRad;
    plan.marker = true;
    plan.mark = {F.ex1 + F.r * std::cos(a), F.ey1 + F.r * std::sin(a)};
}

void PaintDeleteResult(TcadBox& box, const Rdata& F, const DeletePlan& plan,
                       platform::GdiCanvas* gdi, platform::Direct2DCanvas* d2)
{
    platform::TPen& pen = d2 ? d2->Pen : gdi->Pen;
    pen.Mode = platform::pmCopy;
    pen.Style = platform::psSolid;
    if (!plan.cut) {
        // The figure stays: its pick highlight ends.
        box.services.redraw().Zukei_Look(box, std::span<const Rdata>(&F, 1), 0, false, gdi, d2);
        return;
    }
    auto arc = [&](const Rdata& f, uint8_t typ) {
        if (d2)
            box.Arcd2d(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, typ,
                       *d2);
        else
            box.Arcd2(f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku, f.katamuki, typ,
                      *gdi);
    };
    auto line = [&](const Rdata& f, uint8_t typ) {
        if (d2)
            box.SenTos2d(f.x1, f.y1, f.x2, f.y2, typ, *d2);
        else
            box.SenTos(f.x1, f.y1, f.x2, f.y2, typ, *gdi);
    };
    pen.Color = box.Color;
    if (F.ztyp == Dren) {
        pen.Width = 6;
        arc(F, 1);
        pen.Width = 1;
        for (const Rdata& w : plan.pieces) {
            pen.Color = box.XorPenColor(box.Pen_color[w.col]);
            arc(w, w.typ);
        }
        return;
    }
    const bool drawn = d2 || line_edit::LineAlongAxis(F);
    if (d2) {
        pen.Width = 4;
        line(F, 1);
    } else if (drawn) {
        pen.Width = 2;
        line(F, 1);
    } else {
        box.SenHani_Saisakuga(F.x1, F.y1, F.x2, F.y2);
    }
    pen.Width = 1;
    if (!drawn)
        return;
    for (const Rdata& c : plan.pieces) {
        pen.Color = box.XorPenColor(box.Pen_color[c.col]);
        line(c, c.typ);
    }
}

void EndPartialDelete(TcadBox& box)
{
    box.MyDraw1->sakugaahan_kei(box.left_x, box.left_y, box.Right_x, box.Right_y, box.Fbairitu,
                                false);
    box.DelsenNo = -1000;
}

} // namespace

void Sen_Bubunkesi(TcadBox& box, uint8_t Flag, double X1, double Y1, double X2, double Y2)
{
    if (box.DelsenNo < 0)
        return;
    Tdrawinp& store = *box.MyDraw1;
    if (box.FDi2D_han) {
        box.FCanvas.Pen.Mode = platform::pmCopy;
        if (!platform::Direct2DCanvas::Supported())
            return;
    }
    const int32_t index = box.DelsenNo;
    // An index the figure list no longer has names no figure.
    if (index >= store.Fdata.Count()) {
        EndPartialDelete(box);
        return;
    }
    Rdata& stored = store.Fdata[static_cast<size_t>(index)];
    if ((stored.ztyp != DrSen && stored.ztyp != Dren) || stored.glp > 15 || stored.lay > 15 ||
        !store.editable(stored.glp, stored.lay)) {
        EndPartialDelete(box);
        return;
    }
    DeletePlan plan;
    if (stored.ztyp == DrSen)
        PlanLineCut(stored, X1, Y1, X2, Y2, plan);
    else
        PlanArcCut(stored, Flag, X1, Y1, X2, Y2, plan);
    // A cut that plans nothing leaves the figure as it was, but picked no
    // more.
    stored.flg = FlgNone;
    const Rdata F = stored;

    if (plan.marker)
        box.HitTen_Mark(plan.mark.x, plan.mark.y, 1);
    if (plan.cut) {
        store.BeginOperation();
        store.data_del(index);
        for (const Rdata& piece : plan.pieces)
            store.cdata_add(piece, 0);
    }
    if (box.FDi2D_han)
        box.Direct2DPass(
            [&](platform::Direct2DCanvas& d2) { PaintDeleteResult(box, F, plan, nullptr, &d2); });
    else
        PaintDeleteResult(box, F, plan, &box.FCanvas, nullptr);
    EndPartialDelete(box);
}
