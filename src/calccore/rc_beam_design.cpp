/*
 * Sizes the bars and stirrups of one beam in a single pass over a working copy. G_keisan loads the
 * bar sections and allowable stresses into members, copies the caller's beam into Myg and runs
 * DesignSection, which fills Myg stage by stage: moments, bending factors, steel ratios, areas,
 * bar counts, then shear and pitches. Each stage reads what earlier ones stored, and helpers such
 * as BondPerimeter and RequiredPw read Myg directly, so the order of the stages matters. The
 * result goes back to the caller only when every count and pitch fits its field.
 */
#include "calccore/rc_beam_design.h"

#include <algorithm>
#include <cmath>

namespace calccore {

namespace {

constexpr double kN = 15; // Young's modulus ratio of steel to concrete
constexpr int kMostHalvings = 200;

const QString kPtWarning = QStringLiteral("ｐｔが２％を超えています！  断面を変更してください。");
const QString kPwWarning = QStringLiteral("ｐｗが１．２％をこえました！");

// The neutral-axis ratio with compression bars at 0.1·d from the face.
double NeutralAxis(double p, double g)
{
    // p is a plain ratio here, not a percentage, and must be above 0 because it stands in a
    // divisor.
    return kN * p * (std::sqrt(2 * (1 + 0.1 * g) / (kN * p) + (1 + g) * (1 + g)) - (1 + g));
}

double SectionTerm(double x, double g) { return (1 - x) * (3 - x) - g * (x - 0.1) * (0.3 - x); }

// C governed by the tension bars and by the concrete.
double Ct(double p, double g, double ft)
{
    const double x = NeutralAxis(p, g);
    return SectionTerm(x, g) * p * ft / (3 * (1 - x));
}
double Cc(double p, double g, double fc)
{
    const double x = NeutralAxis(p, g);
    return SectionTerm(x, g) * kN * p * fc / (3 * x);
}

// C at the balanced ratio pb, where the bars and the concrete reach their allowable stresses
// together, so Ct and Cc agree there. Below it the tension bars govern, above it the concrete.
double Cb(double g, double ft, double fc)
{
    const double pb = 1 / (((1 + 0.1 * g) * ft / fc - 0.9 * kN * g) * 2 * (ft / (kN * fc) + 1));
    return Ct(pb, g, ft);
}

// Finds the p at which f reaches c; f must rise with p over the interval. The result is turned
// into percent and lifted by 0.005, so a root of 0.008 comes back as 0.805, which
// RoundUpHundredths makes 0.81.
template <class F> double Bisect(double c, F f)
{
    double lo = 0, hi = 0.028;
    // The cap ends the search when no value of f comes within the tolerance.
    for (int i = 0; i < kMostHalvings; ++i) {
        const double mid = (lo + hi) / 2;
        const double w = f(mid);
        if (w > c)
            hi = mid;
        else if (w < c)
            lo = mid;
        if (std::abs(w - c) < 0.00001)
            break;
    }
    return (lo + hi) / 2 * 100 + 0.005;
}

double MaxAbs4(double a, double b, double c, double e)
{
    return std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(e)});
}

// x + 0.5 to the nearest whole number, halves to the even one.
double Count(double x) { return std::nearbyint(x + 0.5); }

} // namespace

// DesignSection walks this table and its own lists of areas and perimeters with one index, so a
// size added or moved here must be added or moved there too.
const std::array<RcBarSize, 8> kRcBarSizes{{
    {u"D13", 3, &Rgdan::hon_u13, &Rgdan::hon_d13},
    {u"D13,16", 4, &Rgdan::hon_u1316, &Rgdan::hon_d1316},
    {u"D16", 5, &Rgdan::hon_u16, &Rgdan::hon_d16},
    {u"D16,19", 6, &Rgdan::hon_u1619, &Rgdan::hon_d1619},
    {u"D19", 7, &Rgdan::hon_u19, &Rgdan::hon_d19},
    {u"D19,22", 8, &Rgdan::hon_u1922, &Rgdan::hon_d1922},
    {u"D22", 9, &Rgdan::hon_u22, &Rgdan::hon_d22},
    {u"D25", 10, &Rgdan::hon_u25, &Rgdan::hon_d25},
}};

