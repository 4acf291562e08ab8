// The frames of fitting signs: an ellipse or a regular polygon with bars or
// ticks, or a bracket, built from the sign settings (paper mm, no scale).
#include "commands/members/figures/rc_section_object.h"

#include "kernel/geometry/points.h"
#include "kernel/numbers.h"
#include "model/main_settings_records.h"

#include <cmath>
#include <vector>

namespace {

// The polygon factors of one corner count, multiples of half the height.
struct SignFactorRow {
    double bar0;                 // half-length of the one dividing bar
    double left, right, bottom, top; // where the four ticks stand
    double bar4;                 // half-length of the two bars
};

SignFactorRow SignPolygonFactors(int n)
{
    switch (n) {
    case 3: return {0.5193, 0.577, 0.577, 0.5, 1, 0.5193};
    case 4: return {0.6363, 0.707, 0.707, 0.707, 0.707, 0.54};
    case 5: return {0.7659, 0.851, 0.851, 0.809, 1, 0.72};
    case 6: return {0.9, 1, 1, 0.866, 0.866, 0.78};
    case 7: return {0.8316, 0.924, 0.924, 0.901, 1, 0.81};
    case 8: return {0.8316, 0.924, 0.924, 0.924, 0.924, 0.81};
    // The diamond takes the bars of the upright square.
    case 9: return {0.6363, 1, 1, 1, 1, 0.54};
    default: return {1, 0, 0, 0, 0, 0.81};
    }
}

} // namespace

void TRCDanmenobj::FugoTakakukei(double x, double y)
{
    const double R = RFirstData5.Fugo_Takasa / 2;
    int n = RFirstData5.Fugo_Takaku;
    double turn = 0;
    if (n == 9) {
        n = 4;
        turn = 45;
    }
    if (n <= 0)
        return;
    const double step = 360.0 / n;
    const double start = AngleNormalize(turn + 270 - step / 2);
    // Corners on the axes are placed exactly, so a diamond's corners and a
    // triangle's apex lie on round values.
    auto corner = [&](int i) -> Tpointdbl {
        const double t = AngleNormalize(i * step + start);
        auto near = [t](double a) { return std::fabs(t - a) <= 0.001; };
        if (near(0) || near(360))
            return {x + R, y};
        if (near(90))
            return {x, y + R};
        if (near(180))
            return {x - R, y};
        if (near(270))
            return {x, y - R};
        return {x + R * std::cos(t * kDegToRad), y + R * std::sin(t * kDegToRad)};
    };
    std::vector<Tpointdbl> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = corner(i);
    for (int i = 0; i < n; ++i) {
        const Tpointdbl& a = v[static_cast<size_t>(i)];
        const Tpointdbl& b = v[static_cast<size_t>((i + 1) % n)];
        Append(LineRdata(a.x, a.y, b.x, b.y));
    }
}

void TRCDanmenobj::FugoWakuKeisan(uint8_t type, double x, double y)
{
    Clear();
    if (type > 4)
        return;
    const RFirstData5Record& S = RFirstData5;
    const double w = std::fabs(S.Fugo_Haba) / 2;
    const double h = std::fabs(S.Fugo_Takasa) / 2;
    const double l1 = std::fabs(S.Fugo_L1) / 2;
    const double l2 = std::fabs(S.Fugo_L2) / 2;
    const bool polygon = S.Fugo_Takaku != 0;
    const SignFactorRow f = SignPolygonFactors(S.Fugo_Takaku);

    // A frame of no width has no ellipse to draw (its flattening would be
    // H / 0); its bars and ticks stand as computed.
    auto ellipse = [&] {
        if (S.Fugo_Haba == 0)
            return;
        Rdata r{};
        r.ztyp = Dren;
        r.ex1 = x;
        r.ey1 = y;
        r.r = w;
        r.henpei = std::fabs(S.Fugo_Takasa / S.Fugo_Haba);
        Append(r);
    };
    auto bar = [&](double dy, double half) { Append(LineRdata(x - half, y + dy, x + half, y + dy)); };

    switch (type) {
    case 0:
        if (polygon) {
            FugoTakakukei(x, y);
            bar(0, f.bar0 * h);
        } else {
            bar(0, 0.9 * w);
            ellipse();
        }
        return;
    case 1:
        if (polygon)
            FugoTakakukei(x, y);
        else
            ellipse();
        return;
    case 2:
        if (polygon) {
            FugoTakakukei(x, y);
            const double dl = f.left * h, dr = f.right * h, db = f.bottom * h, dt = f.top * h;
            Append(LineRdata(x - dl - l2, y, x - dl + l2, y));
            Append(LineRdata(x + dr - l2, y, x + dr + l2, y));
            Append(LineRdata(x, y - db - l1, x, y - db + l2));
            Append(LineRdata(x, y + dt - l2, x, y + dt + l2));
            return;
        }
        if (S.Fugo_L1 > 0 || S.Fugo_L2 > 0) {
            Append(LineRdata(x - w - l2, y, x - w + l2, y));
            Append(LineRdata(x + w - l2, y, x + w + l2, y));
            Append(LineRdata(x, y + h - l2, x, y + h + l2));
            Append(LineRdata(x, y - h - l1, x, y - h + l2));
        } else {
            // Lengths of 0 or below: the ticks run outwards from the outline.
            Append(LineRdata(x - w + S.Fugo_L2, y, x - w, y));
            Append(LineRdata(x + w, y, x + w - S.Fugo_L2, y));
            Append(LineRdata(x, y + h, x, y + h - S.Fugo_L2));
            Append(LineRdata(x, y - h + S.Fugo_L1, x, y - h));
        }
        ellipse();
        return;
    case 3:
        Append(LineRdata(x - w / 2, y, x + w / 2, y));
        Append(LineRdata(x - w / 2, y, x - w / 2, y - h));
        Append(LineRdata(x + w / 2, y, x + w / 2, y - h));
        return;
    case 4:
        if (polygon) {
            FugoTakakukei(x, y);
            bar(h / 3, f.bar4 * h);
            bar(-h / 3, f.bar4 * h);
        } else {
            bar(h / 3, 0.9 * w);
            bar(-h / 3, 0.9 * w);
            ellipse();
        }
        return;
    default: return;
    }
}
