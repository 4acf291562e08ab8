#include "commands/line_division/division_by_pitch.h"

#include "commands/line_division/division_rules.h"

#include <cmath>

using line_division::ShiftLine;

TKansupitchobj::TKansupitchobj(double _ax1, double _ay1, double _ax2, double _ay2, double _bx1,
                               double _by1, double _bx2, double _by2, double pitch,
                               uint8_t ika_izyo, double st_x, double st_y, double Do_x,
                               double Do_y, double _scale, bool CopyHan, double _atumi)
{
    _Syurui = ika_izyo;
    _pitch = pitch == 0 ? 100000 : pitch;
    Copy_Han = CopyHan;
    Fatumi = _atumi;
    scale = _scale;

    double L;
    if (CopyHan) {
        ax1 = ax2 = st_x;
        ay1 = ay2 = st_y;
        bx1 = bx2 = Do_x;
        by1 = by2 = Do_y;
        L = PointDistance(st_x, st_y, Do_x, Do_y);
    } else {
        const TpointDblDbl a = line_division::OrientFrom(_ax1, _ay1, _ax2, _ay2, st_x, st_y);
        const TpointDblDbl b = line_division::OrientFrom(_bx1, _by1, _bx2, _by2, Do_x, Do_y);
        line_division::Unpack(a, ax1, ay1, ax2, ay2);
        line_division::Unpack(b, bx1, by1, bx2, by2);
        const double h = PointDistance(ax1, ay1, bx1, by1);
        const double o = PointDistance(ax2, ay2, bx2, by2);
        L = o < h ? o : h;
    }

    // The width in pitches: whole parts rounded up for rule 0, down for the
    // others; taken as a double first, since a tiny pitch asks for more
    // than an integer holds.
    FBunkatuKazu = 0;
    if (!(_pitch > L) && _Syurui <= 3) {
        const double q = L / _pitch;
        if (!TakeCount(_Syurui == 0 ? std::ceil(q) : std::trunc(q), FBunkatuKazu))
            return;
    }

    if (CopyHan)
        PointWorker(st_x, st_y, Do_x, Do_y, L);
    else
        LineWorker();
}

bool TKansupitchobj::TakeCount(double count, int32_t& out)
{
    if (std::isnan(count))
        return false;
    if (line_division::TooManyParts(count)) {
        FTooManyDivisions = true;
        return false;
    }
    // A negative pitch gives a negative count: nothing to place.
    out = count >= 0 ? static_cast<int32_t>(count) : 0;
    return true;
}

void TKansupitchobj::LineWorker()
{
    if (FBunkatuKazu < 2)
        return;
    const double z = line_division::HalfThickness(Fatumi, scale);
    const bool doubled = std::fabs(z) > 1e-5;
    auto append = [&](const TpointDblDbl& line) {
        if (!doubled) {
            FZahyo.push_back(line);
            return;
        }
        FZahyo.push_back(ShiftLine(line, -z));
        FZahyo.push_back(ShiftLine(line, z));
    };
    const TpointDblDbl a{ax1, ay1, ax2, ay2};

    if (_Syurui == 0 || _Syurui == 1) {
        const int32_t n = FBunkatuKazu;
        for (int32_t i = 1; i <= n - 1; ++i) {
            const double e = static_cast<double>(i) / static_cast<double>(n);
            append({ax1 + e * (bx1 - ax1), ay1 + e * (by1 - ay1), ax2 + e * (bx2 - ax2),
                    ay2 + e * (by2 - ay2)});
        }
        return;
    }

    // Copies of line a step towards line b: to the side whose copy at one
    // pitch lies nearer b's first end (the right-hand side on a tie).
    const TpointDblDbl right = ShiftLine(a, -_pitch);
    const TpointDblDbl left = ShiftLine(a, _pitch);
    const double dRight = PointDistance(bx1, by1, right.x1, right.y1);
    const double dLeft = PointDistance(bx1, by1, left.x1, left.y1);
    const double side = dLeft < dRight ? 1.0 : -1.0;
    // The width runs across, from line a to the nearer end of b on the side
    // the copies go: measured along a line from a's end, a b further along
    // a's direction would draw copies past b.
    const TpointDblDbl step = side > 0 ? left : right;
    auto across = [&](double x, double y) {
        double fx = ax1, fy = ay1;
        PerpFoot(fx, fy, ax1, ay1, ax2, ay2, x, y);
        const double d = PointDistance(fx, fy, x, y);
        const double toward = (x - fx) * (step.x1 - ax1) + (y - fy) * (step.y1 - ay1);
        return toward < 0 ? -d : d;
    };
    const double d1 = across(bx1, by1);
    const double d2 = across(bx2, by2);
    const double q = (d2 < d1 ? d2 : d1) / _pitch;
    int32_t lines = 0;
    if (!TakeCount(std::trunc(q), lines)) {
        FBunkatuKazu = 0;
        return;
    }
    // As for the width between the paired ends: fewer than two pitches
    // across place nothing.
    if (lines < 2) {
        FBunkatuKazu = 0;
        return;
    }
    if (_Syurui == 2) {
        FBunkatuKazu = lines;
        for (int32_t i = 1; i <= FBunkatuKazu; ++i)
            append(ShiftLine(a, side * (static_cast<double>(i) * _pitch)));
        return;
    }
    // Rule 3: both end gaps are (pitch + remainder) / 2.
    FBunkatuKazu = lines - 1;
    const double g = (q - std::trunc(q) + 1) * _pitch / 2;
    for (int32_t i = 0; i <= FBunkatuKazu; ++i)
        append(ShiftLine(a, side * (g + static_cast<double>(i) * _pitch)));
}

void TKansupitchobj::PointWorker(double st_x, double st_y, double Do_x, double Do_y, double L)
{
    if (FBunkatuKazu < 2)
        return;
    auto append = [&](double x, double y) { FZahyo.push_back({x, y, x, y}); };
    const double theta = VectorAngleDeg(st_x, st_y, Do_x, Do_y);

    if (_Syurui == 0 || _Syurui == 1) {
        const int32_t n = FBunkatuKazu;
        for (int32_t i = 1; i <= n - 1; ++i) {
            const double e = static_cast<double>(i) / static_cast<double>(n);
            append(st_x + e * (Do_x - st_x), st_y + e * (Do_y - st_y));
        }
        return;
    }
    double sx = 0, sy = 0;
    OffsetRotatePoint(sx, sy, theta, _pitch, 0, 0, 0);
    if (_Syurui == 2) {
        for (int32_t i = 1; i <= FBunkatuKazu; ++i)
            append(st_x + i * sx, st_y + i * sy);
        return;
    }
    const double q = L / _pitch;
    FBunkatuKazu -= 1; // the step count was Trunc(L / pitch) already
    const double g = (q - std::trunc(q) + 1) * _pitch / 2;
    const double c = std::cos(theta * kDegToRad);
    const double s = std::sin(theta * kDegToRad);
    for (int32_t i = 0; i <= FBunkatuKazu; ++i) {
        const double t = g + static_cast<double>(i) * _pitch;
        append(st_x + t * c, st_y + t * s);
    }
}
