/*
 * Finds the point a cursor snaps to among the figures handed to Add. Zakeisancalc runs one pass
 * per kind of point (drawn points, line ends, crossings, arc ends), and each pass puts its single
 * best point into HitZaData. The last step takes the nearest of these, or falls back to a circle's
 * centre or to a point on a lone line. SenZyoutenZainp has to come before the calculation, because
 * it sets what Senzyouten_calc measures from. HitZaData and Encyoku_L carry over from one run to
 * the next, so a new cursor or a new set of figures needs a new object.
 */
#include "snap/hitzakei.h"

#include "kernel/geometry/ellipse_intersection.h"
#include "kernel/geometry/points.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool IsLine(const Rdata& r) { return r.ztyp == DrSen; }
bool IsCircle(const Rdata& r) { return r.ztyp == Dren; }
bool IsPoint(const Rdata& r) { return r.ztyp == DrTen; }

// Two outlines that miss each other by no more than the rounding of their
// own coordinates still touch: a tangent line or a tangent circle must keep
// its touching point. The slack grows with the largest magnitude involved.
bool WithinTangentSlack(double gap, std::initializer_list<double> magnitudes)
{
    // Starting at 1 keeps the slack from shrinking to nothing for figures near the origin: it is
    // at least 1e-9, and 5e-6 when the largest magnitude is 5000.
    double scale = 1.0;
    for (double m : magnitudes)
        scale = std::max(scale, std::fabs(m));
    // A negative gap, meaning outlines that overlap, passes as well.
    return gap <= 1e-9 * scale;
}

// The foot of (px, py) on the infinite line through the record's two ends:
// vertical and horizontal lines first, then the projection from the end of
// smaller x. False when the line has no direction.
bool LineFoot(const Rdata& s, double px, double py, double& fx, double& fy)
{
    if (std::fabs(s.x1 - s.x2) <= 1e-16) {
        fx = s.x1;
        fy = py;
        return true;
    }
    if (std::fabs(s.y1 - s.y2) <= 1e-16) {
        fx = px;
        fy = s.y1;
        return true;
    }
    double ax = s.x1, ay = s.y1, bx = s.x2, by = s.y2;
    if (s.x1 > s.x2) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const double len2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    // This bounds the squared length, so ends up to about 1e-6 apart count as having no direction.
    if (std::fabs(len2) <= 1e-12)
        return false;
    // t is not held to 0..1, so the foot may lie beyond either end. For the line (0,0)-(4,3) and
    // the point (4,0), t = 16 / 25 = 0.64 and the foot is (2.56, 1.92).
    const double t = ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / len2;
    fx = ax + t * (bx - ax);
    fy = ay + t * (by - ay);
    return true;
}

} // namespace

// The counters hold the last index and not a count, hence -1 while the lists are empty. Encyoku_L
// starts at 1e9 so that the first measured line can win.
THitzakei::THitzakei(double _x, double _y, double _a, uint8_t _hit_typ, double _bairitu)
    : xx(_x), yy(_y), a(_a), hit_typ2(_hit_typ), s_Kazu(-1), Z_Kazu(-1), Encyoku_L(1e9),
      _bai(_bairitu)
{
}

void THitzakei::Add(const Rdata& _sakudata)
{
    ZaSakugaData.push_back(_sakudata);
    s_Kazu += 1;
}

// Sets the mode of Senzyouten_calc. With _kaisiten true it drops a perpendicular from the cursor
// and ignores the four coordinates; with false it crosses the candidates with the line through
// these two points.
void THitzakei::SenZyoutenZainp(double _sx1, double _sy1, double _sx2, double _sy2,
                                bool _kaisiten)
{
    sx1 = _sx1;
    sy1 = _sy1;
    sx2 = _sx2;
    sy2 = _sy2;
    kaisiten = _kaisiten;
}