double RoundUpHundredths(double x)
{
    // 1.2302 becomes 124.01 before the cut and gives 1.24, while 1.23005 becomes 123.995 and stays
    // 1.23.
    return x >= 0 ? std::trunc(100 * x + 0.99) / 100 : std::trunc(100 * x - 0.99) / 100;
}

bool Trcg::G_keisan(const Ttekinkyoudo& _tetukyo, const Ttekinkyoudo& _sttetukyo,
                    const Tconckyoudo& _con, Rgdan& _hari)
{
    // Cleared for each calculation, since RequiredPt and RequiredPw stay silent once their flag is
    // set.
    han_syu = han_st = false;
    Ttekin_dan bar;
    const std::pair<double*, double*> bars[] = {
        {&aD10, &sD10},   {&aD13, &sD13},   {&aD1316, &sD1316}, {&aD16, &sD16}, {&aD1619, &sD1619},
        {&aD19, &sD19},   {&aD1922, &sD1922}, {&aD22, &sD22},   {&aD25, &sD25}};
    // Runs parallel to the pairs above. Kind 2, the mix of D10 and D13, has no members and is left
    // out.
    const uint8_t kinds[] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        bar.Settekin(kinds[i]);
        *bars[i].first = bar.t_danmen;
        *bars[i].second = bar.t_syucyo;
    }
    // Must come before the names are set below, because it overwrites the whole of Myg.
    Myg = _hari;
    Myg.conmei = _con.conckyomei;
    Myg.consyu = _con.concsyumei;
    Lfa_u = _con.cuLfa;
    Lfa_d = _con.cdLfa;
    sfa_u = _con.cusfa;
    sfa_d = _con.cdsfa;
    Lfs = _con.cLfs;
    sfs = _con.csfs;
    Lfc = _con.cLfc;
    sfc = _con.csfc;
    // Kind 0 is what an empty cell gives: normal concrete, as the
    // materials read it.
    consyu_no = std::max<uint8_t>(_con.c_syurui, 1);
    Lft = _tetukyo.tLft;
    sft = _tetukyo.tsft;
    Myg.tekin_syu = _tetukyo.kyoudomei;
    wLft = _sttetukyo.tLft;
    wsft = _sttetukyo.tsft;
    Myg.tekin_st = _sttetukyo.kyoudomei;
    if (!DesignSection()) {
        ShowWarning(QString::fromUtf16(kRcBarRangeMessage));
        return false;
    }
    _hari = Myg;
    return true;
}

