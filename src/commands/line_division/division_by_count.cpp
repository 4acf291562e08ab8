/*
 * Computes the dividing lines between two references wholly during construction: the references
 * are oriented or built, the inputs stored, and Keisan then fills FZahyo by interpolating between
 * matching ends. Changing a field afterwards recomputes nothing.
 */
#include "commands/line_division/division_by_count.h"

#include "commands/line_division/division_rules.h"

#include <cmath>

using line_division::ShiftLine;

TKansuobj::TKansuobj(double _ax1, double _ay1, double _ax2, double _ay2, double _bx1,
                     double _by1, double _bx2, double _by2, int32_t bun, double _syu_hi,
                     double st_x, double st_y, double Do_x, double Do_y, double _Scale,
                     bool CopyHan, double _atumi)
{
    TpointDblDbl a, b;
    if (CopyHan) {
        // The length of 1 gives ShiftLine a direction to move across; a segment without length
        // would stay where it is.
        a = {st_x, st_y, st_x, st_y + 1};
        b = {Do_x, Do_y, Do_x, Do_y + 1};
    } else {
        a = line_division::OrientFrom(_ax1, _ay1, _ax2, _ay2, st_x, st_y);
        b = line_division::OrientFrom(_bx1, _by1, _bx2, _by2, Do_x, Do_y);
    }
    line_division::Unpack(a, ax1, ay1, ax2, ay2);
    line_division::Unpack(b, bx1, by1, bx2, by2);
    Scale = _Scale;
    BunkatuKazu = bun;
    Fatumi = _atumi;
    SyusokuHi = _syu_hi <= 0 ? 1 : _syu_hi;
    Keisan();
}

void TKansuobj::Keisan()
{
    const int32_t n = BunkatuKazu;
    // One part needs no dividing line, and a count of 0 must not reach the division by n.
    if (n < 2)
        return;
    if (line_division::TooManyParts(n)) {
        FTooManyDivisions = true;
        return;
    }
    const double z = line_division::HalfThickness(Fatumi, Scale);
    const bool doubled = z > 1e-6;
    TpointDblDbl a{ax1, ay1, ax2, ay2};
    TpointDblDbl b{bx1, by1, bx2, by2};
    if (doubled) {
        // Upright lines running up at x = 0 and x = 100 with thickness 10 move to 5 and 95; two
        // parts at ratio 1 then centre on 50, giving lines at 55 and 45.
        a = ShiftLine(a, -z);
        b = ShiftLine(b, z);
        line_division::Unpack(a, ax1, ay1, ax2, ay2);
        line_division::Unpack(b, bx1, by1, bx2, by2);
    }
    FZahyo.reserve(static_cast<size_t>(doubled ? 2 * (n - 1) : n - 1));
    for (int32_t i = 1; i <= n - 1; ++i) {
        // The ratio raised to a power that falls with i crowds the lines
        // towards line a; with the ratio 1 they stand at i / n.
        const double e = std::pow(SyusokuHi, static_cast<double>(n + 1 - i)) *
                         (static_cast<double>(i) / static_cast<double>(n));
        // With four parts and ratio 0.9, e starts at 0.9^4 * 0.25, about 0.164, and ends at 0.9^2
        // * 0.75, about 0.608.
        const TpointDblDbl line{a.x1 + e * (b.x1 - a.x1), a.y1 + e * (b.y1 - a.y1),
                                a.x2 + e * (b.x2 - a.x2), a.y2 + e * (b.y2 - a.y2)};
        // Single lines stay on the division line itself: a negative
        // thickness setting must not shift them all sideways.
        if (!doubled) {
            FZahyo.push_back(line);
            continue;
        }
        FZahyo.push_back(ShiftLine(line, -z));
        FZahyo.push_back(ShiftLine(line, z));
    }
}