bool THitzakei::InSquare(double px, double py) const
{
    // Taking min and max keeps the bounds in order even for a negative a. The edges belong to the
    // square: with the cursor at (10,10) and a = 4, x = 14 is still inside.
    const double xlo = std::min(xx - a, xx + a), xhi = std::max(xx - a, xx + a);
    const double ylo = std::min(yy - a, yy + a), yhi = std::max(yy - a, yy + a);
    return xlo <= px && px <= xhi && ylo <= py && py <= yhi;
}

double THitzakei::Dist(double px, double py) const { return PointDistance(px, py, xx, yy); }

void THitzakei::Offer(PassBest& b, double px, double py) const
{
    const double d = Dist(px, py);
    // The comparison is strict, so of two equally near points the one offered first stays. Callers
    // rely on this when they offer the same point twice.
    if (d < b.best && d > 0) {
        b.best = d;
        b.took = true;
        b.p = {px, py};
    }
}

void THitzakei::Append(const PassBest& b)
{
    // A pass that found nothing adds nothing, so HitZaData holds found points only and Z_Kazu
    // stays its last index.
    if (!b.took)
        return;
    HitZaData.push_back(b.p);
    Z_Kazu += 1;
}

// The result matters beyond the appended point: it makes Zakeisancalc choose among the found
// points even when there is only one figure.
bool THitzakei::TenZa_calc()
{
    PassBest b{1e6};
    for (const Rdata& r : ZaSakugaData)
        if (IsPoint(r) && InSquare(r.tx1, r.ty1))
            Offer(b, r.tx1, r.ty1);
    Append(b);
    return b.took;
}

// Only sets a flag, and so can stop at the first end it finds. Zakeisancalc uses the flag to tell
// a lone line picked at its end from one picked along its length.
void THitzakei::Sentan_Hantei()
{
    Sentan_han = false;
    for (const Rdata& r : ZaSakugaData)
        if (IsLine(r) && (InSquare(r.x1, r.y1) || InSquare(r.x2, r.y2))) {
            Sentan_han = true;
            return;
        }
}

void THitzakei::SentanZa_calc()
{
    PassBest b{1e6};
    for (const Rdata& r : ZaSakugaData) {
        if (!IsLine(r))
            continue;
        // The ends are tested separately because both ends of a short line can lie in the square;
        // the nearer one then wins.
        if (InSquare(r.x1, r.y1))
            Offer(b, r.x1, r.y1);
        if (InSquare(r.x2, r.y2))
            Offer(b, r.x2, r.y2);
    }
    Append(b);
}

// Crosses each pair of lines once (j starts after i) and keeps a single point for all pairs
// together, not one per pair.
void THitzakei::SenSenKoten_calc()
{
    PassBest b{1e7};
    const size_t n = ZaSakugaData.size();
    for (size_t i = 0; i < n; ++i) {
        const Rdata& p = ZaSakugaData[i];
        if (!IsLine(p))
            continue;
        for (size_t j = i + 1; j < n; ++j) {
            const Rdata& q = ZaSakugaData[j];
            if (!IsLine(q))
                continue;
            const double den = (p.x2 - p.x1) * (q.y2 - q.y1) - (p.y2 - p.y1) * (q.x2 - q.x1);
            // den is the cross product of the two directions. It vanishes for parallel lines,
            // including lines lying on each other, and would make the divisions below meaningless.
            if (std::fabs(den) <= 1e-12)
                continue;
            // t and u are the positions of the crossing along p and q. For p (0,0)-(10,0) and q
            // (4,-2)-(4,2), den = 40, t = 16 / 40 = 0.4 and u = 20 / 40 = 0.5, so the crossing is
            // (4,0).
            const double t =
                ((p.y1 - q.y1) * (q.x2 - q.x1) - (p.x1 - q.x1) * (q.y2 - q.y1)) / den;
            const double u =
                ((p.y1 - q.y1) * (p.x2 - p.x1) - (p.x1 - q.x1) * (p.y2 - p.y1)) / den;
            // Both lines must really reach the crossing, their ends included. Written as a negated
            // test, it also drops values that are not a number.
            if (!(t >= 0 && t <= 1 && u >= 0 && u <= 1))
                continue;
            const double X = p.x1 + t * (p.x2 - p.x1);
            const double Y = p.y1 + t * (p.y2 - p.y1);
            if (InSquare(X, Y))
                Offer(b, X, Y);
        }
    }
    Append(b);
}

