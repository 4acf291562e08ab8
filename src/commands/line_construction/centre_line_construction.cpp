#include "commands/line_construction/centre_line_construction.h"

#include <cmath>

namespace {

// The line (x, y) -> 100 drawing units along the direction `deg`.
TpointDblDbl CentreLineFrom(double x, double y, double deg)
{
    const double r = deg * kDegToRad;
    return {x, y, x + 100 * std::cos(r), y + 100 * std::sin(r)};
}

bool CentreLineHasFoot(const TpointDblDbl& l)
{
    double fx = 0, fy = 0;
    return PerpFoot(fx, fy, l.x1, l.y1, l.x2, l.y2, l.x1, l.y1);
}

Tpointdbl CentreLineFoot(const TpointDblDbl& l, double px, double py)
{
    Tpointdbl f{px, py};
    PerpFoot(f.x, f.y, l.x1, l.y1, l.x2, l.y2, px, py);
    return f;
}

// Two directions in degrees that lie on one straight line.
bool CentreLineAnglesAgree(double a, double b)
{
    const double d = a - b;
    return std::fabs(d) < 0.01 || std::fabs(std::fabs(d) - 180) < 0.01;
}

// The parallel to `l` halfway between `l` and the point.
TpointDblDbl CentreLineHalfway(const TpointDblDbl& l, double px, double py)
{
    const Tpointdbl f = CentreLineFoot(l, px, py);
    return CentreLineFrom((px + f.x) / 2, (py + f.y) / 2,
                          VectorAngleDeg(l.x1, l.y1, l.x2, l.y2));
}

} // namespace

CentreLineOutcome CentreLineKeisan(int32_t Cyusen_ban, const TpointDblDbl& L1,
                                   const TpointDblDbl& L2, double x1, double y1, double x2,
                                   double y2, TpointDblDbl& Hit_sen)
{
    bool firstLine = Cyusen_ban == 1 || Cyusen_ban == 3;
    bool secondLine = Cyusen_ban == 1 || Cyusen_ban == 2;
    // A line without a foot has no direction to speak of: its first end
    // serves as a read point.
    if (firstLine && !CentreLineHasFoot(L1)) {
        firstLine = false;
        x1 = L1.x1;
        y1 = L1.y1;
    }
    if (secondLine && !CentreLineHasFoot(L2)) {
        secondLine = false;
        x2 = L2.x1;
        y2 = L2.y1;
    }

    if (firstLine && secondLine) {
        const Tpointdbl f1 = CentreLineFoot(L1, x1, y1);
        const Tpointdbl f2 = CentreLineFoot(L2, x2, y2);
        const double det =
            (L1.x2 - L1.x1) * (L2.y2 - L2.y1) - (L1.y2 - L1.y1) * (L2.x2 - L2.x1);
        if (std::fabs(det) > 1e-7) {
            const double t = ((L1.y1 - L2.y1) * (L2.x2 - L2.x1) -
                              (L1.x1 - L2.x1) * (L2.y2 - L2.y1)) /
                             det;
            const double ix = L1.x1 + t * (L1.x2 - L1.x1);
            const double iy = L1.y1 + t * (L1.y2 - L1.y1);
            const double a1 = VectorAngleDeg(ix, iy, f1.x, f1.y);
            const double a2 = VectorAngleDeg(ix, iy, f2.x, f2.y);
            Hit_sen = CentreLineFrom(ix, iy, (a1 + a2) / 2);
            return CentreLineOutcome::Stored;
        }
        const double ta = VectorAngleDeg(L1.x1, L1.y1, L1.x2, L1.y2);
        const double tb = VectorAngleDeg(L1.x2, L1.y2, L1.x1, L1.y1);
        const double tc = VectorAngleDeg(L1.x1, L1.y1, L2.x1, L2.y1);
        if (CentreLineAnglesAgree(ta, tc) && CentreLineAnglesAgree(tb, tc))
            return CentreLineOutcome::Collinear;
        // Midway between the first line's first end and its foot on the
        // second line, along the first line's own direction.
        const Tpointdbl f = CentreLineFoot(L2, L1.x1, L1.y1);
        Hit_sen = CentreLineFrom((L1.x1 + f.x) / 2, (L1.y1 + f.y) / 2, ta);
        return CentreLineOutcome::Stored;
    }
    if (secondLine) {
        Hit_sen = CentreLineHalfway(L2, x1, y1);
        return CentreLineOutcome::Stored;
    }
    if (firstLine) {
        Hit_sen = CentreLineHalfway(L1, x2, y2);
        return CentreLineOutcome::Stored;
    }
    const double alpha = VectorAngleDeg(x1, y1, x2, y2);
    const double beta = alpha < 90 ? alpha + 90 : alpha - 90;
    Hit_sen = CentreLineFrom((x1 + x2) / 2, (y1 + y2) / 2, beta);
    return CentreLineOutcome::Stored;
}
