/*
 * Turns a line given by two points into figure records: a sine curve, an insulation band of half
 * circles or strokes, or a wavering hand-drawn line. The computations work in a frame laid along
 * the line, and SineFrame turns their results into world coordinates. Keisan picks the pattern,
 * which is built in a local list and replaces SenHozonData only on success. Randomkeisan appends
 * to SenHozonData instead, so its results add up over calls.
 */
#include "commands/curves/sine_line_object.h"

#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/command_settings.h"
#include "model/main_settings_records.h"
#include "platform/random.h"

#include <cmath>
#include <numbers>

namespace {

// The frame of a pattern: origin at the first point, s along the line
// towards the second, t to its left.
struct SineFrame {
    double x0 = 0, y0 = 0;
    double L = 0;
    double kakudo = 0; // direction of the line, degrees in [0, 360)
    double c = 1, s = 0;

    SineFrame(double x1, double y1, double x2, double y2) : x0(x1), y0(y1)
    {
        L = std::hypot(x2 - x1, y2 - y1);
        kakudo = std::atan2(y2 - y1, x2 - x1) * kRadToDeg;
        // atan2 gives -180 to 180: a direction of -90 becomes 270. Two equal points give direction
        // 0 and L = 0.
        if (kakudo < 0)
            kakudo += 360;
        c = std::cos(kakudo * kDegToRad);
        s = std::sin(kakudo * kDegToRad);
    }
    // For a line at 90 degrees (c = 0, s = 1) the frame point (3, 1) lands at (x0 - 1, y0 + 3).
    double wx(double u, double t) const { return x0 + u * c - t * s; }
    double wy(double u, double t) const { return y0 + u * s + t * c; }

    Rdata Line(double u1, double t1, double u2, double t2) const
    {
        Rdata r;
        r.ztyp = DrSen;
        r.typ = r.col = r.glp = r.lay = 1;
        r.x1 = wx(u1, t1);
        r.y1 = wy(u1, t1);
        r.x2 = wx(u2, t2);
        r.y2 = wy(u2, t2);
        return r;
    }
    // The angles are relative to the line, because katamuki carries its direction: 0 to 180 bulges
    // to the left of the line, 180 to 0 to the right.
    Rdata HalfCircle(double u, double t, double radius, double kaisi, double syuro) const
    {
        Rdata r;
        r.ztyp = Dren;
        r.typ = r.col = r.glp = r.lay = 1;
        r.ex1 = wx(u, t);
        r.ey1 = wy(u, t);
        r.r = radius;
        r.kaisikaku = kaisi;
        r.syurokaku = syuro;
        r.katamuki = kakudo;
        r.henpei = 1.0;
        return r;
    }
};

constexpr double kSinePi2 = 2 * std::numbers::pi;

} // namespace

TSinLineobj::Kekka TSinLineobj::Keisan(double _x1, double _y1, double _x2, double _y2,
                                       double _sinpuku, double _sycle, double _scale,
                                       int _bunkatu)
{
    const uint8_t typ = KomandSet2.Sinko_Typ;
    if (typ == 1 || typ == 2)
        return DannetuKeisan(_x1, _y1, _x2, _y2, _scale, typ);
    if (typ == 0)
        return SinKeisan(_x1, _y1, _x2, _y2, _sinpuku, _sycle, _bunkatu);
    return Kekka::Unchanged;
}

TSinLineobj::Kekka TSinLineobj::SinKeisan(double _x1, double _y1, double _x2, double _y2,
                                          double _sinpuku, double _sycle, int _bunkatu)
{
    if (std::fabs(_sinpuku) < 1e-5 || std::fabs(_sycle) < 1e-5)
        return Kekka::Unchanged;
    // The loop only ends when the position grows.
    if (_bunkatu < 1 || _sycle / _bunkatu <= 0)
        return Kekka::Unchanged;
    const SineFrame f(_x1, _y1, _x2, _y2);
    std::vector<Rdata> out;
    double u = 0, t0 = 0, w0 = 0;
    while (u <= f.L) {
        // A cycle once begun runs through all its steps. With L = 10, a cycle of 4 and 4 steps,
        // the third cycle ends at 9, 10, 10.00001 and 10.00001; SineCommit skips such tiny last
        // pieces.
        for (int k = 0; k < _bunkatu; ++k) {
            u += _sycle / _bunkatu;
            if (u > f.L)
                u = f.L + 1e-5;
            const double w = (_sinpuku / 2) * std::sin(kSinePi2 * u / _sycle);
            if (int(out.size()) == MaxRecords)
                return Kekka::TooLarge;
            out.push_back(f.Line(t0, w0, u, w));
            t0 = u;
            w0 = w;
        }
    }
    SenHozonData = std::move(out);
    return Kekka::Computed;
}

