/*
 * Gathers a region's boundary as straight segments and a figure's lines as pattern lines, then
 * keeps the parts of those lines that lie inside. Both sets must be complete before HaniSenKei
 * runs, though the order of adding them is free. It passes control to ZukeiSenKiritori, which has
 * SenNaigaiHantei sort each pattern line into a case and then copies, cuts or drops the line. The
 * pieces end up in MySenData.
 */
#include "commands/hatch/figure_fill.h"

#include "kernel/geometry/hatch_crossings.h"
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>

namespace {

// Chords per circle or arc, whatever its sweep: a full circle gets steps of 3 degrees, a quarter
// arc steps of 0.75.
constexpr int kFillArcSteps = 120;
// The inside test's ray runs this far to the right of the end point.
constexpr double kFillRayLength = 500000;
// A pattern line takes a boundary segment as parallel at |D| <= 1e-12.
constexpr double kFillParallel = 1e-12;

kernel::BoundaryEdge edgeOfRecord(const Rdata& d)
{
    return {d.x1, d.y1, d.x2, d.y2, true};
}

} // namespace

void THachiZuobj::appendSegment(double x1, double y1, double x2, double y2)
{
    MyData.push_back(LineRdata(x1, y1, x2, y2));
    ++Fichi;
    kernel::WidenBox(kaime, Lu_x, Lu_y, Ld_x, Ld_y, R_x, std::min(x1, x2), std::min(y1, y2),
                    std::max(x1, x2), std::max(y1, y2));
}

void THachiZuobj::LeiyaSenAdd(const Rdata& _Mydata)
{
    if (_Mydata.ztyp == DrSen) {
        appendSegment(_Mydata.x1, _Mydata.y1, _Mydata.x2, _Mydata.y2);
        return;
    }
    if (_Mydata.ztyp != Dren)
        return;
    std::array<Tpointdbl, kFillArcSteps + 1> pts{};
    EnBunkatu(pts, _Mydata.ex1, _Mydata.ey1, _Mydata.r, _Mydata.henpei, _Mydata.kaisikaku,
              _Mydata.syurokaku, _Mydata.katamuki);
    for (int i = 0; i < kFillArcSteps; ++i)
        appendSegment(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y);
}

void THachiZuobj::ZukeiSenAdd(const Rdata& _Mydata)
{
    Rdata copy = _Mydata;
    copy.flg = 0;
    zukeiData.push_back(copy);
    ++Zuichi;
    const double minX = std::min(copy.x1, copy.x2), maxX = std::max(copy.x1, copy.x2);
    const double minY = std::min(copy.y1, copy.y2), maxY = std::max(copy.y1, copy.y2);
    // The first line sets the box outright; widening from the initial zeros would pull the origin
    // into it.
    if (Zukeikaime == 0) {
        Zud_x = minX;
        Zud_y = minY;
        Zuu_x = maxX;
        Zuu_y = maxY;
        Zukeikaime = 1;
        return;
    }
    Zud_x = std::min(Zud_x, minX);
    Zud_y = std::min(Zud_y, minY);
    Zuu_x = std::max(Zuu_x, maxX);
    Zuu_y = std::max(Zuu_y, maxY);
}

bool THachiZuobj::HaniSenKei(double /*_kaku*/, double _pitch1, double /*_pitch2*/,
                             int32_t /*_syu*/)
{
    // Written as a negated comparison so that a NaN pitch is refused too. The refusal comes before
    // the clearing, which is why an earlier result survives it.
    if (!(_pitch1 > 0.1)) {
        platform::ShowMessage(QStringLiteral("ピッチを上げて下さい。"));
        return false;
    }
    MySenData.clear();
    ZukeiSenKiritori();
    return true;
}