// A false return leaves Myg partly filled.
bool Trcg::DesignSection()
{
    Rgdan& g = Myg;
    const double B = g.b, D = g.d;
    g.dd = D - g.dt;
    g.j = 0.875 * g.dd;
    const double d = g.dd;
    // Only magnitudes are kept, as both directions of the seismic load are formed below.
    g.Mk[0] = std::abs(g.Mk[0]);
    g.Mk[1] = std::abs(g.Mk[1]);
    g.Qk = std::abs(g.Qk);

    for (int k = 0; k < 2; ++k) {
        const double ml = g.ML[size_t(2 * k)], mk = g.Mk[size_t(k)];
        if (mk == 0) {
            g.Ms_u[size_t(k)] = g.Ms_d[size_t(k)] = 0;
        } else {
            // Ms_u is never negative and Ms_d never positive; a sum that would cross zero becomes
            // 0. With ML = -50, Mk = 80 gives 30 and -130, and Mk = 30 gives 0 and -80.
            g.Ms_u[size_t(k)] = ml < 0 && mk < std::abs(ml) ? 0 : ml + mk;
            g.Ms_d[size_t(k)] = ml >= 0 && ml > mk ? 0 : ml - mk;
        }
    }
    // The seismic shear acts either way: it adds to the magnitude of the
    // long-term shear, whose sign the short-term ones keep.
    for (size_t k = 0; k < 2; ++k) {
        // With QL = -40, Qk = 30 and warimasi = 1.5, Qd is -70 and Qs is -85.
        const double qk = g.QL[k] < 0 ? -g.Qk : g.Qk;
        g.Qd[k] = g.Qk == 0 ? 0 : g.QL[k] + qk;
        g.Qs[k] = g.Qk == 0 ? 0 : g.QL[k] + g.warimasi * qk;
    }
    // The factor 100000 turns kN·m into N·cm. A moment of 100 on B = 30 and d = 60 gives about
    // 92.6 N/cm².
    const auto C = [&](double M) { return M * 100000 / (B * d * d); };
    for (size_t i = 0; i < 3; ++i)
        g.CL[i] = C(g.ML[i]);
    for (size_t k = 0; k < 2; ++k) {
        g.Cs_u[k] = C(g.Ms_u[k]);
        g.Cs_d[k] = C(g.Ms_d[k]);
    }
    for (size_t i = 0; i < 3; ++i)
        g.ganma_L[i] = CompressionRatio(g.CL[i], Lft, Lfc);
    for (size_t k = 0; k < 2; ++k)
        g.ganma_su[k] = CompressionRatio(g.Cs_u[k], sft, sfc);
    for (size_t k = 0; k < 2; ++k)
        g.ganma_sd[k] = CompressionRatio(g.Cs_d[k], sft, sfc);

    const auto PL = [&](double c) { return RequiredPt(c, Lft, Lfc); };
    const auto PS = [&](double c) { return RequiredPt(c, sft, sfc); };
    const auto R2 = RoundUpHundredths;
    // The ends: i the position, k the end.
    for (const auto& [i, k] : {std::pair<size_t, size_t>{0, 0}, {2, 1}}) {
        // At the ends a positive moment pulls the top bars. The tension side takes the full pt,
        // the other side that pt times γ, or the full pt of the opposite short-term moment if
        // larger. That opposite moment is no larger than the one along ML, so its compression
        // share on the tension side is not compared.
        if (g.ML[i] >= 0) {
            g.pt_u[i] = R2(std::max(PL(g.CL[i]), PS(g.Cs_u[k])));
            g.pt_d[i] = R2(std::max({PL(g.CL[i]) * g.ganma_L[i], PS(g.Cs_u[k]) * g.ganma_su[k],
                                     PS(g.Cs_d[k])}));
        } else {
            g.pt_u[i] = R2(std::max({PL(g.CL[i]) * g.ganma_L[i], PS(g.Cs_d[k]) * g.ganma_sd[k],
                                     PS(g.Cs_u[k])}));
            g.pt_d[i] = R2(std::max(PL(g.CL[i]), PS(g.Cs_d[k])));
        }
        if (i == 0) {
            // The centre, between the ends.
            if (g.ML[1] >= 0) {
                // At the centre the sides swap: a positive moment pulls the bottom bars. Only the
                // long-term moment counts here.
                g.pt_u[1] = R2(PL(g.CL[1]) * g.ganma_L[1]);
                g.pt_d[1] = R2(PL(g.CL[1]));
            } else {
                g.pt_u[1] = R2(PL(g.CL[1]));
                g.pt_d[1] = R2(PL(g.CL[1]) * g.ganma_L[1]);
            }
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        g.at_u[i] = R2(g.pt_u[i] * B * d / 100);
        g.at_d[i] = R2(g.pt_d[i] * B * d / 100);
    }
    for (const auto& [i, k] : {std::pair<size_t, size_t>{0, 0}, {2, 1}}) {
        const bool top = g.ML[i] >= 0;
        const double faL = top ? Lfa_u : Lfa_d, faS = top ? sfa_u : sfa_d;
        g.fcyaku[k] = std::max(BondPerimeter(g.ML[i], g.QL[k], faL),
                               BondPerimeter(g.ML[i], g.Qs[k], faS));
    }

    const double areas[] = {aD13, aD1316, aD16, aD1619, aD19, aD1922, aD22, aD25};
    const double perimeters[] = {sD13, sD1316, sD16, sD1619, sD19, sD1922, sD22, sD25};
    const auto minimumCount = [&](double at, double a, double& out) {
        // The minimum is the smaller of 0.4 % of the gross section and four thirds of the need.
        // For D13 with B = 30, D = 65 and at = 4 these are 7 and 5 bars, so 5 are asked for where
        // strength alone needs 4.
        const double byArea = Count(0.004 * B * D / a), byNeed = Count(4.0 / 3.0 * at / a);
        // Written as a negated comparison so that NaN is refused as well.
        if (!(byArea <= 65535) || !(byNeed <= 65535))
            return false;
        out = std::min(byArea, byNeed);
        return true;
    };
    for (size_t i = 0; i < 3; ++i) {
        const bool end = i != 1;
        // The side in tension under the long-term moment; only this side gets the minimum count
        // and, at the ends, the bond count.
        const bool topMain = end ? g.ML[i] >= 0 : g.ML[i] < 0;
        const double psi = i == 0 ? g.fcyaku[0] : g.fcyaku[1];
        for (size_t s = 0; s < kRcBarSizes.size(); ++s) {
            const double a = areas[s], phi = perimeters[s];
            for (const bool top : {true, false}) {
                const double at = top ? g.at_u[i] : g.at_d[i];
                double n = std::max(2.0, Count(at / a));
                if (top == topMain) {
                    double least = 0;
                    if (!minimumCount(at, a, least))
                        return false;
                    n = std::max(n, least);
                    if (end)
                        n = std::max(n, Count(psi / phi));
                }
                // The counts are stored in 8 bits, so a larger one must stop here before the cast
                // would wrap it.
                if (!(n <= 255))
                    return false;
                Bars3& field = g.*(top ? kRcBarSizes[s].top : kRcBarSizes[s].bottom);
                field[i] = static_cast<uint8_t>(n);
            }
        }
    }

    g.fsbj_L = R2(Lfs / 1000 * B * g.j);
    g.fsbj_s = R2(sfs / 1000 * B * g.j);
    g.alfa_L[0] = R2(ShearSpanFactor(g.ML[0], g.QL[0]));
    g.alfa_L[1] = R2(ShearSpanFactor(g.ML[2], g.QL[1]));
    for (size_t k = 0; k < 2; ++k)
        g.afsbj_L[k] = g.alfa_L[k] * g.fsbj_L;
    for (const auto& [i, k] : {std::pair<size_t, size_t>{0, 0}, {2, 1}}) {
        if (g.Mk[k] != 0 || g.Qk != 0) {
            // Takes the short-term moment with the sign of ML, which is the larger of the two.
            const double M = g.ML[i] >= 0 ? g.Ms_u[k] : g.Ms_d[k];
            g.alfa_s[k] = ShearSpanFactor(M, g.Qd[k]);
            g.afsbj_s[k] = g.alfa_s[k] * g.fsbj_s;
        } else {
            // Without seismic load Qs is 0 as well, and RequiredPw then yields its base of 0.2, so
            // the short-term case cannot govern.
            g.alfa_s[k] = g.afsbj_s[k] = 0;
        }
    }
    g.pwk = static_cast<float>(MaxAbs4(
        RequiredPw(g.QL[0], g.afsbj_L[0], wLft), RequiredPw(g.QL[1], g.afsbj_L[1], wLft),
        RequiredPw(g.Qs[0], g.afsbj_s[0], wsft), RequiredPw(g.Qs[1], g.afsbj_s[1], wsft)));
    return StirrupPitch(1.42, g.pwk, g.stpitch10) && StirrupPitch(2.54, g.pwk, g.stpitch13);
}

double Trcg::RequiredPt(double C, double ft, double fc)
{
    const double c = std::abs(C);
    // The need is capped at 2 %, the most the concrete allows with equal top and bottom bars; the
    // design goes on with that value after the warning.
    if (c >= Cc(0.02, 1, fc)) {
        if (!han_syu)
            ShowWarning(kPtWarning);
        han_syu = true;
        return 2.0;
    }
    // Above the balanced value for γ = 1 the concrete governs, and the search uses equal top and
    // bottom bars.
    if (c > BalancedC(ft, fc))
        return Bisect(c, [&](double p) { return Cc(p, 1, fc); });
    if (c > 0.001) {
        const double g = CompressionRatio(C, ft, fc);
        return Bisect(c, [&](double p) { return Ct(p, g, ft); });
    }
    return 0;
}

double Trcg::CompressionRatio(double C, double ft, double fc) const
{
    const double c = std::abs(C);
    if (c <= 0.001)
        return 0;
    // The loop adds 0.05 before its first test, so the smallest ratio tried is 0.2 for normal
    // concrete and 0.4 for the other kinds.
    double g = consyu_no == 1 ? 0.15 : 0.35;
    do {
        g += 0.05;
    } while (!(c < Cb(g, ft, fc)) && g <= 1);
    // The last step can pass 1, so the result is held there.
    return g >= 1 ? 1 : g;
}

double Trcg::BalancedC(double ft, double fc) const { return Cb(1, ft, fc); }

double Trcg::BondPerimeter(double M, double Q, double fa) const
{
    // Q = 100 with fa = 140 and j = 52.5 needs about 13.61 cm.
    return M == 0 ? 0 : std::abs(Q) * 1000 / (fa * Myg.j) + 0.005;
}

// A shear counts by its magnitude, whichever way it acts.
double Trcg::ShearSpanFactor(double M, double Q) const
{
    if (Q == 0)
        return 1;
    // M = 100, Q = 100 and dd = 60 give 4 / 2.667 = 1.5; the factor is then held between 1 and 2.
    const double a = 4 / (std::abs(M) * 100 / (std::abs(Q) * Myg.dd) + 1);
    return a <= 1 ? 1 : a >= 2 ? 2 : a;
}

double Trcg::RequiredPw(double Q, double Qa, double wft)
{
    const double q = std::abs(Q);
    // Both branches meet at 0.2 when q equals Qa, so pw does not jump and stays a usable divisor
    // for StirrupPitch. An excess of 50 kN with b = 30, j = 52.5 and wft = 19600 gives about 0.52.
    const double pw = q < Qa ? 0.2 : ((q - Qa) * 1000 / (Myg.b * Myg.j) * 2 / wft + 0.002) * 100;
    if (pw >= 1.2) {
        if (!han_st)
            ShowWarning(kPwWarning);
        han_st = true;
    }
    return pw;
}

bool Trcg::StirrupPitch(double aw, double pw, uint16_t& out) const
{
    // The pitch in mm at which steel of area aw makes up pw percent of the width: 1.42 with pw =
    // 0.2 and b = 30 gives 236. Half the beam depth and 250 also limit it.
    const double s1 = aw * 1000 / (pw * Myg.b);
    const double s2 = Myg.d * 10 / 2;
    double s = s2 <= s1 ? s2 : s1;
    if (s > 250)
        s = 250;
    s = std::trunc(s);
    // After the limit of 250 only a negative or NaN pitch can fail this test.
    if (!(s >= 0 && s <= 65535))
        return false;
    out = static_cast<uint16_t>(s);
    return true;
}

void Trcg::ShowWarning(const QString& text)
{
    if (warn_)
        warn_(text);
}

} // namespace calccore
