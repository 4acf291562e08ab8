/*
 * Chooses the snap point for a cursor from the figures collected by Add. Zakeisancalc lets each
 * pass find its one best point, gathers these in HitZaData in a fixed order and takes the nearest,
 * with a circle's centre or a point on a lone line as fallback. The pair passes hand their points
 * back instead of appending them, so that they can run side by side. HitZaData and Encyoku_L are
 * not reset between runs, so each calculation wants a fresh object, with SenZyoutenZainp called
 * before it if a drawn line matters.
 */
#include "snap/snap_calculator.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"
#include "snap/snap_fork.h"
#include "snap/snap_candidates.h"
#include "snap/snap_records.h"

#include <algorithm>
#include <cmath>

using snap::IsCircle;
using snap::IsLine;
using snap::IsPoint;

THitzakei::THitzakei(double _x, double _y, double _a, uint8_t _hit_typ, double _bairitu)
    : xx(_x), yy(_y), a(_a), hit_typ2(_hit_typ), s_Kazu(-1), Z_Kazu(-1), Encyoku_L(1e9),
      _bai(_bairitu)
{
}

void THitzakei::Add(const Rdata& _sakudata)
{
    // s_Kazu is the last index, not the count: after three calls it is 2.
    ZaSakugaData.push_back(_sakudata);
    s_Kazu += 1;
}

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
    // The square includes its edges, and min and max keep it valid for a negative a.
    const double xlo = std::min(xx - a, xx + a), xhi = std::max(xx - a, xx + a);
    const double ylo = std::min(yy - a, yy + a), yhi = std::max(yy - a, yy + a);
    return xlo <= px && px <= xhi && ylo <= py && py <= yhi;
}

double THitzakei::Dist(double px, double py) const { return PointDistance(px, py, xx, yy); }

void THitzakei::Offer(PassBest& b, double px, double py) const
{
    const double d = Dist(px, py);
    // There is no lower limit: a point at the cursor has distance 0, wins and cannot be displaced.
    // Of equally near points the first one offered stays.
    if (d < b.best) {
        b.best = d;
        b.took = true;
        b.p = {px, py};
    }
}

void THitzakei::Append(const PassBest& b)
{
    if (b.took)
        AppendPoint(b.p);
}

// Keeps Z_Kazu equal to the last index of HitZaData. It changes shared state, so it is called only
// after the two parallel parts have ended.
void THitzakei::AppendPoint(Tpointdbl p)
{
    HitZaData.push_back(p);
    Z_Kazu += 1;
}

bool THitzakei::TenZa_calc()
{
    PassBest b{1e6};
    for (const Rdata& r : ZaSakugaData)
        if (IsPoint(r) && InSquare(r.tx1, r.ty1))
            Offer(b, r.tx1, r.ty1);
    Append(b);
    return b.took;
}

// Records only whether some line end lies in the square; SentanZa_calc finds which is nearest. The
// flag keeps a lone line from being answered with a point along its length.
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
        if (InSquare(r.x1, r.y1))
            Offer(b, r.x1, r.y1);
        if (InSquare(r.x2, r.y2))
            Offer(b, r.x2, r.y2);
    }
    Append(b);
}

// Finds a point on a line in one of two ways: the foot of the perpendicular from the cursor when
// kaisiten is set, otherwise the crossing with the line given to SenZyoutenZainp. The result stays
// in the Encyoku fields, apart from HitZaData.
void THitzakei::Senzyouten_calc()
{
    Encyoku_x = 0;
    Encyoku_y = 0;
    Encyoku_han = false;
    for (const Rdata& r : ZaSakugaData) {
        if (!IsLine(r) || r.flg == 60)
            continue;
        if (kaisiten) {
            double fx, fy;
            if (!PerpFoot(fx, fy, r.x1, r.y1, r.x2, r.y2, xx, yy))
                continue;
            // A cursor on the line is its own foot.
            const double d = Dist(fx, fy);
            if (d < Encyoku_L) {
                Encyoku_L = d;
                Encyoku_x = fx;
                Encyoku_y = fy;
                Encyoku_han = true;
            }
        } else {
            double X = 0, Y = 0;
            if (!LineIntersect(X, Y, r.x1, r.y1, r.x2, r.y2, sx1, sy1, sx2, sy2))
                continue;
            if (!InSquare(X, Y))
                continue;
            // Of the lines crossed near the cursor, the one nearest the start
            // point wins: the first line the drawn line reaches. A line
            // through the start point itself (the one just drawn) measures
            // 0 and never wins.
            double gx, gy;
            if (!PerpFoot(gx, gy, r.x1, r.y1, r.x2, r.y2, sx1, sy1))
                continue;
            const double measure = PointDistance(sx1, sy1, gx, gy);
            if (measure < Encyoku_L && measure > 0) {
                // Here the value is the start point's distance to the line, not the cursor's
                // distance to the crossing.
                Encyoku_L = measure;
                Encyoku_x = X;
                Encyoku_y = Y;
                Encyoku_han = true;
                FSenzyouSen = r;
            }
        }
    }
}

