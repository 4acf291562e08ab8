#pragma once
// The reinforcement of a rectangular reinforced-concrete beam by allowable
// stresses at its left end, centre and right end: bending factor C,
// compression-reinforcement ratio γ, tension-reinforcement ratio pt and
// area at of the top and bottom bars, the bar counts of eight sizes, the
// bond perimeter, the shear-span factor α, the concrete's shear capacity,
// pw and the stirrup pitches. Section lengths in cm, moments in kN·m,
// shears in kN, stresses and C in N/cm², areas in cm², pt and pw in
// percent, pitches in mm. Arrays of three are left, centre, right; of two
// left and right end. A shear of either sign designs by its magnitude, and
// the seismic shear adds to the long-term shear's magnitude.

#include "calccore/rc_materials.h"
#include "kernel/expr/formula_calc.h"

#include <QString>

#include <array>
#include <cstdint>

namespace calccore {

using Bars3 = std::array<uint8_t, 3>;

struct Rgdan {
    QString fgo;
    double b = 0, d = 0, dt = 0;
    double dd = 0, j = 0;
    std::array<double, 3> ML{};
    std::array<double, 2> Mk{}, Ms_u{}, Ms_d{}, QL{};
    float Qk = 0;
    std::array<double, 2> Qd{}, Qs{};
    double warimasi = 0;
    std::array<double, 3> CL{};
    std::array<double, 2> Cs_u{}, Cs_d{};
    std::array<double, 3> ganma_L{};
    std::array<double, 2> ganma_su{}, ganma_sd{};
    std::array<double, 3> pt_u{}, pt_d{}, at_u{}, at_d{};
    std::array<double, 2> fcyaku{}, alfa_L{}, alfa_s{};
    double fsbj_L = 0, fsbj_s = 0;
    std::array<double, 2> afsbj_L{}, afsbj_s{};
    float pwk = 0;
    Bars3 hon_u13{}, hon_u1316{}, hon_u16{}, hon_u1619{}, hon_u19{}, hon_u1922{}, hon_u22{},
        hon_u25{};
    Bars3 hon_d13{}, hon_d1316{}, hon_d16{}, hon_d1619{}, hon_d19{}, hon_d1922{}, hon_d22{},
        hon_d25{};
    uint16_t stpitch10 = 0, stpitch13 = 0;
    bool newhantei = false;
    QString conmei, consyu, tekin_syu, tekin_st;
};

// The eight bar sizes counted, in the order of the result grid, with the
// bar kind of each and its top and bottom count fields.
struct RcBarSize {
    const char16_t* name;
    uint8_t kind;
    Bars3 Rgdan::*top;
    Bars3 Rgdan::*bottom;
};
extern const std::array<RcBarSize, 8> kRcBarSizes;

// The message of a count above 255 or a pitch above 65535.
inline constexpr char16_t kRcBarRangeMessage[] =
    u"鉄筋本数が範囲を超えます。断面を変更してください。";

class Trcg {
public:
    // The warnings (pt above 2 %, pw 1.2 % or more, at most once each per
    // calculation, and a count out of range) go to `warn`.
    explicit Trcg(kernel::FormulaMessageSink warn = {}) : warn_(std::move(warn)) {}

    // False, with `_hari` unchanged, when a count or a pitch lies beyond
    // what its field holds (the message went to the sink).
    bool G_keisan(const Ttekinkyoudo& _tetukyo, const Ttekinkyoudo& _sttetukyo,
                  const Tconckyoudo& _con, Rgdan& _hari);

    Rgdan Myg;
    double aD10 = 0, aD13 = 0, aD1316 = 0, aD16 = 0, aD1619 = 0, aD19 = 0, aD1922 = 0, aD22 = 0,
           aD25 = 0;
    double sD10 = 0, sD13 = 0, sD1316 = 0, sD16 = 0, sD1619 = 0, sD19 = 0, sD1922 = 0, sD22 = 0,
           sD25 = 0;
    double Lft = 0, Lfc = 0, sft = 0, sfc = 0, wLft = 0, wsft = 0;
    double Lfa_u = 0, Lfa_d = 0, sfa_u = 0, sfa_d = 0, Lfs = 0, sfs = 0;
    uint8_t consyu_no = 0;
    bool han_syu = false, han_st = false;

private:
    bool DesignSection();
    double RequiredPt(double C, double ft, double fc);
    double CompressionRatio(double C, double ft, double fc) const;
    double BalancedC(double ft, double fc) const;
    double BondPerimeter(double M, double Q, double fa) const;
    double ShearSpanFactor(double M, double Q) const;
    double RequiredPw(double Q, double Qa, double wft);
    bool StirrupPitch(double aw, double pw, uint16_t& out) const;
    void ShowWarning(const QString& text);

    kernel::FormulaMessageSink warn_;
};

// Raised to the next hundredth, away from zero, unless less than 0.0001
// above one.
double RoundUpHundredths(double x);

} // namespace calccore
