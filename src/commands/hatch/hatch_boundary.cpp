#include "commands/hatch/hatch_boundary.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/hatch_crossings.h"

#include <algorithm>
#include <cmath>

bool EnBunkatu(std::span<Tpointdbl> pts, double cx, double cy, double r, double henpei, double s,
               double e, double k)
{
    if (pts.size() >= 2) {
        const std::size_t n = pts.size() - 1;
        const double sweep = e > s ? e - s : std::fabs(e + 360 - s);
        for (std::size_t i = 0; i <= n; ++i) {
            const double step = static_cast<double>(i) / static_cast<double>(n);
            const double t = sweep == 0 ? step * 360 : s + step * sweep;
            // The near-unit circle takes t as a parametric angle, everything
            // else as a direction from the centre.
            EllipsePointFlat(pts[i].x, pts[i].y, t, k, r, r * henpei, cx, cy);
        }
    }
    return std::fabs(e - s) < 0.1;
}

namespace {

constexpr int kArcPickSteps = 50;
constexpr int kRangeArcSteps = 120;

bool samePointAsVertex(const RHachiData& v, double x, double y)
{
    return std::fabs(v.x - x) < 1e-4 && std::fabs(v.y - y) < 1e-4;
}

} // namespace

void THachiTenobj::widenBox(double minX, double minY, double maxX, double maxY)
{
    kernel::WidenBox(kaime, Lu_x, Lu_y, Ld_x, Ld_y, R_x, minX, minY, maxX, maxY);
}

void THachiTenobj::appendVertex(double x, double y, bool arc)
{
    // The list may hold a vertex beyond the count (Back from one to none):
    // the new vertex takes its place.
    FMyhachiData.resize(static_cast<std::size_t>(Fichi));
    RHachiData v;
    v.x = x;
    v.y = y;
    v.tunagi = true;
    v.Entunagi = arc;
    FMyhachiData.push_back(v);
    widenBox(x, y, x, y);
    ++Fichi;
}

void THachiTenobj::appendArcPoints(std::span<const Tpointdbl> pts)
{
    const RHachiData& p = FMyhachiData[static_cast<std::size_t>(Fichi - 1)];
    const double px = p.x, py = p.y;
    const bool forward = PointDistance(px, py, pts.back().x, pts.back().y) >
                         PointDistance(px, py, pts.front().x, pts.front().y);
    if (forward) {
        for (const Tpointdbl& q : pts)
            appendVertex(q.x, q.y, true);
    } else {
        for (auto it = pts.rbegin(); it != pts.rend(); ++it)
            appendVertex(it->x, it->y, true);
    }
}

void THachiTenobj::Add(double _x, double _y)
{
    if (Entocyu) {
        // The click only gives the direction in which the arc ends; the
        // arc's own point in that direction takes its place.
        FMyhachiData.resize(static_cast<std::size_t>(Fichi));
        RHachiData end;
        end.x = _x;
        end.y = _y;
        end.tunagi = true;
        FMyhachiData.push_back(end);
        EnSyutenAdd();
        Entocyu = false;
        return;
    }
    const int32_t i = Fichi;
    FMyhachiData.resize(static_cast<std::size_t>(i));
    RHachiData v;
    v.x = _x;
    v.y = _y;
    v.tunagi = true;
    FMyhachiData.push_back(v);
    RHachiData& added = FMyhachiData.back();
    if (i > 0 && samePointAsVertex(FMyhachiData[0], _x, _y)) {
        added.tunagi = false;
        Senkire[0] = i + 1;
    }
    // Each kept loop start closes the loop begun there; closing one starts
    // the next entry, so there are as many entries as loops.
    for (std::size_t k = 0; k < Senkire.size(); ++k) {
        const int32_t start = Senkire[k];
        if (i > start && start < static_cast<int32_t>(FMyhachiData.size()) &&
            samePointAsVertex(FMyhachiData[static_cast<std::size_t>(start)], _x, _y)) {
            FMyhachiData.back().tunagi = false;
            if (k + 1 == Senkire.size())
                Senkire.push_back(i + 1);
            else
                Senkire[k + 1] = i + 1;
        }
    }
    widenBox(_x, _y, _x, _y);
    Fichi = i + 1;
}

