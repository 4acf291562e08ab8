#include "commands/line_construction/batch_line_geometry.h"

#include "kernel/geometry/arcs.h"
#include "kernel/geometry/segments.h"

#include <array>
#include <cmath>

namespace batch_line_geometry_detail {

// How far the range line reaches beyond the user's points.
constexpr double kRangeReach = 100000;
// Chords of a circle or arc reference.
constexpr size_t kArcChords = 100;

bool SinglePoint(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) < 1e-4 && std::fabs(y1 - y2) < 1e-4;
}

// The range line through B1 and B2, lengthened at both ends; a single
// point first becomes the parallel of the reference line through it.
RSendata2 RangeAlongLine(const TpointDblDbl& ref, double bx1, double by1, double bx2, double by2)
{
    if (SinglePoint(bx1, by1, bx2, by2)) {
        double fx = bx1, fy = by1;
        PerpFoot(fx, fy, ref.x1, ref.y1, ref.x2, ref.y2, bx1, by1);
        const double k = PointDistance(bx1, by1, fx, fy);
        const TpointDblDbl through =
            SegOffsetToPoint(1, ref.x1, ref.y1, ref.x2, ref.y2, bx1, by1, k);
        bx1 = through.x1;
        by1 = through.y1;
        bx2 = through.x2;
        by2 = through.y2;
    }
    const double a = VectorAngleDeg(bx1, by1, bx2, by2);
    RSendata2 range{};
    PolarPoint(range.x1, range.y1, AngleNormalize(a + 180), kRangeReach, bx1, by1);
    PolarPoint(range.x2, range.y2, a, kRangeReach, bx2, by2);
    return range;
}

// A click on a line with a circle or arc for reference: the ray from the
// centre through the click, which crosses the clicked line only at the
// click, so the piece the click lies on remains.
RSendata2 RangeFromCentre(double cx, double cy, double px, double py)
{
    RSendata2 range{cx, cy, 0, 0};
    PolarPoint(range.x2, range.y2, VectorAngleDeg(cx, cy, px, py), kRangeReach, px, py);
    return range;
}

// Whether the range line crosses the segment P-Q, ends included.
bool RangeCrosses(const RSendata2& range, const Tpointdbl& p, const Tpointdbl& q)
{
    const kernel::IntersectionParams c = kernel::ComputeIntersectionParams(
        range.x1, range.y1, range.x2, range.y2, p.x, p.y, q.x, q.y);
    if (!(std::fabs(c.d) > 1e-8))
        return false;
    return kernel::OnBothSegments(c);
}

double Dist(const Tpointdbl& a, const Tpointdbl& b)
{
    return PointDistance(a.x, a.y, b.x, b.y);
}

RLinedata WithEnds(const RLinedata& line, const Tpointdbl& a, const Tpointdbl& b)
{
    RLinedata r = line;
    r.x1 = a.x;
    r.y1 = a.y;
    r.x2 = b.x;
    r.y2 = b.y;
    return r;
}

// Of p1 and p2, the one nearer `to`; p1 on a tie.
const Tpointdbl& Nearer(const Tpointdbl& p1, const Tpointdbl& p2, const Tpointdbl& to)
{
    return Dist(p2, to) < Dist(p1, to) ? p2 : p1;
}

// Appends at the next position of an array numbered from 1 (position 0
// stays empty).
void AppendAtNext(TRRLinedata& list, const RLinedata& line)
{
    if (list.empty())
        list.resize(1);
    list.push_back(line);
}

} // namespace batch_line_geometry_detail

namespace blg = batch_line_geometry_detail;

// ---- Tcommand_a ----

