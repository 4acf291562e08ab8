#include "commands/cut_range/delete_inside_range.h"

#include "canvas/selection/range_marking.h"
#include "canvas/slots/redraw_slots.h"
#include "canvas/tcadbox.h"
#include "commands/cut_range/cut_out_range.h"
#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

struct Rect {
    double x1, y1, x2, y2; // the corners as given

    bool holds(Tpointdbl p) const
    {
        return p.x >= std::min(x1, x2) && p.x <= std::max(x1, x2) && p.y >= std::min(y1, y2) &&
               p.y <= std::max(y1, y2);
    }
};

bool Admitted(const TcadBox& box, const Rdata& f)
{
    if (!range_select::FilterAdmits(box, f, true))
        return false;
    return f.ztyp != DrTen || box.SyoukyoTen_Check(f.col);
}

bool OnEditableLayer(const Tdrawinp& store, const Rdata& f)
{
    return f.glp <= 15 && f.lay <= 15 && store.editable(f.glp, f.lay);
}

// The segment a figure is judged by: a line itself, the diagonal of a whole
// circle's or ellipse's box, an arc's chord, a short diagonal over a point.
std::optional<TpointDblDbl> Outline(const Rdata& f)
{
    switch (f.ztyp) {
    case DrSen:
        return TpointDblDbl{f.x1, f.y1, f.x2, f.y2};
    case Dren: {
        if (std::fabs(f.kaisikaku - f.syurokaku) <= 0.001) {
            double hx = f.r, hy = f.r;
            if (f.henpei != 1) {
                const double t = f.katamuki;
                const bool upright = (t >= 80 && t <= 100) || (t >= 260 && t <= 280);
                if (upright)
                    hx = f.r * f.henpei;
                else
                    hy = f.r * f.henpei;
            }
            return TpointDblDbl{f.ex1 - hx, f.ey1 - hy, f.ex1 + hx, f.ey1 + hy};
        }
        const auto end = [&f](double angle) {
            const double a = AngleNormalize(angle + f.katamuki);
            if (std::fabs(a) <= 0.000001)
                return Tpointdbl{f.ex1 + f.r, f.ey1};
            const double rad = a * std::numbers::pi / 180;
            return Tpointdbl{f.ex1 + f.r * std::cos(rad), f.ey1 + f.r * std::sin(rad)};
        };
        const Tpointdbl s = end(f.kaisikaku), e = end(f.syurokaku);
        return TpointDblDbl{s.x, s.y, e.x, e.y};
    }
    case DrTen:
        return TpointDblDbl{f.tx1 - 0.001, f.ty1 - 0.001, f.tx1 + 0.001, f.ty1 + 0.001};
    default:
        return std::nullopt;
    }
}

// How a segment lies against the rectangle: wholly inside, or crossing its
// edge with the parts outside, or neither (left alone).
struct Verdict {
    bool inside = false;
    std::vector<TpointDblDbl> outer; // crossing point first, the segment's end second
};

Verdict Classify(const TpointDblDbl& S, const Rect& R)
{
    const Tpointdbl a{S.x1, S.y1}, b{S.x2, S.y2};
    const TpointDblDbl edges[4] = {
        {R.x1, R.y1, R.x2, R.y1},
        {R.x1, R.y2, R.x2, R.y2},
        {R.x1, R.y1, R.x1, R.y2},
        {R.x2, R.y1, R.x2, R.y2},
    };
    Tpointdbl c[2] = {};
    int found = 0;
    for (const TpointDblDbl& e : edges) {
        double x, y;
        if (!SegIntersectTol(x, y, a.x, a.y, b.x, b.y, e.x1, e.y1, e.x2, e.y2))
            continue;
        // A segment through a corner meets both edges there: one crossing,
        // else its part inside would pass for a part outside.
        if (found == 1 && PointDistance(x, y, c[0].x, c[0].y) <= 1e-7)
            continue;
        c[found++] = {x, y};
        if (found == 2)
            break;
    }
    const auto piece = [](Tpointdbl from, Tpointdbl to) {
        return TpointDblDbl{from.x, from.y, to.x, to.y};
    };
    Verdict v;
    if (found == 2) {
        const bool swapped = PointDistance(c[1].x, c[1].y, a.x, a.y) <
                             PointDistance(c[0].x, c[0].y, a.x, a.y);
        if (swapped)
            v.outer = {piece(c[0], b), piece(c[1], a)};
        else
            v.outer = {piece(c[0], a), piece(c[1], b)};
    } else if (found == 1) {
        if (R.holds(a))
            v.outer = {piece(c[0], b)};
        else if (R.holds(b))
            v.outer = {piece(c[0], a)};
    } else {
        v.inside = R.holds(a) && R.holds(b);
    }
    return v;
}

} // namespace