// Crosses circles, arcs and ellipses pairwise. Two nearly round outlines are solved here directly,
// which gives two points; otherwise TDaenKoten supplies one point, and the cursor is among its
// inputs.
void THitzakei::EnEnKoten_calc()
{
    PassBest b{1e8};
    const size_t n = ZaSakugaData.size();
    for (size_t i = 0; i < n; ++i) {
        const Rdata& c1 = ZaSakugaData[i];
        if (!IsCircle(c1))
            continue;
        // The inner loop starts at 0, so each pair comes up twice, once with either figure as c1.
        // This costs time but adds no extra point, since only the best one is kept.
        for (size_t j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const Rdata& c2 = ZaSakugaData[j];
            if (!IsCircle(c2))
                continue;
            if (c1.r == c2.r && c1.ex1 == c2.ex1 && c1.ey1 == c2.ey1 &&
                c1.kaisikaku == c2.kaisikaku && c1.syurokaku == c2.syurokaku)
                continue;
            Tpointdbl P1, P2;
            // A flattening within 0.001 of 1 counts as round; beyond that the circle formulas no
            // longer fit.
            if (std::fabs(c1.henpei - 1) <= 0.001 && std::fabs(c2.henpei - 1) <= 0.001) {
                const double cx1 = c1.ex1, cy1 = c1.ey1, r1 = c1.r;
                const double cx2 = c2.ex1, cy2 = c2.ey1, r2 = c2.r;
                const double d = PointDistance(cx1, cy1, cx2, cy2);
                // Circles round one centre share no single point: either none
                // or the whole outline.
                if (d == 0)
                    continue;
                double bx, by, th, m, q, rb;
                // The base is the circle whose centre has the smaller x. The other centre then
                // lies to its right, where atan alone gives the true direction. Swapping the base
                // means swapping the radii in m and q too.
                if (cx2 - cx1 > 0) {
                    bx = cx1;
                    by = cy1;
                    th = std::atan((cy2 - cy1) / (cx2 - cx1));
                    // m is the distance from the base centre to the common chord, and h, the root
                    // of q, is half the chord. With centres (0,0) and (14,0) and radii 13 and 15,
                    // m = 7 - 56 / 28 = 5, q = 169 - 25 = 144 and h = 12, which gives the points
                    // (5,12) and (5,-12).
                    m = d / 2 + (r1 * r1 - r2 * r2) / (2 * d);
                    q = r1 * r1 - m * m;
                    rb = r1;
                } else {
                    bx = cx2;
                    by = cy2;
                    // Centres one above the other would divide by zero. The 1e-7 gives an angle of
                    // almost 90 degrees instead, with its sign taken from cy1 - cy2.
                    th = (cx2 - cx1 < 0) ? std::atan((cy1 - cy2) / (cx1 - cx2))
                                         : std::atan((cy1 - cy2) / 1e-7);
                    m = d / 2 + (r2 * r2 - r1 * r1) / (2 * d);
                    q = r2 * r2 - m * m;
                    rb = r2;
                }
                // h stays 0 for outlines that just touch, so P1 and P2 become the same point. In
                // the gap below, the first term is for circles lying apart, the second for one
                // lying inside the other.
                double h = 0;
                if (q >= 0) {
                    h = std::sqrt(q);
                } else {
                    // Circles that do not meet have no crossing; only a miss
                    // within the rounding counts as touching.
                    const double gap =
                        std::max(d - (std::fabs(r1) + std::fabs(r2)), std::fabs(r1 - r2) - d);
                    if (!WithinTangentSlack(gap, {cx1, cy1, cx2, cy2, r1, r2, rb}))
                        continue;
                }
                const double cs = std::cos(th), sn = std::sin(th);
                P1 = {bx + (m * cs - h * sn), by + (m * sn + h * cs)};
                P2 = {bx + (m * cs + h * sn), by + (m * sn - h * cs)};
            } else {
                TDaenKoten dk;
                dk.DaenDaenKeisan(c1.r, c1.ex1, c1.ey1, c1.kaisikaku, c1.syurokaku, c1.katamuki,
                                  c1.henpei, c2.r, c2.ex1, c2.ey1, c2.kaisikaku, c2.syurokaku,
                                  c2.katamuki, c2.henpei, xx, yy, _bai);
                if (!dk.FKotenHan)
                    continue;
                // There is one answer only, so both points are set to it; the second Offer then
                // changes nothing.
                P1 = P2 = {dk.Fkoten_x, dk.Fkoten_y};
            }
            if (InSquare(P1.x, P1.y))
                Offer(b, P1.x, P1.y);
            if (InSquare(P2.x, P2.y))
                Offer(b, P2.x, P2.y);
        }
    }
    Append(b);
}

