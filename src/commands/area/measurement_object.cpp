#include "commands/area/measurement_object.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/points.h"

#include <cmath>

namespace {

// The points of an arc insertion: 200 chords.
constexpr int kMeasureArcChords = 200;

// Direction of (x, y) seen from (cx, cy), folded into (0, 360] so that a
// point straight to the right reads 360, never 0.
double DirectionFrom(double cx, double cy, double x, double y)
{
    return Kakudo360(VectorAngleDeg(cx, cy, x, y));
}

// The three terms of the segment from (x0, y0) to (x1, y1): its share of the
// signed area and of the two first moments.
void SegmentTerms(double x0, double y0, double x1, double y1, double& A, double& gx, double& gy)
{
    A = (x1 * y0 - x0 * y1) * 0.5;
    gx = (x1 - x0) * 0.5 * ((y1 - y0) * (1.0 / 3.0) * (y1 + 2.0 * y0) + y0 * y0);
    gy = (y1 - y0) * (-0.5) * ((x1 - x0) * (1.0 / 3.0) * (x1 + 2.0 * x0) + x0 * x0);
}

RHachiData HatchVertex(double x, double y, bool fromArc)
{
    RHachiData v;
    v.x = x;
    v.y = y;
    v.tunagi = true;
    v.Entunagi = fromArc;
    return v;
}

} // namespace

void TSokuteiMenobj::MenSeki_Keisan()
{
    const size_t n = FMyMenData.size();
    std::vector<RZaData> za(n + 1);
    for (size_t i = 0; i < n; ++i) {
        za[i].x = Scale_Kake(FMyMenData[i].x);
        za[i].y = Scale_Kake(FMyMenData[i].y);
    }
    // Whatever changed the list, the offset reads its present last point.
    if (n > 0) {
        Fxd = za[n - 1].x - za[0].x;
        Fyd = za[n - 1].y - za[0].y;
    } else {
        Fxd = 0;
        Fyd = 0;
    }

    FNagasa = 0;
    FHasCentroid = false;
    if (n < 2) {
        Fxc = 0;
        Fyc = 0;
        FMenSeki = 0;
        return;
    }
    RZaData& sum = za[n];
    for (size_t j = 0; j + 1 < n; ++j) {
        RZaData& p = za[j];
        const RZaData& q = za[j + 1];
        SegmentTerms(p.x, p.y, q.x, q.y, p.A, p.gx, p.gy);
        FBuMenSeki = p.A;
        Fbugx = p.gx;
        Fbugy = p.gy;
        sum.A += p.A;
        sum.gx += p.gx;
        sum.gy += p.gy;
        mae_nagasa = FNagasa;
        FNagasa = FNagasa + std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
    }
    // The closing side counts for the area and moments but not for the length.
    RZaData& last = za[n - 1];
    SegmentTerms(last.x, last.y, za[0].x, za[0].y, last.A, last.gx, last.gy);
    sum.A += last.A;
    sum.gx += last.gx;
    sum.gy += last.gy;

    if (sum.A == 0.0) {
        FMenSeki = 0;
        return;
    }
    Fxc = sum.gy / sum.A - za[0].x;
    Fyc = sum.gx / sum.A - za[0].y;
    Fxc2 = za[0].x + Fxc;
    Fyc2 = za[0].y + Fyc;
    FMenSeki = sum.A;
    FTgx = sum.gx;
    FTgy = sum.gy;
    FHasCentroid = true;
}

void TSokuteiMenobj::Add(double _x, double _y, double _scale)
{
    FMyMenData.push_back(HatchVertex(_x, _y, false));
    FScale = _scale;
    // A pick made before Back emptied the list has no point to start from:
    // the click starts the outline and the pick is dropped.
    if (FEntocyu && FMyMenData.size() == 1) FEntocyu = false;
    if (FEntocyu) {
        EnTen_Add();
        FEntocyu = false;
        MenSeki_Keisan();
    } else {
        MenSeki_Keisan();
        if (FMyMenData.size() > 1) {
            FMyMenData.back().L = mae_nagasa / FScale;
            FMyMenData.back().total_L = FNagasa / FScale;
        }
    }
    FGentenx = Scale_Kake(FMyMenData.front().x);
    FGenteny = Scale_Kake(FMyMenData.front().y);
}

void TSokuteiMenobj::EnAdd(double _x, double _y, const Rdata& _Mydata)
{
    if (_Mydata.ztyp != Dren) return;
    ENDdata = _Mydata;
    FEntocyu = true;
    En_tocyukaku = DirectionFrom(ENDdata.ex1, ENDdata.ey1, _x, _y);
}

// The new point stands last in the list; it only gives the direction where
// the arc ends and is replaced by the arc's points.
void TSokuteiMenobj::EnTen_Add()
{
    const RHachiData target = FMyMenData.back();
    FMyMenData.pop_back();
    const RHachiData& prev = FMyMenData.back();
    const double w = DirectionFrom(ENDdata.ex1, ENDdata.ey1, prev.x, prev.y);
    const double u = DirectionFrom(ENDdata.ex1, ENDdata.ey1, target.x, target.y);
    const double m = En_tocyukaku;

    // Counter-clockwise from s to e through the picked middle.
    double s = ENDdata.kaisikaku;
    double e = ENDdata.syurokaku;
    if (u > w) {
        if (w < m && m < u) {
            s = w;
            e = u;
        } else if ((u < m && m <= 360.0) || (0.0 <= m && m < w)) {
            s = u;
            e = w;
        }
    } else if (std::fabs(w - u) < 1e-6) {
        s = w;
        e = w;
    } else if ((w < m && m < 360.0) || (0.0 < m && m < u)) {
        s = w;
        e = u;
    } else if (u < m && m < w) {
        s = u;
        e = w;
    }
    ENDdata.kaisikaku = s;
    ENDdata.syurokaku = e;

    std::vector<RHachiData> arc;
    EnBunkatuTen(s, e, arc);
    const bool forward = PointDistance(prev.x, prev.y, arc.back().x, arc.back().y) >
                         PointDistance(prev.x, prev.y, arc.front().x, arc.front().y);
    if (forward)
        FMyMenData.insert(FMyMenData.end(), arc.begin(), arc.end());
    else
        FMyMenData.insert(FMyMenData.end(), arc.rbegin(), arc.rend());
}

void TSokuteiMenobj::EnBunkatuTen(double s, double e, std::vector<RHachiData>& out) const
{
    double sweep = e > s ? e - s : std::fabs(360.0 + e - s);
    if (sweep == 0.0) {
        s = 0;
        sweep = 360;
    }
    const double step = sweep / kMeasureArcChords;
    out.reserve(kMeasureArcChords + 1);
    for (int i = 0; i <= kMeasureArcChords; ++i) {
        double x = 0, y = 0;
        EllipsePointFlat(x, y, s + i * step, ENDdata.katamuki, ENDdata.r, ENDdata.r * ENDdata.henpei,
                         ENDdata.ex1, ENDdata.ey1);
        out.push_back(HatchVertex(x, y, true));
    }
}

void TSokuteiMenobj::Back()
{
    if (FMyMenData.empty()) {
        Clear();
        return;
    }
    if (!FMyMenData.back().Entunagi) {
        FMyMenData.pop_back();
    } else {
        while (!FMyMenData.empty() && FMyMenData.back().Entunagi) FMyMenData.pop_back();
    }
    MenSeki_Keisan();
}

void TSokuteiMenobj::Clear()
{
    FMyMenData.clear();
}