void Kiritori_Sakuzyo(TcadBox& box)
{
    const TpointDblDbl k = box.Kiri_sen1;
    if (PointDistance(k.x1, k.y1, k.x2, k.y2) < 0.000001)
        return;
    Tdrawinp& store = *box.MyDraw1;
    const Rect R{k.x1, k.y1, k.x2, k.y2};

    store.CopyData_cls();
    KiritoriHani_esc(box);

    // Texts go whole when their base line touches the range. Only the texts
    // taken here go: figures marked before stay, and a text on a layer that
    // cannot change keeps its look.
    std::vector<int32_t> texts;
    for (int32_t i = 0; i < store.Fdata.Count(); ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.ztyp != DrMozi || !OnEditableLayer(store, f) || !Admitted(box, f))
            continue;
        if (SegCrossesRect(f.mx1, f.my1, f.mx2, f.my2, R.x1, R.y1, R.x2, R.y2))
            texts.push_back(i);
    }
    store.BeginOperation();
    if (!texts.empty()) {
        box.Ring_Draw();
        box.Ring_Switch = true;
        store.data_sakuzyo(texts);
    }

    std::vector<int32_t> doomed;
    for (int32_t i = 0; i < store.Fdata.Count(); ++i) {
        const Rdata& f = store.Fdata[static_cast<size_t>(i)];
        if (f.ztyp == DrMozi || !OnEditableLayer(store, f) || !Admitted(box, f))
            continue;
        const std::optional<TpointDblDbl> S = Outline(f);
        if (!S)
            continue;
        const Verdict v = Classify(*S, R);
        if (v.inside) {
            doomed.push_back(i);
        } else if (f.ztyp == DrSen && !v.outer.empty()) {
            doomed.push_back(i);
            for (const TpointDblDbl& p : v.outer) {
                Rdata piece = f;
                piece.x1 = p.x1;
                piece.y1 = p.y1;
                piece.x2 = p.x2;
                piece.y2 = p.y2;
                piece.flg = 0;
                store.Copydata_add(piece, 200);
            }
        }
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        store.data_del(*it);
    for (const Rdata& piece : store.FCopydata)
        store.cdata_add(piece, 0);
    store.CopyData_cls();
    if (texts.empty() && doomed.empty())
        store.DropPendingOperation();

    // The frame came off the screen above; the range is used up.
    box.Kiri_sen1 = {0, 0, 0, 0};
    if (!texts.empty()) {
        // A text may reach far beyond the range: the whole view again.
        box.services.redraw().Drawit(box, false, false);
    } else if (!doomed.empty()) {
        auto& g = box.FCanvas;
        g.Pen.Mode = platform::pmCopy;
        g.Pen.Style = platform::psSolid;
        g.Pen.Color = box.Color;
        g.Pen.Width = 4;
        g.Brush.Style = platform::bsSolid;
        g.Brush.Color = box.Color;
        box.Rectangled2(R.x1, R.y1, R.x2, R.y2);
        g.Pen.Width = 1;
        g.Brush.Style = platform::bsClear;
        box.services.redraw().Drawit(box, true, true);
    }
}