Tcommand_a::Tcommand_a(const Rdata& _data, double _bx1, double _by1, double _bx2, double _by2)
{
    if (_data.ztyp == DrSen) {
        Sen_EnHan = false;
        kizyunLine.push_back({_data.x1, _data.y1, _data.x2, _data.y2});
    } else {
        Sen_EnHan = true;
        if (_data.ztyp == Dren) {
            En_data = _data;
            std::array<Tpointdbl, blg::kArcChords + 1> pts{};
            ArcDivide(pts, _data.ex1, _data.ey1, _data.r, _data.henpei, _data.kaisikaku,
                      _data.syurokaku, _data.katamuki);
            for (size_t k = 0; k < blg::kArcChords; ++k)
                kizyunLine.push_back({pts[k].x, pts[k].y, pts[k + 1].x, pts[k + 1].y});
        }
    }
    if (_data.ztyp == Dren && blg::SinglePoint(_bx1, _by1, _bx2, _by2))
        haniLine = blg::RangeFromCentre(_data.ex1, _data.ey1, _bx1, _by1);
    else
        haniLine = blg::RangeAlongLine({_data.x1, _data.y1, _data.x2, _data.y2}, _bx1, _by1,
                                       _bx2, _by2);
}

void Tcommand_a::Add(uint8_t _typ, uint8_t _col, uint8_t _glp, uint8_t _lay, double _x1,
                     double _y1, double _x2, double _y2)
{
    blg::AppendAtNext(SinsikuMaeLine, {_typ, _col, _glp, _lay, _x1, _y1, _x2, _y2});
    ++Fichi;
}

void Tcommand_a::clear()
{
    SinsikuMaeLine.clear();
    FSinsikuatoLine.clear();
    Fichi = 0;
}

void Tcommand_a::keisan()
{
    if (Fichi == 0)
        return;
    FSinsikuatoLine.assign(static_cast<size_t>(Fichi) + 1, RLinedata{});
    for (int32_t k = 1; k <= Fichi; ++k) {
        const RLinedata& line = SinsikuMaeLine[static_cast<size_t>(k)];
        FSinsikuatoLine[static_cast<size_t>(k)] =
            Sen_EnHan ? StretchedToArc(line) : Stretched(line);
    }
}

RLinedata Tcommand_a::Stretched(const RLinedata& line) const
{
    const RSendata2& ref = kizyunLine.front();
    const Tpointdbl s{line.x1, line.y1}, e{line.x2, line.y2};
    Tpointdbl h;
    // The endless lines meet; neither segment's extent is asked.
    if (!LineIntersect(h.x, h.y, s.x, s.y, e.x, e.y, ref.x1, ref.y1, ref.x2, ref.y2))
        return line;
    if (blg::RangeCrosses(haniLine, s, h))
        return blg::WithEnds(line, s, h);
    return blg::WithEnds(line, h, e);
}

RLinedata Tcommand_a::StretchedToArc(const RLinedata& line) const
{
    const Tpointdbl s{line.x1, line.y1}, e{line.x2, line.y2};
    // Where the line's extension crosses the chords: the first crossing,
    // and the second when there is one. A chord end on the line counts for
    // both chords that share it.
    int hits = 0;
    Tpointdbl p1{}, p2{};
    for (const RSendata2& chord : kizyunLine) {
        const kernel::IntersectionParams c = kernel::ComputeIntersectionParams(
            s.x, s.y, e.x, e.y, chord.x1, chord.y1, chord.x2, chord.y2);
        if (!(std::fabs(c.d) > 1e-7) || !(c.u >= 0 && c.u <= 1))
            continue;
        const Tpointdbl at{s.x + (e.x - s.x) * c.t, s.y + (e.y - s.y) * c.t};
        if (hits == 0) {
            p1 = p2 = at;
            hits = 1;
        } else {
            p2 = at;
            hits = 2;
            break;
        }
    }
    if (hits == 0)
        return line;
    const bool single = hits == 1;
    const bool startSide =
        blg::RangeCrosses(haniLine, s, p1) && blg::RangeCrosses(haniLine, s, p2);
    // Where the range line meets the line's extension; a range parallel to
    // the line (only a click on a line through the centre gives one) says
    // nothing about a side, and the line stays as it is.
    Tpointdbl c;
    if (!LineIntersect(c.x, c.y, haniLine.x1, haniLine.y1, haniLine.x2, haniLine.y2, s.x, s.y,
                       e.x, e.y))
        return line;
    const bool sameDirection =
        std::fabs(VectorAngleDeg(c.x, c.y, p1.x, p1.y) - VectorAngleDeg(c.x, c.y, p2.x, p2.y)) <
        0.1;

    if (std::fabs(En_data.henpei - 1) < 0.001) {
        // A true circle: the chord crossings give way to the exact ones.
        const TpointDblDbl both = LineCircleKouten(s.x, s.y, e.x, e.y, En_data.ex1, En_data.ey1,
                                                   En_data.r);
        if (IsMissingPoint(both.x1, both.y1) || IsMissingPoint(both.x2, both.y2))
            return line;
        const Tpointdbl q1{both.x1, both.y1}, q2{both.x2, both.y2};
        const Tpointdbl& kept = startSide ? s : e;
        const Tpointdbl chordCrossing = p1;
        const bool secondNearer = blg::Dist(q2, kept) < blg::Dist(q1, kept);
        p1 = secondNearer ? q2 : q1;
        p2 = secondNearer ? q1 : q2;
        if (single) {
            const double close = 0.3 * En_data.r;
            if (blg::Dist(q1, chordCrossing) < close)
                p1 = p2 = q1;
            else if (blg::Dist(q2, chordCrossing) < close)
                p1 = p2 = q2;
        }
    }

    const bool toNearer = sameDirection || single;
    if (startSide)
        return toNearer ? blg::WithEnds(line, s, blg::Nearer(p1, p2, s))
                        : blg::WithEnds(line, p1, p2);
    return toNearer ? blg::WithEnds(line, blg::Nearer(p1, p2, e), e)
                    : blg::WithEnds(line, p1, p2);
}