void THitzakei::EntanZa_calc()
{
    PassBest b{1e7};
    for (const Rdata& r : ZaSakugaData) {
        // An outline with equal start and end angles is closed and has no ends.
        if (!IsCircle(r) || !(std::fabs(r.kaisikaku - r.syurokaku) > 1e-5))
            continue;
        for (double ang : {r.kaisikaku, r.syurokaku}) {
            double px, py;
            if (r.henpei == 1) {
                const double th = AngleNormalize(ang + r.katamuki);
                if (std::fabs(AngleNormalize(th)) <= 1e-6) {
                    px = r.ex1 + r.r;
                    py = r.ey1;
                } else {
                    px = r.ex1 + r.r * std::cos(th * kDegToRad);
                    py = r.ey1 + r.r * std::sin(th * kDegToRad);
                }
            } else {
                // The angle is the ellipse's parameter: flatten first, tilt second. With radius
                // 20, henpei 0.5, angle 90 and tilt 90, (0,10) becomes (-10,0) from the centre.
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
    if (b.took)
        FENtanhan = true;
}

// Takes the first circle added, however far its centre is, and keeps a copy in FENCData; c is left
// alone when there is none.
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
            // This ends the life of the element q refers to, so q must not be read afterwards.
            ZaSakugaData.resize(1);
            s_Kazu = 0;
        }
    }

    const bool tenTaken = TenZa_calc();
    Sentan_Hantei();
    SentanZa_calc();
    // The pair passes are most of the work on many candidates: the circles'
    // pass then runs on a second core beside the lines' passes. Their
    // points are appended in the passes' order all the same.
    Tpointdbl lineLine{0, 0}, circleCircle{0, 0}, lineCircle{0, 0};
    bool lineLineTook = false, circleCircleTook = false, lineCircleTook = false;
    // The two lambdas may run at the same time, so each writes only its own points and flags.
    // Anything added to one must not touch what the other uses. With han set, lineLineTook simply
    // stays false.
    auto linePairs = [&] {
        if (!han)
            lineLineTook = SenSenKoten_calc(lineLine);
        lineCircleTook = SenEnKoten_calc(lineCircle);
    };
    auto circlePairs = [&] { circleCircleTook = EnEnKoten_calc(circleCircle); };
    // Below SnapSharedFrom candidates the same work runs in turn on the calling thread. The flags
    // are read right after this block, so both parts must have finished by then.
    if (PairPassesOnTwoCores && ZaSakugaData.size() >= snap::SnapSharedFrom) {
        snap::ForkTwo([&](int part) { part == 0 ? linePairs() : circlePairs(); });
    } else {
        linePairs();
        circlePairs();
    }
    // The order of appending decides ties: the search below replaces its best only for a smaller
    // distance, so of equally near points the earlier one wins. A fixed order gives the same
    // answer on one core or two.
    if (lineLineTook)
        AppendPoint(lineLine);
    if (circleCircleTook)
        AppendPoint(circleCircle);
    Senzyouten_calc();
    EntanZa_calc();
    entan_han = lineCircleTook;
    if (lineCircleTook)
        AppendPoint(lineCircle);

    const size_t n = ZaSakugaData.size();
    Tpointdbl C{0, 0};
    const bool circle = EnCenter_calc(C);

    // Passed over only by a lone figure with no point, line end or arc end in the square.
    if (n != 1 || Sentan_han || tenTaken || FENtanhan) {
        // A point at the cursor itself is the nearest there is.
        double best = 1e8;
        Tpointdbl R{0, 0};
        for (const Tpointdbl& P : HitZaData) {
            const double d = Dist(P.x, P.y);
            if (d < best) {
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
            if (dR >= a) {
                FHitKeka = C;
                FENcenterhan = true;
            } else {
                FHitKeka = R;
                FENcenterhan = false;
            }
            FHitaru = true;
        } else {
            // If no point was found, R is (0,0) and FHitaru false; the flag has to be checked
            // first.
            FHitKeka = R;
            FENcenterhan = false;
        }
        FHitSenzyou = false;
        return;
    }

    // For type 10 a lone figure yields nothing here, neither centre nor point on the line.
    if (hit_typ2 == 10) {
        FHitaru = false;
        FHitSenzyou = false;
    } else if (circle) {
        FHitKeka = C;
        FHitaru = true;
        FENcenterhan = true;
        FHitSenzyou = false;
    } else if (Encyoku_L > 1e-5 && Encyoku_han) {
        // Reported through FHitSenzyou while FHitaru stays false, so a caller testing FHitaru
        // alone would miss it.
        FHitKeka = {Encyoku_x, Encyoku_y};
        FHitSenzyou = true;
    } else if (Encyoku_L > 1e-5) {
        FHitSenzyou = false;
    } else {
        FHitaru = false;
        FHitSenzyou = false;
    }
}

// Runs just the search for a point on a line; HitZaData plays no part, and any point found is
// accepted whatever Encyoku_L is.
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
