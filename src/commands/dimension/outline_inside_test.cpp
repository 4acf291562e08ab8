#include "commands/dimension/outline_inside_test.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

#include <algorithm>
#include <array>

namespace {

constexpr double kRayLength = 50000;
constexpr int kArcChords = 5;

// The crossings of the two rays from one point.
class RayParity {
public:
    RayParity(double px, double py) : px_(px), py_(py) {}

    void Count(double ax, double ay, double bx, double by)
    {
        double x = 0, y = 0;
        xCount_ += SegIntersectTol(x, y, px_, py_, px_ + kRayLength, py_, ax, ay, bx, by);
        yCount_ += SegIntersectTol(x, y, px_, py_, px_, py_ + kRayLength, ax, ay, bx, by);
    }
    bool Inside() const { return xCount_ % 2 == 1 || yCount_ % 2 == 1; }

private:
    double px_, py_;
    int xCount_ = 0, yCount_ = 0;
};

using ArcPoints = std::array<Tpointdbl, kArcChords + 1>;

ArcPoints ChordPoints(const Rdata& f)
{
    ArcPoints pts{};
    EnBunkatu_Za(pts, kArcChords, f.ex1, f.ey1, f.r, f.henpei, f.kaisikaku, f.syurokaku,
                 f.katamuki);
    return pts;
}

// Every segment the picks contribute, in pick order, handed to `take`.
template <class Take>
void ForEachOutlineSegment(std::span<const RHiroiData> HiroiData, Take&& take)
{
    for (size_t i = 1; i < HiroiData.size(); ++i) {
        const Rdata& f = HiroiData[i].HitRdata;
        if (f.ztyp == DrSen) {
            take(f.x1, f.y1, f.x2, f.y2);
            continue;
        }
        const ArcPoints pts = ChordPoints(f);
        for (int k = 0; k < kArcChords; ++k)
            take(pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y);
    }
}

} // namespace

void EnBunkatu_Za(std::span<Tpointdbl> pts, int n, double cx, double cy, double r, double henpei,
                  double kaisikaku, double syurokaku, double katamuki)
{
    if (n < 0)
        return;
    const double sweep =
        syurokaku >= kaisikaku ? syurokaku - kaisikaku : syurokaku + 360 - kaisikaku;
    const int last = std::min(n, static_cast<int>(pts.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const double theta = sweep != 0 ? kaisikaku + i * sweep / n : i * 360.0 / n;
        EllipsePointFlat(pts[i].x, pts[i].y, theta, katamuki, r, r * henpei, cx, cy);
    }
}

bool NaiGai_Hantei(std::span<const RHiroiData> HiroiData, double x1, double y1, double x2,
                   double y2)
{
    RayParity rays((x1 + x2) / 2, (y1 + y2) / 2);
    ForEachOutlineSegment(HiroiData, [&rays](double ax, double ay, double bx, double by) {
        rays.Count(ax, ay, bx, by);
    });
    return rays.Inside();
}

std::vector<TpointDblDbl> OutlineSegments(std::span<const RHiroiData> HiroiData)
{
    std::vector<TpointDblDbl> out;
    ForEachOutlineSegment(HiroiData, [&out](double ax, double ay, double bx, double by) {
        out.push_back({ax, ay, bx, by});
    });
    return out;
}

bool InsideOutline(std::span<const TpointDblDbl> outline, double x1, double y1, double x2,
                   double y2)
{
    RayParity rays((x1 + x2) / 2, (y1 + y2) / 2);
    for (const TpointDblDbl& s : outline)
        rays.Count(s.x1, s.y1, s.x2, s.y2);
    return rays.Inside();
}