// The crossings are counted before the ends are tested: a line with both ends inside may still run
// across a hole, and must be cut rather than kept whole.
uint8_t THachiZuobj::SenNaigaiHantei(const std::vector<kernel::BoundaryEdge>& edges,
                                     const Rdata& line, double& ox1, double& oy1, double& ox2,
                                     double& oy2) const
{
    const double x1 = line.x1, y1 = line.y1, x2 = line.x2, y2 = line.y2;
    const double L = PointDistance(x1, y1, x2, y2);
    const double a = VectorAngleDeg(x1, y1, x2, y2);
    const double b = VectorAngleDeg(x2, y2, x1, y1);
    double e1x = x1 + L, e1y = y1;
    if (std::fabs(AngleNormalize(a)) > 1e-6) {
        e1x = x1 + L * std::cos(a * kDegToRad);
        e1y = y1 + L * std::sin(a * kDegToRad);
    }
    double e2x = x2 + L, e2y = y2;
    if (std::fabs(AngleNormalize(b)) > 1e-6) {
        e2x = x2 + L * std::cos(b * kDegToRad);
        e2y = y2 + L * std::sin(b * kDegToRad);
    }
    thread_local std::vector<kernel::OutlineCrossing> crossings;
    kernel::CutLine(edges, x1, y1, e1x, e1y, kFillParallel, true, crossings);
    const std::size_t c1 = crossings.size();
    kernel::CutLine(edges, x2, y2, e2x, e2y, kFillParallel, true, crossings);
    const std::size_t c2 = crossings.size();
    if (c1 >= 2 && c2 >= 2)
        return 1;
    // An odd count means inside. With a square from 0 to 10 and a hole from 4 to 6, the ray from
    // (2, 5) meets x = 4, 6 and 10, so it is inside; from (5, 5) it meets 6 and 10, so it is
    // outside.
    const bool in1 = kernel::RayCount(edges, x1, y1, x1 + kFillRayLength) % 2 == 1;
    const bool in2 = kernel::RayCount(edges, x2, y2, x2 + kFillRayLength) % 2 == 1;
    if (in1 && in2)
        return 2;
    if (in1 == in2)
        return 0;
    // One end inside but the line met no segment (rounding, or a segment
    // within the parallel tolerance): there is no crossing to cut at, so
    // nothing.
    kernel::CutLine(edges, x1, y1, x2, y2, kFillParallel, true, crossings);
    if (crossings.empty())
        return 0;
    // The inside end becomes the piece's second point, so a piece can run against its pattern
    // line: (5, 5)-(15, 5) over a square from 0 to 10 gives (10, 5)-(5, 5).
    ox2 = in2 ? x2 : x1;
    oy2 = in2 ? y2 : y1;
    // The last crossing found; one along a stretch of boundary reaches
    // across it.
    const Tpointdbl X = kernel::FarEnd(crossings.back(), ox2, oy2);
    ox1 = X.x;
    oy1 = X.y;
    return 3;
}

void THachiZuobj::ZukeiSenKiritori()
{
    std::vector<kernel::BoundaryEdge> edges;
    edges.reserve(MyData.size());
    for (const Rdata& seg : MyData)
        edges.push_back(edgeOfRecord(seg));
    std::vector<kernel::OutlineCrossing> crossings;
    RHSendata pieces;
    for (const Rdata& line : zukeiData) {
        double ox1 = 0, oy1 = 0, ox2 = 0, oy2 = 0;
        const uint8_t cls = SenNaigaiHantei(edges, line, ox1, oy1, ox2, oy2);
        if (cls == 2) {
            MySenData.push_back(LineRdata(line.x1, line.y1, line.x2, line.y2));
        } else if (cls == 3) {
            MySenData.push_back(LineRdata(ox1, oy1, ox2, oy2));
        } else if (cls == 1) {
            kernel::CutLine(edges, line.x1, line.y1, line.x2, line.y2, kFillParallel, true,
                           crossings);
            kernel::SortCrossings(crossings);
            if (!crossings.empty()) {
                const bool in1 =
                    kernel::RayCount(edges, line.x1, line.y1, line.x1 + kFillRayLength) % 2 == 1;
                const bool in2 =
                    kernel::RayCount(edges, line.x2, line.y2, line.x2 + kFillRayLength) % 2 == 1;
                // Copies, because joining an end changes the list while the second end must still
                // be measured against the true crossings. With the hole from 4 to 6, the line (1,
                // 5)-(9, 5) crosses at 4 and 6; 1 is nearer to 4 and 9 nearer to 6, so the list
                // becomes 1, 4, 6, 9 and the hole stays empty.
                const Tpointdbl first = crossings.front().at, last = crossings.back().at;
                // An inside end joins the end of the list whose crossing is nearer.
                auto join = [&](double x, double y) {
                    const kernel::OutlineCrossing end{{x, y}, {x, y}};
                    if (PointDistance(x, y, first.x, first.y) <=
                        PointDistance(x, y, last.x, last.y))
                        crossings.insert(crossings.begin(), end);
                    else
                        crossings.push_back(end);
                };
                if (in1)
                    join(line.x1, line.y1);
                if (in2)
                    join(line.x2, line.y2);
            }
            // The list is shared by all pattern lines; without clearing, the pieces of earlier
            // lines would be added again.
            pieces.clear();
            kernel::PairCrossings(crossings, pieces);
            for (const RSendata& p : pieces)
                MySenData.push_back(LineRdata(p.x1, p.y1, p.x2, p.y2));
        }
    }
}