TSinLineobj::Kekka TSinLineobj::DannetuKeisan(double _x1, double _y1, double _x2, double _y2,
                                              double _scale, uint8_t typ)
{
    const double haba = KomandoSettei.haba;
    if (std::fabs(haba) < 1e-5)
        return Kekka::Unchanged;
    const double scale = ScaleDivisor(_scale);
    const double W = haba / scale, D = KomandoSettei.r_kei / scale,
                 G = KomandoSettei.r_aki / scale;
    // Each pair of steps moves the pattern on by D + G: without that the
    // loop would never end.
    if (!(D + G > 0))
        return Kekka::Unchanged;
    // V centres each arc of the right side on a gap of the left side. With D = 4 and G = 2, V is
    // 1: the first left arc spans 0 to 4, the gap 4 to 6, and the right arc 3 to 7, its centre at
    // 5.
    const double V = (D - G) * 0.5;
    // Half circles are centred D/2 inside the edge so that their crowns just reach W/2; strokes
    // lie on the edge itself.
    const double a = typ == 1 ? W / 2 - D * 0.5 : W / 2;
    const SineFrame f(_x1, _y1, _x2, _y2);
    std::vector<Rdata> out;
    auto add = [&](const Rdata& r) {
        if (int(out.size()) == MaxRecords)
            return false;
        out.push_back(r);
        return true;
    };
    double P = 0, Q = 0;
    // P is the position reached on the left side, Q on the right. Even steps add an arc or stroke
    // on the left, odd ones on the right, and each ends with a line across from P to Q. A line
    // shorter than D gives an empty pattern that still counts as Computed.
    for (int j = 0; P <= f.L - D; ++j) {
        if (j % 2 == 0) {
            P += D;
            Q += j == 0 ? G + V : G;
            if (D > 0 && !add(typ == 1 ? f.HalfCircle(P - D / 2, a, D / 2, 0, 180)
                                       : f.Line(P, a, P - D, a)))
                return Kekka::TooLarge;
        } else {
            P += G;
            Q += D;
            if (D > 0 && !add(typ == 1 ? f.HalfCircle(Q - D / 2, -a, D / 2, 180, 0)
                                       : f.Line(Q, -a, Q - D, -a)))
                return Kekka::TooLarge;
        }
        if (!add(f.Line(P, a, Q, -a)))
            return Kekka::TooLarge;
    }
    SenHozonData = std::move(out);
    return Kekka::Computed;
}

void TSinLineobj::Randomkeisan(const Rdata& _Mydata)
{
    if (_Mydata.ztyp != DrSen)
        return;
    // The copy stays valid even if the argument is an element of SenHozonData, which push_back may
    // move.
    const Rdata sen = _Mydata;
    RandomSenKeisan(sen, int(sen.col) - 1);
}

void TSinLineobj::RandomSenKeisan(const Rdata& sen, int k)
{
    auto unchanged = [&] {
        // Built afresh rather than copied whole, so the mark of the source line is not carried
        // along.
        Rdata r;
        r.ztyp = DrSen;
        r.typ = sen.typ;
        r.col = sen.col;
        r.glp = sen.glp;
        r.lay = sen.lay;
        r.x1 = sen.x1;
        r.y1 = sen.y1;
        r.x2 = sen.x2;
        r.y2 = sen.y2;
        SenHozonData.push_back(r);
        ++kazu;
    };
    // The table has entries for pens 1-10 only.
    if (k < 0 || k > 9) {
        unchanged();
        return;
    }
    const SineFrame f(sen.x1, sen.y1, sen.x2, sen.y2);
    // The test for 0 is needed even when min_L is 0, since the wave below divides by the length.
    if (RandomSettei.min_L > f.L || f.L == 0) {
        unchanged();
        return;
    }
    platform::Random& random = platform::Random::Program();
    // One draw decides between the two table counts, with nothing in between. The piece count is
    // one less: an entry of 5 gives 4 pieces, an entry of 1 leaves the line unchanged.
    const int n = random.below(9) % 2 == 1 ? int(RandomSettei.b_Min[k]) - 1
                                           : int(RandomSettei.b_Max[k]) - 1;
    if (n <= 0) {
        unchanged();
        return;
    }
    // The wave peaks at A / 2: yure = 5 on a length of 1000 gives A = 10, so points lie at most 5
    // off the line.
    const double A = RandomSettei.yure[k] * 0.002 * f.L;
    const uint8_t type = RandomSettei.type[k];
    double u = 0, t0 = 0, w0 = 0;
    for (int i = 0; i < n; ++i) {
        u += f.L / n;
        double w = (A / 2) * std::sin(kSinePi2 * u / f.L);
        uint8_t col = sen.col;
        // The same draw mirrors the point and changes the pen; a type outside 1-10 keeps the
        // line's own pen. At the last point the sine is practically 0, so mirroring does not move
        // the line's end.
        if (random.below(9) % 2 == 1) {
            w = -w;
            if (type >= 1 && type <= 10)
                col = type;
        }
        Rdata r = f.Line(t0, w0, u, w);
        r.typ = sen.typ;
        r.col = col;
        r.glp = sen.glp;
        r.lay = sen.lay;
        SenHozonData.push_back(r);
        ++kazu;
        // The next piece starts where this one ended, mirrored or not, which keeps the chain
        // unbroken.
        t0 = u;
        w0 = w;
    }
}

void TSinLineobj::Randomcls()
{
    SenHozonData.clear();
    kazu = 0;
}