void THachiTenobj::EnAdd(double _x, double _y, Rdata _Mydata)
{
    if (_Mydata.ztyp != Dren)
        return;
    if (Fichi == 0) {
        // No vertex to follow the arc from: the click is a plain vertex.
        Add(_x, _y);
        return;
    }
    Entocyu = true;
    ENDdata = _Mydata;
    const RHachiData& p = FMyhachiData[static_cast<std::size_t>(Fichi - 1)];
    const double a1 = Kakudo360(VectorAngleDeg(ENDdata.ex1, ENDdata.ey1, p.x, p.y));
    const double a2 = Kakudo360(VectorAngleDeg(ENDdata.ex1, ENDdata.ey1, _x, _y));
    const bool ccw = (a2 > a1 && a2 - a1 < 180) || (a1 > a2 && a1 - a2 > 180);
    double s, e;
    if (ccw) {
        s = a1;
        e = a2;
        ENDdata.kaisikaku = a2;
        Enkaisi = true;
    } else {
        s = a2;
        e = a1;
        ENDdata.syurokaku = a2;
        Enkaisi = false;
    }
    std::array<Tpointdbl, kArcPickSteps + 1> pts{};
    EnBunkatu(pts, ENDdata.ex1, ENDdata.ey1, ENDdata.r, ENDdata.henpei, s, e, ENDdata.katamuki);
    appendArcPoints(pts);
}

void THachiTenobj::EnSyutenAdd()
{
    const RHachiData& end = FMyhachiData[static_cast<std::size_t>(Fichi)];
    const double a3 = Kakudo360(VectorAngleDeg(ENDdata.ex1, ENDdata.ey1, end.x, end.y));
    if (Enkaisi)
        ENDdata.syurokaku = a3;
    else
        ENDdata.kaisikaku = a3;
    std::array<Tpointdbl, kArcPickSteps + 1> pts{};
    EnBunkatu(pts, ENDdata.ex1, ENDdata.ey1, ENDdata.r, ENDdata.henpei, ENDdata.kaisikaku,
              ENDdata.syurokaku, ENDdata.katamuki);
    if (Fichi == 0) {
        // Back took the whole boundary while the arc waited: the arc starts it.
        FMyhachiData.clear();
        for (const Tpointdbl& q : pts)
            appendVertex(q.x, q.y, true);
        return;
    }
    appendArcPoints(pts);
}

void THachiTenobj::Clear()
{
    FMyhachiData.clear();
    FMySenData.clear();
    Fichi = 0;
    Fk_x = 0;
    Fk_y = 0;
}

void THachiTenobj::Back(uint8_t _typ)
{
    if (Fichi == 0) {
        Clear();
        return;
    }
    if (_typ != 0) {
        // One rectangle; fewer vertices than a rectangle all go.
        Fichi = std::max(0, Fichi - 5);
        FMyhachiData.resize(static_cast<std::size_t>(Fichi));
        return;
    }
    if (!FMyhachiData[static_cast<std::size_t>(Fichi - 1)].Entunagi) {
        Fichi -= 1;
        FMyhachiData.resize(static_cast<std::size_t>(Fichi));
        // A lone vertex no longer counts, though the list keeps it.
        if (Fichi == 1)
            Fichi = 0;
        return;
    }
    while (Fichi > 0 && FMyhachiData[static_cast<std::size_t>(Fichi - 1)].Entunagi)
        --Fichi;
    FMyhachiData.resize(static_cast<std::size_t>(Fichi));
}

void THachiTenobj::HaniAdd(const Rdata& _Mydata)
{
    if (_Mydata.ztyp == DrSen) {
        RSendata piece;
        piece.x1 = _Mydata.x1;
        piece.y1 = _Mydata.y1;
        piece.x2 = _Mydata.x2;
        piece.y2 = _Mydata.y2;
        MyData.push_back(piece);
        ++Fichi;
        widenBox(std::min(piece.x1, piece.x2), std::min(piece.y1, piece.y2),
                 std::max(piece.x1, piece.x2), std::max(piece.y1, piece.y2));
        return;
    }
    if (_Mydata.ztyp != Dren)
        return;
    std::array<Tpointdbl, kRangeArcSteps + 1> pts{};
    EnBunkatu(pts, _Mydata.ex1, _Mydata.ey1, _Mydata.r, _Mydata.henpei, _Mydata.kaisikaku,
              _Mydata.syurokaku, _Mydata.katamuki);
    for (int i = 0; i < kRangeArcSteps; ++i) {
        RSendata piece;
        piece.x1 = pts[i].x;
        piece.y1 = pts[i].y;
        piece.x2 = pts[i + 1].x;
        piece.y2 = pts[i + 1].y;
        MyData.push_back(piece);
        ++Fichi;
        // The box takes the circle's rightmost x, whatever part the chord covers.
        widenBox(std::min(piece.x1, piece.x2), std::min(piece.y1, piece.y2),
                 _Mydata.ex1 + _Mydata.r, std::max(piece.y1, piece.y2));
    }
}