// ---- Tcommand_b ----

Tcommand_b::Tcommand_b(double _ax1, double _ay1, double _ax2, double _ay2, double _a2x1,
                       double _a2y1, double _a2x2, double _a2y2, double _bx1, double _by1,
                       double _bx2, double _by2)
    : kizyunLine{_ax1, _ay1, _ax2, _ay2}, kizyunLine2{_a2x1, _a2y1, _a2x2, _a2y2}
{
    haniLine = blg::RangeAlongLine(kizyunLine, _bx1, _by1, _bx2, _by2);
}

void Tcommand_b::Add(uint8_t _typ, uint8_t _col, uint8_t _glp, uint8_t _lay, double _x1,
                     double _y1, double _x2, double _y2)
{
    blg::AppendAtNext(SinsikuMaeLine, {_typ, _col, _glp, _lay, _x1, _y1, _x2, _y2});
    ++_ichi;
}

void Tcommand_b::clear()
{
    SinsikuMaeLine.clear();
    FSinsikuatoLine.clear();
    _ichi = 0;
    Fkazu = 0;
}

void Tcommand_b::keisan()
{
    if (_ichi == 0)
        return;
    FSinsikuatoLine.clear();
    auto write = [&](const RLinedata& r) { blg::AppendAtNext(FSinsikuatoLine, r); };
    // A piece of no length (a line ending on a reference) is not written.
    auto writePiece = [&](const RLinedata& line, const Tpointdbl& a, const Tpointdbl& b) {
        if (blg::Dist(a, b) > 0.001)
            write(blg::WithEnds(line, a, b));
    };
    for (int32_t k = 1; k <= _ichi; ++k) {
        const RLinedata& line = SinsikuMaeLine[static_cast<size_t>(k)];
        const Tpointdbl s{line.x1, line.y1}, e{line.x2, line.y2};
        Tpointdbl a, b;
        const bool hasA = SegIntersectTol(a.x, a.y, kizyunLine.x1, kizyunLine.y1, kizyunLine.x2,
                                          kizyunLine.y2, s.x, s.y, e.x, e.y);
        const bool hasB = SegIntersectTol(b.x, b.y, kizyunLine2.x1, kizyunLine2.y1,
                                          kizyunLine2.x2, kizyunLine2.y2, s.x, s.y, e.x, e.y);
        if (!hasA || !hasB) {
            write(line);
        } else if (blg::RangeCrosses(haniLine, a, b)) {
            write(blg::WithEnds(line, a, b));
        } else if (blg::Dist(s, b) > blg::Dist(s, a)) {
            writePiece(line, a, s);
            writePiece(line, b, e);
        } else {
            writePiece(line, b, s);
            writePiece(line, a, e);
        }
    }
    Fkazu = FSinsikuatoLine.empty() ? 0 : static_cast<int32_t>(FSinsikuatoLine.size()) - 1;
}
