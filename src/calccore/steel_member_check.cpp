/*
 * Checks steel sections for bending, shear and deflection and searches a series for one that
 * passes. inputData stores the loads and limits, Tetu_Kentei then walks a series until evaluate
 * accepts a section, and Danmen_UP steps on from the position kept in basyo. load copies a table
 * row into the object, and evaluate works on those copied fields, so load has to run first.
 * Buzai_dai is a plain lookup that needs no loads.
 */
#include "calccore/steel_member_check.h"

#include "calccore/round_up.h"
#include "kernel/format.h"

#include <algorithm>
#include <cmath>

namespace calccore {

namespace {

constexpr double kShortTerm = 1.5;

} // namespace

void tetuobj::inputData(double _Span, double _zLb, double _Moment, double _Sendan,
                        double _Twamikeisu, double _yang, double __Ft, double __Fs, double _Ramda,
                        int32_t _TanCyo, double _Twamiseigen1, double _Twamiseigen2)
{
    Span = _Span;
    // An unbraced length of 0 means the whole span here; the longer overload takes _zLb as given.
    Lb = _zLb == 0 ? _Span : _zLb;
    Moment = _Moment;
    Sendan = _Sendan;
    Twamikeisu = _Twamikeisu;
    yang = _yang;
    _Ft = __Ft;
    // inputFs_ keeps the given value, while _Fs may later be raised by Tetu_Kentei.
    _Fs = inputFs_ = __Fs;
    omega = _Ramda;
    TanCyo = _TanCyo;
    Twamiseigen1 = _Twamiseigen1;
    Twamiseigen2 = _Twamiseigen2;
}

void tetuobj::inputData(double _Span, double _zLb, double _Lkx, double _Lky, double _Moment,
                        double _Sendan, double _NN, double _Twamikeisu, double _yang, double __FF,
                        double __Ft, double __Fs, double _Ramda, int32_t _TanCyo,
                        double _Twamiseigen1, double _Twamiseigen2, double _LamdaHandan)
{
    Span = _Span;
    Lb = _zLb;
    Lkx = _Lkx;
    Lky = _Lky;
    Moment = _Moment;
    Sendan = _Sendan;
    NN = _NN;
    Twamikeisu = _Twamikeisu;
    yang = _yang;
    FF = __FF;
    _Ft = __Ft;
    _Fs = inputFs_ = __Fs;
    omega = _Ramda;
    TanCyo = _TanCyo;
    Twamiseigen1 = _Twamiseigen1;
    Twamiseigen2 = _Twamiseigen2;
    LamdaHandan = _LamdaHandan;
}

std::span<const SteelSection> tetuobj::series(int BuNo) const
{
    // The tubes belong to the stud only.
    if (variant_ == SteelVariant::Beam && BuNo == 4)
        return {};
    return SteelSeries(BuNo);
}

void tetuobj::load(const SteelSection& s, bool tube)
{
    H = s.H;
    B = s.B;
    t1 = s.t1;
    t2 = s.t2;
    A = s.A;
    W = s.W;
    Ix = s.Ix;
    Iy = s.Iy;
    _ix = s.ix;
    _iy = s.iy;
    Zx = s.Zx;
    Zy = s.Zy;
    ii = s.ii;
    n = s.n;
    Member = tube ? Format(QStringLiteral("□ -%3.0f x %3.0f x %3.1f"), H, B, t1)
                  : Format(QStringLiteral("H -%3.0f x %3.0f x %3.1f x %2.0f"), H, B, t1, t2);
}

bool tetuobj::evaluate(bool tube)
{
    const auto R = RoundUp100;
    const double term = TanCyo == 1 ? kShortTerm : 1.0;
    // Lateral buckling by the compression flange, then by slenderness.
    const double Af = B * t2 / 100;
    // The factors 10 and 100 bring depth and length to cm, and kKnPerTf turns the stress into
    // kN/cm². H 200, B 100, t2 8 and Lb 4 give Af 8 and 900 * 8 / (20 * 400) * 9.80665 = 8.826,
    // rounded up to 8.83.
    const double v1 = R(900 * Af / ((H / 10) * (Lb * 100)) * kKnPerTf);
    _fb1 = _Ft > v1 ? v1 : _Ft;
    const double lambda = Lb * 100 / ii;
    const double v2 = R((1 - 0.4 * (lambda / omega) * (lambda / omega)) * _Ft);
    _fb2 = _Ft > v2 ? v2 : _Ft;
    // A closed tube does not buckle sideways.
    if (variant_ == SteelVariant::Stud && ii < 1)
        _fb1 = _fb2 = _Ft;
    _fb1 *= term;
    _fb2 *= term;
    // Satisfying either formula is enough, so the larger stress counts; both are already capped at
    // _Ft times the term factor.
    fb = std::max(_fb1, _fb2);
    Twamikeka = Twamikeisu / (yang * Ix * 10);

    double bending = std::fabs(Moment) * 100 / (fb * Zx);
    if (variant_ == SteelVariant::Stud) {
        Lamda = std::max(Lkx * 100 / _ix, Lky * 100 / _iy);
        const double q = (Lamda / omega) * (Lamda / omega);
        // The two branches meet at Lamda = omega: q is 1 and the first gives 0.6 / 2.1667 = 0.2769
        // of FF, next to 0.277 in the second.
        _fc = omega >= Lamda ? R(FF * (1 - 0.4 * q) / (1.5 + (2.0 / 3.0) * q)) : R(0.277 * FF / q);
        _fc *= term;
        bending += std::fabs(NN) / (A * _fc);
    }
    // For the stud this ratio also contains the axial part added above. Rounding up comes before
    // the comparison with 1, so 0.992 becomes 1.00 and fails.
    M_keka = R(bending);
    // The web between the flanges carries the shear; a tube has two, each
    // between the other two walls.
    const double webs = tube ? 2.0 : 1.0;
    // The term factor is not applied here because Tetu_Kentei has already put it into _Fs.
    Q_keka = R(std::fabs(Sendan) / (webs * (H - 2 * t2) * t1 * 0.01 * _Fs));
    // Span 6 with Twamiseigen2 300 gives 2, which is used unless Twamiseigen1 is smaller.
    MaxTwami = std::min(Span * 100 / Twamiseigen2, Twamiseigen1);
    const double deflectionLimit = TanCyo == 0 ? MaxTwami : kShortTerm * MaxTwami;
    return M_keka < 1 && Q_keka < 1 && std::fabs(Twamikeka) < deflectionLimit;
}

void tetuobj::noMoreSections()
{
    H = B = t1 = t2 = 0;
    Ix = Iy = Zx = Zy = A = _ix = _iy = ii = W = n = 0;
    Member = QString::fromUtf16(kNoMoreSections);
    // A ratio of 100 lies far above the passing limit of 1, so the emptied section does not read
    // as adequate.
    M_keka = 100;
    Twamikeka = 100;
}

void tetuobj::Tetu_Kentei(int BuNo)
{
    // The short-term shear stress is what the caller reads afterwards; it is
    // raised from the given value, so a second search does not raise it again.
    _Fs = TanCyo == 1 ? kShortTerm * inputFs_ : inputFs_;
    const std::span<const SteelSection> sections = series(BuNo);
    for (size_t i = 0; i < sections.size(); ++i) {
        const bool tube = variant_ == SteelVariant::Stud && sections[i].ii < 1;
        load(sections[i], BuNo == 4);
        // The position is 1-based, so 0 can stand for the place before the first section when
        // Danmen_UP adds 1.
        basyo = static_cast<int32_t>(i + 1);
        const bool passes = evaluate(tube);
        if (passes && (variant_ == SteelVariant::Beam || Lamda <= LamdaHandan))
            return;
    }
    noMoreSections();
}

void tetuobj::Danmen_UP(int BuNo)
{
    const std::span<const SteelSection> sections = series(BuNo);
    const int32_t count = static_cast<int32_t>(sections.size());
    // Clamping before the step keeps basyo at count + 1 at most, however often this is called at
    // the end of the series.
    basyo = std::clamp(basyo, 0, count) + 1;
    if (basyo > count) {
        noMoreSections();
        return;
    }
    const SteelSection& s = sections[static_cast<size_t>(basyo - 1)];
    load(s, BuNo == 4);
    // The verdict is dropped: the next section is shown whether it passes or not, and its ratios
    // stay in the fields.
    evaluate(variant_ == SteelVariant::Stud && s.ii < 1);
}

void tetuobj::Buzai_dai(const QString& hh, double _h, double _b, double, double, double)
{
    if (hh != u"h")
        return;
    for (int BuNo = 1; BuNo <= 3; ++BuNo) {
        for (const SteelSection& s : SteelSeries(BuNo)) {
            // The sizes are compared exactly, and the first match in series 1 to 3 wins. Without a
            // match the fields keep what they held.
            if (s.H == _h && s.B == _b) {
                load(s, false);
                return;
            }
        }
    }
}

} // namespace calccore