// Looks for a point on a line rather than at its end or at a crossing between candidates. The
// result goes into the Encyoku fields and not into HitZaData, so it never competes with the points
// of the other passes.
void THitzakei::Senzyouten_calc()
{
    Encyoku_x = 0;
    Encyoku_y = 0;
    Encyoku_han = false;
    for (const Rdata& r : ZaSakugaData) {
        // Lines with flg 60 are left out here only; their ends and crossings still count in the
        // other passes.
        if (!IsLine(r) || r.flg == 60)
            continue;
        if (kaisiten) {
            double fx, fy;
            if (!LineFoot(r, xx, yy, fx, fy))
                continue;
            const double d = Dist(fx, fy);
            if (d < Encyoku_L && d > 0) {
                Encyoku_L = d;
                Encyoku_x = fx;
                Encyoku_y = fy;
                Encyoku_han = true;
            }
        } else {
            const double den = (r.x2 - r.x1) * (sy2 - sy1) - (r.y2 - r.y1) * (sx2 - sx1);
            if (!(std::fabs(den) >= 1e-8))
                continue;
            const double t = ((r.y1 - sy1) * (sx2 - sx1) - (r.x1 - sx1) * (sy2 - sy1)) / den;
            // t is not limited, so a crossing on the extension of r counts too, as long as it
            // falls in the square.
            const double X = r.x1 + (r.x2 - r.x1) * t;
            const double Y = r.y1 + (r.y2 - r.y1) * t;
            if (!InSquare(X, Y))
                continue;
            // Of the lines crossed near the cursor, the one nearest the start
            // point wins: the first line the drawn line reaches. A line
            // through the start point itself (the one just drawn) measures
            // 0 and never wins.
            double gx, gy;
            if (!LineFoot(r, sx1, sy1, gx, gy))
                continue;
            const double measure = PointDistance(sx1, sy1, gx, gy);
            if (measure < Encyoku_L && measure > 0) {
                // In this mode Encyoku_L holds the distance from the start point, while the stored
                // point is the crossing near the cursor.
                Encyoku_L = measure;
                Encyoku_x = X;
                Encyoku_y = Y;
                Encyoku_han = true;
                // The winning line is copied in this mode alone; the perpendicular mode leaves
                // FSenzyouSen as it was.
                FSenzyouSen = r;
            }
        }
    }
}

