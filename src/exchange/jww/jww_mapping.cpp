// Value mappings between JWW records and the drawing.

#include "exchange/jww/jww_mapping.h"

#include "kernel/geometry/points.h"
#include "kernel/geometry/segments.h"

#include <cmath>

bool Kakikomi_Hantei(uint16_t state)
{
    return state == 3;
}

uint16_t Zyoutai_Henkan(uint16_t state)
{
    return state <= 1 ? state : 2;
}

uint8_t Zyoutai_Jww(uint8_t state)
{
    return state <= 1 ? state : 2;
}

double Kakudo_Seiki(double degrees) { return AngleNormalize(degrees); }

ArcEnds ArcEndsRead(double radStart, double radSweep, double turn)
{
    const double s = radStart * kRadToDeg;
    const double w = radSweep * kRadToDeg;
    if (w >= 0)
        return {Kakudo_Seiki(s + turn), Kakudo_Seiki(s + w + turn)};
    return {Kakudo_Seiki(s + w + turn), Kakudo_Seiki(s + turn)};
}

namespace {

// The radians nearest to the degrees' counter-clockwise start and sweep.
ArcRadians NearestRadians(double a, double b)
{
    double start = 0, sweep = 0;
    if (b >= 0) {
        start = Kakudo_Seiki(a);
        sweep = Kakudo_Seiki(b - a);
    } else {
        start = Kakudo_Seiki(b - a);
        sweep = Kakudo_Seiki(a);
    }
    return {start * kDegToRad, sweep * kDegToRad};
}

// x moved by units of its last place as `k` counts: 0, +1, -1, +2, -2 ...
// as `k` counts, so that the search below is the same at every save.
double Beside(double x, int k)
{
    const double toward = k % 2 == 1 ? HUGE_VAL : -HUGE_VAL;
    for (int i = 0; i < (k + 1) / 2; ++i)
        x = std::nextafter(x, toward);
    return x;
}

// Radians beside `near` that read back as exactly `start`, `end`.
bool ReadBackAs(ArcRadians near, double start, double end, ArcRadians& found)
{
    // A unit of the radians' last place moves the degrees by up to two of
    // theirs: a few either side reach every end that can be reached.
    constexpr int kTries = 9;
    for (int i = 0; i < kTries; ++i) {
        const double s = Beside(near.start, i);
        if (ArcEndsRead(s, near.sweep, 0).start != start)
            continue;
        for (int j = 0; j < kTries; ++j) {
            const double w = Beside(near.sweep, j);
            const ArcEnds read = ArcEndsRead(s, w, 0);
            if (read.start == start && read.end == end) {
                found = {s, w};
                return true;
            }
        }
    }
    return false;
}

} // namespace

ArcRadians ArcRadiansWritten(double start, double end)
{
    const ArcRadians near = NearestRadians(start, end);
    ArcRadians found;
    if (ReadBackAs(near, start, end, found))
        return found;
    // Ends no radians give back: those the nearest radians read as, which
    // some radians do.
    const ArcEnds read = ArcEndsRead(near.start, near.sweep, 0);
    if (ReadBackAs(NearestRadians(read.start, read.end), read.start, read.end, found))
        return found;
    return near;
}

PaperHalf Papa_Hanbun(uint16_t m_nZumen)
{
    switch (m_nZumen) {
    case 0: return {594.5, 420.5};
    case 1: return {420.5, 297};
    case 2: return {297, 210};
    case 3: return {210, 149};
    case 4: return {148.5, 105.5};
    case 8: return {841, 594.5};
    case 9: return {1189, 841};
    case 10: return {1681, 1189};
    case 12: return {5000, 3536.5};
    case 13: return {25000, 17683};
    case 14: return {50000, 35366};
    default: return {2378, 1682}; // 11, and the codes no paper has
    }
}

PaperHalf Papa_HanbunMinus(uint16_t m_nZumen)
{
    const PaperHalf h = Papa_Hanbun(m_nZumen);
    return {-h.x, -h.y};
}

int32_t Byte_Hani(int32_t v)
{
    if (v >= 255)
        return 255;
    return v <= 0 ? 0 : v;
}

int32_t SmallInt_Hani(int32_t v)
{
    if (v >= 32767)
        return 0;
    return v <= -32768 ? -32768 : v;
}

int32_t Word_Hani(int32_t v)
{
    if (v >= 65535)
        return 65535;
    return v <= 0 ? 0 : v;
}

int JwwSolidRecords(const Rdata& d, const std::array<Tpointdbl, 4>& q, std::array<Rdata, 2>& out)
{
    const auto put = [](Rdata& r, Tpointdbl a, Tpointdbl b, Tpointdbl c) {
        r.px1 = a.x;
        r.py1 = a.y;
        r.px2 = b.x;
        r.py2 = b.y;
        r.px3 = c.x;
        r.py3 = c.y;
    };
    const auto same = [](Tpointdbl a, Tpointdbl b) { return a.x == b.x && a.y == b.y; };
    out = {d, d};
    put(out[0], q[0], q[1], q[2]);
    if (same(q[3], q[0]) || same(q[3], q[1]) || same(q[3], q[2]))
        return 1;
    double x = 0, y = 0;
    const bool zigzag =
        !SegIntersectTol(x, y, q[0].x, q[0].y, q[2].x, q[2].y, q[1].x, q[1].y, q[3].x, q[3].y) &&
        SegIntersectTol(x, y, q[0].x, q[0].y, q[3].x, q[3].y, q[1].x, q[1].y, q[2].x, q[2].y);
    put(out[1], zigzag ? q[1] : q[0], q[2], q[3]);
    out[0].pflg1 = SolidFirstHalf;
    out[1].pflg1 = SolidSecondHalf;
    return 2;
}
