#pragma once
// The retaining-wall calculation without its dialog: a T wall (toe and
// heel) or an L wall (heel only, B1 = 0), per metre run. Weights and
// centroids by coordinates, active earth pressure of the backfill and the
// surcharge, moments about the toe point A, eccentricity and contact
// pressures, the overturning and sliding factors, and the bars of the stem
// at three heights and of the base at three points by long-term allowable
// stresses. Lengths in m (covers in cm), loads in kN, pressures in kN/m².

#include "calccore/rc_materials.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace calc {

struct Theki {
    QString fugo; // the mark, already cut to its 20 bytes
    double w_t1 = 0, w_t2 = 0, B1 = 0, B2 = 0, H_t1 = 0, H_t2 = 0, H1 = 0, H2 = 0;
    double w1 = 0, w2 = 0;
    double con_W = 0, to_W = 0, Masatu = 0, M_kaku = 0, Chitai = 0;
    double kabe_kaburi = 0, yuka_kaburi = 0;
    double anzenritu = 0; // required factor against sliding
    // Positions 0-9 in "D10" .. "D25": stem upper, stem lower, toe, heel.
    uint8_t tekin_No1 = 0, tekin_No2 = 0, tekin_No3 = 0, tekin_No4 = 0;
};

// The materials the wall is designed with.
struct RetainingWallMaterials {
    const calccore::Tconckyoudo& concrete;
    const calccore::Ttekinkyoudo& mainBars;
};

struct RetainingWallResults {
    bool L_t = false; // a T wall
    double _B = 0, _h = 0;
    double Wc = 0, xc1 = 0, yc1 = 0;
    double Wt1 = 0, xt1 = 0, yt1 = 0;
    double Wt2 = 0, xt2 = 0, yt2 = 0;
    double Ws1 = 0, xs1 = 0, Ws2 = 0, xs2 = 0;
    double all_w = 0, _ka = 0;
    double doatu = 0, yd = 0, Ws = 0, ys = 0;
    double tm = 0, _e = 0, eL = 0;
    // σmax stands at the end the resultant lies toward (the heel for e < 0);
    // the contact reaches xn from that end, -99 when there is no diagram.
    double max_s = 0, min_s = 0, xn = 0;
    double mid1_s = 0, mid2_s = 0, mid3_s = 0;
    double tento_ritu = 0, yoko_ryoku = 0, katudo = 0, katudo_ritu = 0;
    double mh1 = 0, mh2 = 0, mh3 = 0, qh1 = 0, qh2 = 0, qh3 = 0;
    double mb1 = 0, mb2 = 0, mb3 = 0, mb4 = 0, mb5 = 0;
    double qb1 = 0, qb2 = 0, qb3 = 0, qb4 = 0, qb5 = 0;
    double t_w = 0;
    bool bearingPass = false, slidingPass = false, overturningPass = false;
};

struct RetainingWallReport {
    QStringList lines;
    QString bearing, sliding, overturning; // the three summary lines
};

// The message of inputs the wall cannot be computed from.
inline constexpr char16_t kRetainingWallInputFault[] = u"入力データーを確認してください！";

// False, with `report` empty, when the inputs leave a divisor zero: no
// concrete area, L, H, ΣW or the lateral force 0, or a section depth not
// above its cover.
bool ComputeRetainingWall(const Theki& in, double requiredOverturning,
                          const RetainingWallMaterials& materials, RetainingWallResults& r,
                          RetainingWallReport& report);

} // namespace calc