void THitzakei::EntanZa_calc()
{
    PassBest b{1e7};
    for (const Rdata& r : ZaSakugaData) {
        // Equal start and end angles mean a closed outline, which has no ends to offer.
        if (!IsCircle(r) || !(std::fabs(r.kaisikaku - r.syurokaku) > 1e-5))
            continue;
        for (double ang : {r.kaisikaku, r.syurokaku}) {
            double px, py;
            if (r.henpei == 1) {
                // On a true circle a tilt only shifts the angle: start 30 with tilt 60 and radius
                // 10 puts the end at (0,10) from the centre.
                const double th = AngleNormalize(ang + r.katamuki);
                // At angle 0 the end is set directly, which keeps its y exactly at the centre's
                // height.
                if (std::fabs(AngleNormalize(th)) <= 1e-6) {
                    px = r.ex1 + r.r;
                    py = r.ey1;
                } else {
                    px = r.ex1 + r.r * std::cos(th * kDegToRad);
                    py = r.ey1 + r.r * std::sin(th * kDegToRad);
                }
            } else {
                // On an ellipse the angle is the parameter of the curve, so the point is first
                // built on the untilted axes and then turned; turning first would flatten it along
                // the wrong axis. With radius 10, henpei 0.5, angle 90 and tilt 90, (0,5) turns
                // into (-5,0).
                const double tau = AngleNormalize(ang) * kDegToRad;
                double u = r.r * std::cos(tau);
                double v = r.r * r.henpei * std::sin(tau);
                if (std::fabs(r.katamuki) > 1e-4) {
                    const double k = r.katamuki * kDegToRad;
                    const double ru = u * std::cos(k) - v * std::sin(k);
                    const double rv = u * std::sin(k) + v * std::cos(k);
                    u = ru;
                    v = rv;
                }
                px = r.ex1 + u;
                py = r.ey1 + v;
            }
            if (InSquare(px, py))
                Offer(b, px, py);
        }
    }
    Append(b);
    // Zakeisancalc clears this flag beforehand. Once set, it lets a lone arc snap to its end
    // instead of its centre.
    if (b.took)
        FENtanhan = true;
}

void THitzakei::SenEnKoten_calc()
{
    entan_han = false;
    PassBest b{1e6};
    for (const Rdata& s : ZaSakugaData) {
        if (!IsLine(s))
            continue;
        if (PointDistance(s.x1, s.y1, s.x2, s.y2) == 0)
            continue;
        for (const Rdata& c : ZaSakugaData) {
            if (!IsCircle(c))
                continue;
            Tpointdbl P;
            if (std::fabs(c.henpei - 1) <= 0.001) {
                const double L = PointDistance(s.x1, s.y1, s.x2, s.y2);
                if (std::fabs(L) <= 1e-12)
                    continue;
                const double ux = (s.x2 - s.x1) / L, uy = (s.y2 - s.y1) / L;
                // N is the signed distance of the centre from the line, and (fx, fy) the foot on
                // it. For the line (0,0)-(10,0) and a circle of radius 5 round (5,3), N = -3, the
                // foot is (5,0) and h = 4, so the crossings are (9,0) and (1,0).
                const double N =
                    ((c.ex1 - s.x1) * (s.y2 - s.y1) - (c.ey1 - s.y1) * (s.x2 - s.x1)) / L;
                const double fx = c.ex1 - N * uy, fy = c.ey1 + N * ux;
                // A line farther from the centre than the radius, on either
                // side, misses the circle.
                const double q = c.r * c.r - N * N;
                double h = 0;
                if (q >= 0) {
                    h = std::sqrt(q);
                } else if (!WithinTangentSlack(std::fabs(N) - std::fabs(c.r),
                                               {c.ex1, c.ey1, c.r, s.x1, s.y1, s.x2, s.y2})) {
                    continue;
                }
                const Tpointdbl P1{fx + h * ux, fy + h * uy};
                const Tpointdbl P2{fx - h * ux, fy - h * uy};
                P = (Dist(P2.x, P2.y) <= Dist(P1.x, P1.y)) ? P2 : P1;
            } else {
                TDaenKoten dk;
                dk.DaenSenKeisan(s.x1, s.y1, s.x2, s.y2, c.r, c.ex1, c.ey1, c.kaisikaku,
                                 c.syurokaku, c.katamuki, c.henpei, xx, yy, 10);
                if (!dk.FKotenHan)
                    continue;
                P = {dk.Fkoten_x, dk.Fkoten_y};
            }
            // Offered without a square test. A far crossing does no harm, because a circle is then
            // among the candidates and Zakeisancalc prefers its centre to a point at distance a or
            // more.
            Offer(b, P.x, P.y);
        }
    }
    Append(b);
    if (b.took)
        entan_han = true;
}

// The first circle in the order of Add decides, not the nearest. Without a circle, c and FENCData
// keep their old values.
bool THitzakei::EnCenter_calc(Tpointdbl& c)
{
    for (const Rdata& r : ZaSakugaData)
        if (IsCircle(r)) {
            c = {r.ex1, r.ey1};
            FENCData = r;
            return true;
        }
    return false;
}

// Runs all passes and then decides. With han true the crossings between lines are left out.
// Callers read FHitaru and FHitSenzyou before using FHitKeka.
void THitzakei::Zakeisancalc(bool han)
{
    FHitaru = false;
    FHitSenzyou = false;
    dbl_han = false;
    FENcenterhan = false;
    FENtanhan = false;

    // The same circle twice, and nothing else, is one circle.
    if (ZaSakugaData.size() == 2) {
        const Rdata& p = ZaSakugaData[0];
        const Rdata& q = ZaSakugaData[1];
        if (IsCircle(p) && IsCircle(q) && p.r == q.r && p.ex1 == q.ex1 && p.ey1 == q.ey1 &&
            p.kaisikaku == q.kaisikaku && p.syurokaku == q.syurokaku && p.henpei == q.henpei) {
            // q refers to the element dropped here and must not be used after this line. With one
            // figure left, the rules for a lone figure below can apply.
            ZaSakugaData.resize(1);
            s_Kazu = 0;
        }
    }

    const bool tenTaken = TenZa_calc();
    Sentan_Hantei();
    SentanZa_calc();
    if (!han)
        SenSenKoten_calc();
    EnEnKoten_calc();
    Senzyouten_calc();
    EntanZa_calc();
    SenEnKoten_calc();

    const size_t n = ZaSakugaData.size();
    Tpointdbl C{0, 0};
    const bool circle = EnCenter_calc(C);

    // Only a lone figure with no point, line end or arc end in the square skips this block and
    // goes on to the fallbacks below.
    if (n != 1 || Sentan_han || tenTaken || FENtanhan) {
        double best = 1e8;
        Tpointdbl R{0, 0};
        for (const Tpointdbl& P : HitZaData) {
            const double d = Dist(P.x, P.y);
            if (d < best && d > 0) {
                best = d;
                R = P;
                FHitaru = true;
            }
        }
        if (circle && !FHitaru) {
            FHitKeka = C;
            FHitaru = true;
            FENcenterhan = true;
        } else if (circle) {
            const double dR = Dist(R.x, R.y);
            // The flag tells the caller that the answer is the centre, so it
            // is set only when the centre was chosen.
            if (dR >= a && dR > 0) {
                FHitKeka = C;
                FENcenterhan = true;
            } else {
                FHitKeka = R;
                FENcenterhan = false;
            }
            FHitaru = true;
        } else {
            // With nothing found R is still (0,0) and FHitaru is false, so the point means nothing
            // then.
            FHitKeka = R;
            FENcenterhan = false;
        }
        FHitSenzyou = false;
        return;
    }

    // Type 10 refuses both fallbacks: a lone figure gives neither its centre nor a point on the
    // line.
    if (hit_typ2 == 10) {
        FHitaru = false;
        FHitSenzyou = false;
    } else if (circle) {
        FHitKeka = C;
        FHitaru = true;
        FENcenterhan = true;
        FHitSenzyou = false;
    } else if (Encyoku_L > 1e-5 && Encyoku_han) {
        // FHitaru stays false on this path; a point on a line is reported through FHitSenzyou
        // alone.
        FHitKeka = {Encyoku_x, Encyoku_y};
        FHitSenzyou = true;
    } else if (Encyoku_L > 1e-5) {
        FHitSenzyou = false;
    } else {
        FHitaru = false;
        FHitSenzyou = false;
    }
}

// Tries only the point on a line, without the other passes and without the lower limit on
// Encyoku_L that Zakeisancalc applies.
void THitzakei::Zakeisancalc2(bool han)
{
    (void)han;
    FHitSenzyou = false;
    FHitaru = false;
    Senzyouten_calc();
    if (Encyoku_han) {
        FHitKeka = {Encyoku_x, Encyoku_y};
        FHitSenzyou = true;
    }
}
